/*
 * Exercises the dialogue asset as the owner of a tree of conditions and events: its defaults, the
 * world it finds through an assigned game instance, what the garbage collector keeps through it,
 * and calls made from a text command. Objects nested below an asset find their world by way of
 * that asset, so assigning or cleaning the game instance changes the answer for the whole tree at
 * once. The fixture supplies a game instance with a world; tests that need one without a world, or
 * a second one, create their own.
 */
#include "AndCondition.h"
#include "Dialogue.h"
#include "DialogueConditions.h"
#include "DialogueEvents.h"
#include "DialogueTestContent.h"
#include "Engine/GameInstance.h"
#include "Engine/World.h"
#include "OrCondition.h"
#include "UObject/GarbageCollection.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

namespace
{
	class DialogueAssetTest : public testing::Test
	{
	protected:
		void SetUp() override
		{
			World = NewObject<UWorld>(GetTransientPackage());
			GameInstance = NewObject<UGameInstance>(GetTransientPackage());
			GameInstance->CreateWorldContext(World);
			// The fixture's raw pointers are invisible to the collector. Without the root flag, a
			// test that collects garbage would leave TearDown working on freed objects.
			World->AddToRoot();
			GameInstance->AddToRoot();
		}

		void TearDown() override
		{
			// Unrooting frees nothing by itself; the objects only become eligible for a later
			// collection.
			World->RemoveFromRoot();
			GameInstance->RemoveFromRoot();
		}

		UWorld* World = nullptr;
		UGameInstance* GameInstance = nullptr;
	};
}

TEST_F(DialogueAssetTest, ANewAssetHasItsDefaultsAndNoWorld)
{
	UDialogue* Dialogue = NewObject<UDialogue>(GetTransientPackage());
	EXPECT_TRUE(Dialogue->DisplayIdleSplines);
	EXPECT_TRUE(Dialogue->Name.IsEmpty());
	EXPECT_EQ(Dialogue->Data.Num(), 0);
	EXPECT_EQ(Dialogue->NextNodeId, 0);
	EXPECT_EQ(Dialogue->PersistentGameInstance, nullptr);
	EXPECT_EQ(Dialogue->GetWorld(), nullptr);
}

TEST_F(DialogueAssetTest, TheGameInstanceGivesTheAssetAndItsObjectsTheirWorld)
{
	UDialogue* Dialogue = NewObject<UDialogue>(GetTransientPackage());
	// The outers form the chain Nested, Or, And, Dialogue. None of these objects is put into a
	// list of the asset, so the outer chain alone leads them to the world.
	UAndCondition* And = NewObject<UAndCondition>(Dialogue);
	UOrCondition* Or = NewObject<UOrCondition>(And);
	UDialogueConditions* Nested = FDialogueTestContent::Get().NewCondition(Or, true);
	UDialogueEvents* Event = FDialogueTestContent::Get().NewEvent(Dialogue);
	const UObject* Members[] = {Dialogue, And, Or, Nested, Event};

	Dialogue->AssignPersistentOuter(GameInstance);
	for (const UObject* Member : Members)
	{
		EXPECT_EQ(Member->GetWorld(), World) << TCHAR_TO_UTF8(*Member->GetName());
	}
	EXPECT_EQ(Dialogue->GetOuter(), GetTransientPackage()) << "the asset's outer does not change";

	Dialogue->CleanOuter();
	for (const UObject* Member : Members)
	{
		EXPECT_EQ(Member->GetWorld(), nullptr) << TCHAR_TO_UTF8(*Member->GetName());
	}
	Dialogue->CleanOuter();
	EXPECT_EQ(Dialogue->PersistentGameInstance, nullptr) << "cleaning twice changes nothing";

	Dialogue->AssignPersistentOuter(GameInstance);
	Dialogue->AssignPersistentOuter(nullptr);
	EXPECT_EQ(Nested->GetWorld(), nullptr) << "assigning none is CleanOuter";
}

TEST_F(DialogueAssetTest, WorldQueriesAnswerNoneWithoutAWorld)
{
	UDialogue* Dialogue = NewObject<UDialogue>(GetTransientPackage());
	UGameInstance* WithoutWorld = NewObject<UGameInstance>(GetTransientPackage());
	Dialogue->AssignPersistentOuter(WithoutWorld);
	EXPECT_EQ(Dialogue->GetWorld(), nullptr) << "a game instance without a world context";

	UDialogueConditions* Loose = FDialogueTestContent::Get().NewCondition(GetTransientPackage(), true);
	EXPECT_EQ(Loose->GetWorld(), nullptr) << "no dialogue among the outers";
	// A class default object has no dialogue above it either, so the query has to answer null
	// there too.
	EXPECT_EQ(UDialogueConditions::StaticClass()->GetDefaultObject()->GetWorld(), nullptr);
	EXPECT_EQ(UDialogueEvents::StaticClass()->GetDefaultObject()->GetWorld(), nullptr);
}

TEST_F(DialogueAssetTest, TwoUsersShareTheOneAssignment)
{
	UDialogue* Dialogue = NewObject<UDialogue>(GetTransientPackage());
	UGameInstance* Second = NewObject<UGameInstance>(GetTransientPackage());
	UWorld* SecondWorld = NewObject<UWorld>(GetTransientPackage());
	Second->CreateWorldContext(SecondWorld);
	Dialogue->AssignPersistentOuter(GameInstance);
	Dialogue->AssignPersistentOuter(Second);
	EXPECT_EQ(Dialogue->GetWorld(), SecondWorld) << "the last assignment wins";
	// The asset holds one pointer and no count of its users, so a single clean ends the assignment
	// for both of them.
	Dialogue->CleanOuter();
	EXPECT_EQ(Dialogue->GetWorld(), nullptr);
}

TEST_F(DialogueAssetTest, TheCollectorKeepsWhatTheAssetReachesAndFreesTheRest)
{
	UDialogue* Dialogue = NewObject<UDialogue>(GetTransientPackage());
	// The asset is the only root among the objects made in this test; Assigned, And, Inner and
	// Event are kept through it alone.
	Dialogue->AddToRoot();
	UGameInstance* Assigned = NewObject<UGameInstance>(GetTransientPackage());
	UAndCondition* And = NewObject<UAndCondition>(Dialogue);
	UDialogueConditions* Inner = FDialogueTestContent::Get().NewCondition(And, true);
	And->AndConditions.Add(Inner);
	UDialogueEvents* Event = FDialogueTestContent::Get().NewEvent(Dialogue);
	FDialogueNode Node;
	Node.Conditions.Add(And);
	Node.Events.Add(Event);
	Dialogue->Data.Add(Node);
	Dialogue->AssignPersistentOuter(Assigned);
	// Kept as text because Inner must not be followed once it may have been freed. Looking the
	// path up tells whether the object still exists.
	const FString InnerPath = Inner->GetPathName();

	CollectGarbage();
	EXPECT_EQ(Dialogue->PersistentGameInstance, Assigned);
	EXPECT_TRUE(Assigned->IsValidLowLevel()) << "the transient reference is still a strong one";
	EXPECT_EQ(StaticFindObject(UObject::StaticClass(), nullptr, *InnerPath), Inner);
	EXPECT_EQ(Dialogue->Data[0].Events[0], Event);

	Dialogue->CleanOuter();
	// With the game instance already dropped, this cuts the last way from the asset to the
	// conditions. The local Node still holds their pointers, but the collector does not look into
	// a local struct.
	Dialogue->Data.Empty();
	CollectGarbage();
	EXPECT_EQ(StaticFindObject(UObject::StaticClass(), nullptr, *InnerPath), nullptr) << "nothing reaches the conditions any more";

	Event = FDialogueTestContent::Get().NewEvent(Dialogue);
	// Node still carries pointers to collected objects, so both of its arrays are replaced before
	// it goes back into the asset.
	Node.Conditions.Empty();
	Node.Events = {Event};
	Dialogue->Data.Add(Node);
	// Marked only after the node was stored, so the asset holds a reference that the collector has
	// to deal with.
	Event->MarkPendingKill();
	CollectGarbage();
	// The entry keeps its place and becomes null; the array does not shrink, so users of these
	// lists must expect nulls.
	EXPECT_EQ(Dialogue->Data[0].Events[0], nullptr) << "references to objects pending destruction are cleared";
	Dialogue->RemoveFromRoot();
}

TEST_F(DialogueAssetTest, CallFunctionByNameCallsAnyFunctionAndReportsNothing)
{
	int32 Calls = 0;
	// A static can be used in the function body below without a capture. It is set on each run
	// because Calls is a local that ends with the test.
	static int32* GCalls = nullptr;
	GCalls = &Calls;
	UClass* Target = ContentClassOnce(TEXT("/Game/Tests/CallTarget.CallTarget_C"), [](const TCHAR* Path) { return FContentClassBuilder(Path, UObject::StaticClass())
		.Property(TEXT("Total"), FContentType::MakeInt())
		.Function(TEXT("AddGold"), {FContentParam::Input(TEXT("Amount"), FContentType::MakeInt()), FContentParam::Input(TEXT("Reason"), FContentType::MakeString())}, [](FContentCall& Call)
		{
			++*GCalls;
			PropertyValue<int32>(Call.GetSelf(), TEXT("Total")) += Call.Get<int32>(TEXT("Amount"));
		})
		.Build(); });
	UObject* Object = NewObject<UObject>(GetTransientPackage(), Target);

	struct FCase
	{
		const TCHAR* Command;
		int32 ExpectedCalls;
		int32 ExpectedTotal;
	};
	// The cases share one object, so the numbers accumulate: 5 after the first call, 5 + 7 = 12
	// after the second. A wrong argument, missing arguments or an unknown name leave both the
	// count and the total as they were.
	const FCase Cases[] = {
		{TEXT(""), 0, 0},
		{TEXT("AddGold 5 Quest"), 1, 5},
		{TEXT("AddGold 7 \"two words\""), 2, 12},
		{TEXT("AddGold many Quest"), 2, 12},
		{TEXT("AddGold"), 2, 12},
		{TEXT("NoSuchFunction 1"), 2, 12},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(TCHAR_TO_UTF8(Case.Command));
		UDialogue::CallFunctionByName(Object, Case.Command);
		EXPECT_EQ(Calls, Case.ExpectedCalls);
		EXPECT_EQ(PropertyValue<int32>(Object, TEXT("Total")), Case.ExpectedTotal);
	}
	UDialogue::CallFunctionByName(nullptr, TEXT("AddGold 1 x"));
	EXPECT_EQ(Calls, 2);

	// A native function of the asset itself, not declared Exec.
	UDialogue* Dialogue = NewObject<UDialogue>(GetTransientPackage());
	Dialogue->AssignPersistentOuter(GameInstance);
	UDialogue::CallFunctionByName(Dialogue, TEXT("CleanOuter"));
	EXPECT_EQ(Dialogue->PersistentGameInstance, nullptr);
	// An object argument is given as its path name. The call before left the member null, so
	// finding GameInstance there afterwards shows that the text was resolved to the object.
	UDialogue::CallFunctionByName(Dialogue, *FString::Printf(TEXT("AssignPersistentOuter %s"), *GameInstance->GetPathName()));
	EXPECT_EQ(Dialogue->PersistentGameInstance, GameInstance);
}
