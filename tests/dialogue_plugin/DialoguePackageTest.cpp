/*
 * Saves and loads dialogue assets as text package files and checks what is stored, what is left
 * out and what a refused file leaves behind. One test builds a full asset, saves it, has it
 * collected and loads it again; the other two write a short file by hand and load that. Packages
 * are found by name across the process, so the round trip depends on the old package being gone
 * before the load. Saving and loading report errors to an output device, whose text is shown when
 * a check fails.
 */
#include "AndCondition.h"
#include "Dialogue.h"
#include "DialogueConditions.h"
#include "DialogueEvents.h"
#include "DialogueTestContent.h"
#include "Engine/GameInstance.h"
#include "Engine/World.h"
#include "OrCondition.h"
#include "Sound/SoundBase.h"
#include "UObject/GarbageCollection.h"
#include "UObject/Package.h"
#include "UObject/PackageFile.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace
{
	class FCapture : public FOutputDevice
	{
	public:
		// Appends, so the messages of several calls given the same capture are kept together in
		// order.
		void Serialize(const TCHAR* Text, ELogVerbosity::Type, const FName&) override { Message += Text; }
		FString Message;
	};

	std::string ReadFile(const std::string& Path)
	{
		// A file that cannot be opened gives an empty string, not an error.
		std::ifstream Stream(Path);
		std::stringstream Buffer;
		Buffer << Stream.rdbuf();
		return Buffer.str();
	}

	std::string TempFile(const char* Name)
	{
		return testing::TempDir() + Name;
	}

	/** A package file holding one dialogue asset with the given property lines. */
	std::string WriteDialoguePackage(const char* Name, const char* PropertyLines)
	{
		const std::string Path = TempFile((std::string(Name) + ".txt").c_str());
		// The stream closes when the function returns, so the file is complete before the caller
		// loads it.
		std::ofstream Stream(Path);
		Stream << "Begin Package Name=/Game/Tests/" << Name << "\n"
			   << "\tBegin Object Class=/Script/DialoguePlugin.Dialogue Name=" << Name << "\n"
			   << PropertyLines
			   << "\tEnd Object\n"
			   << "End Package\n";
		return Path;
	}
}

TEST(DialoguePackage, AnAssetWithNestedConditionsSurvivesSaveAndLoad)
{
	FDialogueTestContent& Content = FDialogueTestContent::Get();
	// Nothing of an earlier run's package may stay behind: the test names it.
	CollectGarbage();
	// The sound lives in a package of its own and is rooted below, so it outlasts the collection
	// and the loaded line can be checked for the very same object.
	USoundBase* Sound = NewObject<USoundBase>(CreatePackage(nullptr, TEXT("/Game/Tests/Sounds")));
	Sound->AddToRoot();

	UPackage* Package = CreatePackage(nullptr, TEXT("/Game/Tests/Intro"));
	UDialogue* Dialogue = NewObject<UDialogue>(Package, UDialogue::StaticClass(), TEXT("Intro"), RF_Public | RF_Standalone);
	Dialogue->Name = FText::AsLocalizable(TEXT("Dialogue"), TEXT("IntroName"), TEXT("The intro"));
	Dialogue->NextNodeId = 3;
	FDialogueNode Entry;
	Entry.id = 0;
	Entry.Links = {1};
	FDialogueNode Line;
	Line.id = 1;
	Line.isPlayer = true;
	// A comma also separates members in the file format, as in id=0,Links=(1), so this text only
	// survives if the saver keeps the two apart.
	Line.Text = FText::FromString(TEXT("Hello, \"traveller\""));
	Line.Coordinates = FVector2D(120.0f, -40.5f);
	Line.Sound = Sound;
	UAndCondition* And = NewObject<UAndCondition>(Dialogue);
	UOrCondition* Or = NewObject<UOrCondition>(And);
	// The file has to nest objects four deep: the dialogue, the And, the Or and the Or's own
	// condition. The null has to keep its place in the list.
	Or->OrConditions = {Content.NewCondition(Or, false), nullptr};
	And->AndConditions = {Content.NewCondition(And, true), Or};
	Line.Conditions = {And};
	Line.Events = {Content.NewEvent(Dialogue)};
	Dialogue->Data = {Entry, Line};
	UGameInstance* GameInstance = NewObject<UGameInstance>(GetTransientPackage());
	GameInstance->AddToRoot();
	// Gives the transient member a value, so its absence from the file is not merely that of an
	// unchanged default.
	Dialogue->AssignPersistentOuter(GameInstance);

	const std::string Path = TempFile("Intro.txt");
	FCapture Errors;
	ASSERT_TRUE(SavePackageToFile(Package, *FString(Path.c_str()), Errors)) << TCHAR_TO_UTF8(*Errors.Message);
	const std::string Text = ReadFile(Path);
	EXPECT_EQ(Text.find("PersistentGameInstance"), std::string::npos) << "transient members are never saved";
	EXPECT_EQ(Text.find("DisplayIdleSplines"), std::string::npos) << "defaults are not written";

	// Nothing keeps the asset: after a collection only the file is left.
	Dialogue = nullptr;
	CollectGarbage();
	// With the old package still in memory, the lookup after loading could return the original
	// object and the comparisons would prove nothing.
	ASSERT_EQ(FindPackage(nullptr, TEXT("/Game/Tests/Intro")), nullptr);

	UPackage* Loaded = LoadPackageFromFile(TEXT("/Game/Tests/Intro"), *FString(Path.c_str()), Errors);
	ASSERT_NE(Loaded, nullptr) << TCHAR_TO_UTF8(*Errors.Message);
	UDialogue* Copy = FindObject<UDialogue>(Loaded, TEXT("Intro"));
	ASSERT_NE(Copy, nullptr);
	EXPECT_TRUE(Copy->DisplayIdleSplines);
	EXPECT_EQ(Copy->NextNodeId, 3);
	EXPECT_EQ(Copy->PersistentGameInstance, nullptr);
	EXPECT_EQ(Copy->Name.ToString(), FString(TEXT("The intro")));
	ASSERT_EQ(Copy->Data.Num(), 2);
	EXPECT_EQ(Copy->Data[0].Links, TArray<int32>({1}));
	const FDialogueNode& LoadedLine = Copy->Data[1];
	EXPECT_TRUE(LoadedLine.isPlayer);
	EXPECT_TRUE(LoadedLine.Text.ToString().Equals(TEXT("Hello, \"traveller\""), ESearchCase::CaseSensitive));
	EXPECT_EQ(LoadedLine.Coordinates, FVector2D(120.0f, -40.5f));
	EXPECT_EQ(LoadedLine.Sound, Sound);
	// Size and pointer checks that guard the lines after them use ASSERT, so a failed load ends
	// the test without reading past an array or through null.
	ASSERT_EQ(LoadedLine.Conditions.Num(), 1);
	UAndCondition* LoadedAnd = Cast<UAndCondition>(LoadedLine.Conditions[0]);
	ASSERT_NE(LoadedAnd, nullptr);
	EXPECT_EQ(LoadedAnd->GetOuter(), Copy);
	ASSERT_EQ(LoadedAnd->AndConditions.Num(), 2);
	EXPECT_EQ(LoadedAnd->AndConditions[0]->GetClass(), Content.RecordingCondition);
	EXPECT_TRUE(PropertyValue<bool>(LoadedAnd->AndConditions[0], TEXT("Answer")));
	UOrCondition* LoadedOr = Cast<UOrCondition>(LoadedAnd->AndConditions[1]);
	ASSERT_NE(LoadedOr, nullptr);
	ASSERT_EQ(LoadedOr->OrConditions.Num(), 2);
	EXPECT_EQ(LoadedOr->OrConditions[1], nullptr);
	UDialogueConditions* Deepest = LoadedOr->OrConditions[0];
	EXPECT_EQ(Deepest->GetOuter(), LoadedOr);
	EXPECT_EQ(Deepest->GetTypedOuter<UDialogue>(), Copy);
	ASSERT_EQ(LoadedLine.Events.Num(), 1);
	EXPECT_EQ(LoadedLine.Events[0]->GetClass(), Content.RecordingEvent);

	Copy->AssignPersistentOuter(GameInstance);
	// The world context is created only after the instance was assigned, so the asset has to ask
	// the instance at the time of the query and cannot keep a world from the assignment.
	GameInstance->CreateWorldContext(NewObject<UWorld>(GameInstance));
	EXPECT_EQ(Deepest->GetWorld(), GameInstance->GetWorld()) << "the world reaches the loaded nested conditions";
	Copy->CleanOuter();
	EXPECT_EQ(Deepest->GetWorld(), nullptr);

	// Evaluating the loaded tree: And(true, Or(false, none)) is not met.
	EXPECT_FALSE(LoadedAnd->IsConditionMet(nullptr, nullptr));
	Sound->RemoveFromRoot();
	GameInstance->RemoveFromRoot();
	std::remove(Path.c_str());
}

TEST(DialoguePackage, AnAssetStoringNoDefaultsLoadsThem)
{
	// The outer parentheses hold the array, the next pair its single node, and Links is a list of
	// one in turn. Everything not named here, such as the node's text, must come from the
	// defaults.
	const std::string Path = WriteDialoguePackage("Bare", "\t\tData=((id=0,Links=(1)))\n");
	FCapture Errors;
	UPackage* Loaded = LoadPackageFromFile(TEXT("/Game/Tests/Bare"), *FString(Path.c_str()), Errors);
	ASSERT_NE(Loaded, nullptr) << TCHAR_TO_UTF8(*Errors.Message);
	UDialogue* Bare = FindObject<UDialogue>(Loaded, TEXT("Bare"));
	ASSERT_NE(Bare, nullptr);
	EXPECT_TRUE(Bare->DisplayIdleSplines);
	EXPECT_EQ(Bare->NextNodeId, 0);
	ASSERT_EQ(Bare->Data.Num(), 1);
	EXPECT_EQ(Bare->Data[0].Links, TArray<int32>({1}));
	EXPECT_EQ(Bare->Data[0].Text.ToString(), FString());
	std::remove(Path.c_str());
}

TEST(DialoguePackage, ATransientMemberInAFileIsRefused)
{
	// Naming the member is enough to be refused, even though None is the value it has by default.
	const std::string Path = WriteDialoguePackage("Transient", "\t\tPersistentGameInstance=None\n");
	// Taken before the load, so an equal count afterwards shows that whatever the loader had
	// created before the refusal is gone again.
	const int32 ObjectsBefore = GetNumObjects();
	FCapture Errors;
	EXPECT_EQ(LoadPackageFromFile(TEXT("/Game/Tests/Transient"), *FString(Path.c_str()), Errors), nullptr);
	EXPECT_TRUE(Errors.Message.Contains(TEXT(":3:"))) << TCHAR_TO_UTF8(*Errors.Message);
	EXPECT_EQ(GetNumObjects(), ObjectsBefore);
	EXPECT_EQ(FindPackage(nullptr, TEXT("/Game/Tests/Transient")), nullptr);
	std::remove(Path.c_str());
}
