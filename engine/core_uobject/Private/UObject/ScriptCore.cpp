#include "UObject/Stack.h"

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

void FFrame::Step(UObject*, void* const)
{
	// Content in this engine calls functions on parameter blocks, so no frame ever carries code.
	LowLevelFatalError(TEXT("Script code reached the native entry of %s, but this engine runs content without bytecode"), *Node->GetPathName());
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
