/*
 * Runs the plug-in's native dialogue functions from content-defined functions whose arguments are
 * named variables in the call frame. One test overrides a screen's line filling: the override asks
 * for the variable names, fetches a value for each and swaps it into the line. The other walks
 * from a first node to its next nodes, then alters its own copy to show that neither the results
 * nor the stored data depend on it.
 */
#include "Dialogue.h"
#include "DialogueTestContent.h"
#include "DialogueUserWidget.h"
#include "UObject/ContentClass.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

// Content graphs call the plug-in's native functions with their own variables as arguments, through the
// script code that the native entries read: values are copied in, outputs are written into the variables.

namespace
{
	/** A dialogue screen whose ReplaceVarStrings fills every variable it can through its own value functions. */
	UClass* MakeFillingScreen()
	{
		return ContentClassOnce(TEXT("/Game/Tests/FillingScreen.FillingScreen_C"), [](const TCHAR* Path)
		{
			const FContentType String = FContentType::MakeString();
			return FContentClassBuilder(Path, UDialogueUserWidget::StaticClass())
				.Function(TEXT("Get_Gold"), {FContentParam::Return(String)}, [](FContentCall& Call) { Call.Get<FString>(TEXT("ReturnValue")) = TEXT("12"); })
				.Function(TEXT("Get_Name"), {FContentParam::Output(TEXT("Value"), String)}, [](FContentCall& Call) { Call.Get<FString>(TEXT("Value")) = TEXT("Aria"); })
				.Override(TEXT("ReplaceVarStrings"), [](FContentCall& Call)
				{
					UObject* Self = Call.GetSelf();
					// Names is filled before the loop and no call inside the loop takes it, so the
					// range being iterated stays unchanged.
					Call.CallNative(Self, TEXT("FindVarStrings"), {TEXT("InText")}, TEXT("Names"));
					FString Line = Call.Get<FText>(TEXT("InText")).ToString();
					for (const FString& Name : Call.Get<TArray<FString>>(TEXT("Names")))
					{
						Call.Get<FString>(TEXT("Name")) = Name;
						// Value keeps its contents between passes, so it is reset here; otherwise
						// an earlier variable's value would still be in it when a lookup finds
						// nothing.
						Call.Get<FString>(TEXT("Value")) = TEXT("unset");
						Call.CallNative(Self, TEXT("RunStringReplacer"), {TEXT("Name"), TEXT("Value")}, TEXT("Found"));
						if (Call.Get<bool>(TEXT("Found")))
						{
							// Only a found variable is replaced, signs included: Name "Gold" turns
							// "%Gold%" into "12". One that is not found keeps its signs in the
							// line.
							Line = Line.Replace(*(TEXT("%") + Name + TEXT("%")), *Call.Get<FString>(TEXT("Value")));
						}
					}
					Call.Get<FText>(TEXT("ReturnValue")) = FText::FromString(Line);
				},
				{FContentParam::Local(TEXT("Names"), FContentType::MakeArray(String)), FContentParam::Local(TEXT("Name"), String), FContentParam::Local(TEXT("Value"), String), FContentParam::Local(TEXT("Found"), FContentType::MakeBool())})
				.Build();
		});
	}
}

TEST(ScriptCalls, AScreenFillsItsLineThroughTheNativeServices)
{
	UDialogueUserWidget* Screen = NewObject<UDialogueUserWidget>(GetTransientPackage(), MakeFillingScreen());
	// Gold and name have value functions, the second through Get_Name despite the different case.
	// Missing has none, so it must stay as written, and the lone sign after 100 opens nothing.
	const FText Line = FText::FromString(TEXT("You have %Gold% gold, %name%. %Missing% stays, 100% sure."));
	EXPECT_TRUE(Screen->ReplaceVarStrings(Line).ToString().Equals(TEXT("You have 12 gold, Aria. %Missing% stays, 100% sure."), ESearchCase::CaseSensitive)) << TCHAR_TO_UTF8(*Screen->ReplaceVarStrings(Line).ToString());
}

TEST(ScriptCalls, NodesPassByValueAndResultsLandInTheCallersVariables)
{
	// Static, so the captureless body below can name it. It is still null while the class is built
	// and must be set before Walk runs.
	static UDialogue* GDialogue = nullptr;
	UClass* Walker = ContentClassOnce(TEXT("/Game/Tests/Walker.Walker_C"), [](const TCHAR* Path)
	{
		const FContentType Node = FContentType::MakeStruct(FDialogueNode::StaticStruct());
		return FContentClassBuilder(Path, UObject::StaticClass())
			.Function(TEXT("Walk"), {FContentParam::Return(FContentType::MakeInt()), FContentParam::Local(TEXT("Current"), Node), FContentParam::Local(TEXT("Next"), FContentType::MakeArray(Node))}, [](FContentCall& Call)
			{
				Call.CallNative(GDialogue, TEXT("GetFirstNode"), {}, TEXT("Current"));
				FDialogueNode& Current = Call.Get<FDialogueNode>(TEXT("Current"));
				Call.CallNative(GDialogue, TEXT("GetNextNodes"), {TEXT("Current")}, TEXT("Next"));
				// The callee had its own copy: changing ours now changes nothing it returned.
				Current.Links.Empty();
				// Packs both results into one integer: three next nodes and id 4 give 3 * 100 + 4
				// = 304.
				Call.Get<int32>(TEXT("ReturnValue")) = Call.Get<TArray<FDialogueNode>>(TEXT("Next")).Num() * 100 + Current.id;
			})
			.Build();
	});

	GDialogue = NewObject<UDialogue>(GetTransientPackage());
	FDialogueNode Entry;
	Entry.id = 0;
	Entry.Links = {4};
	FDialogueNode First;
	First.id = 4;
	// The expected count of three covers every link, including the node's link to itself and the
	// one to 9, for which Data holds no node.
	First.Links = {0, 4, 9};
	GDialogue->Data = {Entry, First};

	UObject* Object = NewObject<UObject>(GetTransientPackage(), Walker);
	int32 Result = 0;
	// Walk's only parameter is its int32 return value, so the address of Result can serve as the
	// whole parameter block.
	Object->ProcessEvent(Object->FindFunctionChecked(TEXT("Walk")), &Result);
	EXPECT_EQ(Result, 304) << "three next nodes after the first node, id 4";
	EXPECT_EQ(GDialogue->Data[1].Links.Num(), 3) << "the stored node is untouched";
}
