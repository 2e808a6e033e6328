/*
 * Reads call parameters out of a script frame. Step decodes a token at Code and finds the named
 * variable in the calling frame's Locals, while StepExplicitProperty is handed the property and
 * reads this frame's own Locals. Both leave the property and its address in MostRecentProperty and
 * MostRecentPropertyAddress, so a caller that needs a reference can use the address instead of a
 * copied value.
 */
#include "UObject/Stack.h"

// Code starts null, so Step may run only after Code has been pointed at script bytes.
FFrame::FFrame(UObject* InObject, UFunction* InNode, void* InLocals, FFrame* InPreviousFrame, UField* InPropertyChainForCompiledIn)
	: Node(InNode)
	, Object(InObject)
	, Code(nullptr)
	, Locals(static_cast<uint8*>(InLocals))
	, MostRecentProperty(nullptr)
	, MostRecentPropertyAddress(nullptr)
	, PreviousFrame(InPreviousFrame)
	, OutParms(nullptr)
	, PropertyChainForCompiledIn(InPropertyChainForCompiledIn)
{
}

void FFrame::Step(UObject*, void* const Result)
{
	const uint8 Token = *Code++;
	switch (Token)
	{
	case EX_LocalVariable:
	case EX_LocalOutVariable:
	{
		UProperty* Property = nullptr;
		// The pointer sits in the byte stream at whatever offset follows the token, so it is
		// copied out rather than read through a possibly misaligned pointer.
		FMemory::Memcpy(&Property, Code, sizeof(Property));
		Code += sizeof(Property);
		checkf(PreviousFrame != nullptr, TEXT("Script code of %s names a variable but has no calling frame"), *Node->GetPathName());
		MostRecentProperty = Property;
		MostRecentPropertyAddress = Property->ContainerPtrToValuePtr<uint8>(PreviousFrame->Locals);
		// A reference hands over the caller's storage itself; a value is copied.
		if (Token == EX_LocalVariable && Result)
		{
			Property->CopyCompleteValue(Result, MostRecentPropertyAddress);
		}
		break;
	}
	default:
		LowLevelFatalError(TEXT("Unknown script code %u in the parameters of %s"), unsigned(Token), *Node->GetPathName());
	}
}

void FFrame::StepExplicitProperty(void* const Result, UProperty* Property)
{
	MostRecentProperty = Property;
	if (Property->HasAnyPropertyFlags(CPF_OutParm))
	{
		// Outputs and references are the caller's storage: an out-parameter record, or the block itself.
		MostRecentPropertyAddress = Property->ContainerPtrToValuePtr<uint8>(Locals);
		for (FOutParmRec* Out = OutParms; Out; Out = Out->NextOutParm)
		{
			if (Out->Property == Property)
			{
				MostRecentPropertyAddress = Out->PropAddr;
				break;
			}
		}
		// Result is left untouched on this path; the value is reached through
		// MostRecentPropertyAddress.
		return;
	}
	MostRecentPropertyAddress = Property->ContainerPtrToValuePtr<uint8>(Locals);
	if (Result)
	{
		Property->CopyCompleteValue(Result, MostRecentPropertyAddress);
	}
}

void FFrame::Serialize(const TCHAR* V, ELogVerbosity::Type, const FName&)
{
	UE_LOG(LogTemp, Warning, TEXT("Script message in %s: %s"), *Node->GetPathName(), V);
}
