#include "UObject/Object.h"

#include "Misc/OutputDevice.h"
#include "UObject/Class.h"
#include "UObject/UnrealType.h"

#include <alloca.h>

bool UObject::CallFunctionByNameWithArguments(const TCHAR* Str, FOutputDevice& Ar, UObject* Executor, bool bForceCallWithNonExec)
{
	if (Str == nullptr)
	{
		return false;
	}
	const TCHAR* const Command = Str;
	while (FCString::IsWhitespace(*Str))
	{
		++Str;
	}
	const TCHAR* NameStart = Str;
	while (*Str && !FCString::IsWhitespace(*Str))
	{
		++Str;
	}
	const FString FunctionName(int32(Str - NameStart), NameStart);
	if (FunctionName.IsEmpty())
	{
		return false;
	}
	const FName Message(FunctionName, FNAME_Find);
	UFunction* Function = Message.IsNone() ? nullptr : FindFunction(Message);
	if (Function == nullptr)
	{
		return false;
	}
	if (!Function->HasAnyFunctionFlags(FUNC_Exec) && !bForceCallWithNonExec)
	{
		return false;
	}

	// The parameter block lives on this stack, like every frame of a call.
	const int32 BlockSize = Function->GetPropertiesSize();
	uint8* Parms = static_cast<uint8*>(alloca(SIZE_T(BlockSize > 0 ? BlockSize : 1)));
	FMemory::Memzero(Parms, SIZE_T(BlockSize));
	for (UProperty* Property = Function->PropertyLink; Property; Property = Property->PropertyLinkNext)
	{
		Property->InitializeValue_InContainer(Parms);
	}

	bool bFailed = false;
	for (UProperty* Property = Function->PropertyLink; Property && !bFailed; Property = Property->PropertyLinkNext)
	{
		if (!Property->HasAnyPropertyFlags(CPF_Parm) || Property->HasAnyPropertyFlags(CPF_ReturnParm))
		{
			continue;
		}
		// An executor fills the first object parameter that can hold it; every other parameter comes from the text.
		if (Executor && Property == Function->PropertyLink && Cast<UObjectProperty>(Property) && Executor->IsA(static_cast<UObjectProperty*>(Property)->PropertyClass))
		{
			*Property->ContainerPtrToValuePtr<UObject*>(Parms) = Executor;
			continue;
		}
		while (FCString::IsWhitespace(*Str))
		{
			++Str;
		}
		// The report names the parameter, not the import's reason, so the reason is not kept.
		const TCHAR* Next = *Str ? Property->ImportText(Str, Property->ContainerPtrToValuePtr(Parms), PPF_Delimited, this) : nullptr;
		if (Next == nullptr)
		{
			Ar.Logf(TEXT("'%s': Bad or missing property '%s' when trying to call %s"), Command, *Property->GetName(), *FunctionName);
			bFailed = true;
			break;
		}
		Str = Next;
	}

	if (!bFailed)
	{
		ProcessEvent(Function, Parms);
	}
	for (UProperty* Property = Function->PropertyLink; Property; Property = Property->PropertyLinkNext)
	{
		Property->DestroyValue_InContainer(Parms);
	}
	return !bFailed;
}
