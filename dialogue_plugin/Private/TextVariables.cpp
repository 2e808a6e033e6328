#include "DialogueUserWidget.h"

#include "UObject/UnrealType.h"

TArray<FString> UDialogueUserWidget::FindVarStrings(FText inText)
{
	TArray<FString> Names;
	const FString Line = inText.ToString();
	const int32 Length = Line.Len();
	int32 OpenSign = INDEX_NONE;
	for (int32 Position = 0; Position < Length; ++Position)
	{
		const TCHAR Char = Line[Position];
		if (Char == TEXT('%'))
		{
			// A sign right after the open one takes its place, so adjacent signs never make an empty name.
			if (OpenSign == INDEX_NONE || OpenSign == Position - 1)
			{
				OpenSign = Position;
				continue;
			}
			FString Name = Line.Mid(OpenSign + 1, Position - OpenSign - 1);
			OpenSign = INDEX_NONE;
			bool bKnown = false;
			for (const FString& Known : Names)
			{
				if (FCString::Stricmp(*Known, *Name) == 0)
				{
					bKnown = true;
					break;
				}
			}
			if (!bKnown)
			{
				Names.Add(MoveTemp(Name));
			}
		}
		else if (Char == TEXT(' '))
		{
			OpenSign = INDEX_NONE;
		}
	}
	return Names;
}

bool UDialogueUserWidget::RunStringReplacer(FString originalString, FString& resultString)
{
	// The variable's name is the format's argument, never a format itself.
	const FName FunctionName(FString::Printf(TEXT("Get_%s"), *originalString), FNAME_Add);
	UFunction* Function = GetClass()->FindFunctionByName(FunctionName, EIncludeSuperFlag::ExcludeSuper);
	if (Function == nullptr)
	{
		return false;
	}

	// Exactly one output, an engine string, and no input; locals do not count.
	int32 OutputCount = 0;
	for (TFieldIterator<UProperty> It(Function); It; ++It)
	{
		if (It->HasAllPropertyFlags(CPF_Parm | CPF_OutParm))
		{
			if (FCString::Strcmp(*It->GetCPPType(nullptr, 0), TEXT("FString")) != 0)
			{
				return false;
			}
			++OutputCount;
		}
		else if (It->HasAnyPropertyFlags(CPF_Parm))
		{
			return false;
		}
	}
	if (OutputCount != 1)
	{
		return false;
	}

	// The function's only parameter is its output, so one string fills the whole parameter block.
	FString Value;
	ProcessEvent(Function, &Value);
	resultString = Value;
	return true;
}
