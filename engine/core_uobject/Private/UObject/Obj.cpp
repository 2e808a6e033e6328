/*
 * Implements the basic queries of an object (its world, archetype and functions) and the calling
 * of reflected functions. ProcessEvent is the entry for a call: native functions work directly on
 * the caller's parameter block, while others get a temporary frame that is filled, run, copied
 * back and destroyed. ProcessInternal runs a content body on the locals of the frame it is handed.
 */
#include "UObject/Object.h"

#include "UObject/Class.h"
#include "UObject/ContentClass.h"
#include "UObject/Stack.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"

#include <alloca.h>

UObject::UObject(const FObjectInitializer&)
{
}

UWorld* UObject::GetWorld() const
{
	UObject* Outer = GetOuter();
	if (Outer && !HasAnyFlags(RF_ClassDefaultObject) && !Outer->HasAnyFlags(RF_BeginDestroyed))
	{
		// Each outer asks its own outer in turn, so the search ends at a class that overrides this
		// or at an object without an outer, which gives null.
		return Outer->GetWorld();
	}
	return nullptr;
}

UObject* UObject::GetArchetype() const
{
	UClass* Class = GetClass();
	if (HasAnyFlags(RF_ClassDefaultObject))
	{
		// A class default object is based on the defaults of the parent class; the root class has
		// no parent and gives null.
		UClass* SuperClass = Class->GetSuperClass();
		return SuperClass ? SuperClass->GetDefaultObject() : nullptr;
	}
	return Class->GetDefaultObject();
}

UFunction* UObject::FindFunction(FName InName) const
{
	return GetClass()->FindFunctionByName(InName);
}

UFunction* UObject::FindFunctionChecked(FName InName) const
{
	UFunction* Function = FindFunction(InName);
	if (Function == nullptr)
	{
		LowLevelFatalError(TEXT("Failed to find function %s in %s"), *InName.ToString(), *GetFullName());
	}
	return Function;
}

void UObject::ProcessEvent(UFunction* Function, void* Parms)
{
	checkf(Function != nullptr, TEXT("ProcessEvent on %s without a function"), *GetFullName());
	if (IsPendingKill() || HasAnyInternalFlags(EInternalObjectFlags::Unreachable))
	{
		// Output parameters in the caller's block stay as they were.
		return;
	}

	if (Function->HasAnyFunctionFlags(FUNC_Native))
	{
		// A native entry reads its parameters straight from the caller's block.
		FFrame Stack(this, Function, Parms, nullptr, Function->Children);
		void* Result = Function->ReturnValueOffset != 0xFFFF ? static_cast<uint8*>(Parms) + Function->ReturnValueOffset : nullptr;
		Function->Invoke(this, Stack, Result);
		return;
	}

	// A content function runs on a frame of its own, on this stack: copies of the parameters, then its
	// locals. Its outputs go back to the caller's block when it returns.
	const int32 FrameSize = Function->GetPropertiesSize();
	// This memory is gone once ProcessEvent returns, so nothing may keep a pointer into the frame.
	uint8* Frame = static_cast<uint8*>(alloca(SIZE_T(FrameSize > 0 ? FrameSize : 1)));
	FMemory::Memzero(Frame, SIZE_T(FrameSize));
	for (UProperty* Property = Function->PropertyLink; Property; Property = Property->PropertyLinkNext)
	{
		Property->InitializeValue_InContainer(Frame);
		if (Parms && Property->HasAnyPropertyFlags(CPF_Parm))
		{
			Property->CopyCompleteValue_InContainer(Frame, Parms);
		}
	}

	FFrame Stack(this, Function, Frame, nullptr, Function->Children);
	void* Result = Function->ReturnValueOffset != 0xFFFF ? Frame + Function->ReturnValueOffset : nullptr;
	Function->Invoke(this, Stack, Result);

	for (UProperty* Property = Function->PropertyLink; Property; Property = Property->PropertyLinkNext)
	{
		// The return value reaches the caller this way too, so its property needs CPF_OutParm;
		// Result points into the frame, not into Parms.
		if (Parms && Property->HasAnyPropertyFlags(CPF_OutParm))
		{
			Property->CopyCompleteValue_InContainer(Parms, Frame);
		}
		Property->DestroyValue_InContainer(Frame);
	}
}

void UObject::ProcessInternal(UObject* Context, FFrame& Stack, void* const)
{
	// A function without a body (an event that content never implemented) runs nothing.
	if (FContentFunctionBody* Body = Stack.Node->ContentBody)
	{
		FContentCall Call(Context, Stack.Node, Stack.Locals);
		Body->Run(Call);
	}
}
