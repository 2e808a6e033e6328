/*
 * Checks how the dialogue widget asks a node's conditions and fires its events, using recording
 * content objects whose calls land in the shared log. The fixture clears that log and makes a new
 * player, actor and widget for each test; a test then fills a node, runs it through the widget and
 * compares the log with the expected order and arguments. Some tests use content classes that act
 * on the widget or replace its function. Those classes stay for the whole process, so their
 * lambdas reach a test's objects through static variables.
 */
#include "DialogueConditions.h"
#include "DialogueEvents.h"
#include "DialogueTestContent.h"
#include "DialogueUserWidget.h"
#include "GameFramework/PlayerController.h"
#include "Misc/OutputDeviceNull.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

namespace
{
	class DialogueWidgetTest : public testing::Test
	{
	protected:
		void SetUp() override
		{
			// The log belongs to the process, not the fixture, so entries from an earlier test
			// would otherwise be counted here.
			Content.Calls.clear();
			Player = NewObject<APlayerController>(GetTransientPackage());
			Actor = NewObject<AActor>(GetTransientPackage());
			Widget = NewWidget(Player, Actor);
		}

		UDialogueUserWidget* NewWidget(APlayerController* Owner, AActor* Character, UClass* Class = UDialogueUserWidget::StaticClass())
		{
			FOutputDeviceNull Errors;
			TArray<TPair<FName, FString>> Exposed;
			if (Character)
			{
				// The character travels as text, by its object path, in the list of exposed
				// properties. With a null Character the list stays empty, so NPCActor keeps its
				// default, which the first test expects to be null.
				Exposed.Add(TPair<FName, FString>(FName(TEXT("NPCActor")), Character->GetPathName()));
			}
			return Cast<UDialogueUserWidget>(CreateWidget(Owner, Class, Exposed, Errors));
		}

		// A reference to the shared object, so clearing Calls here clears the very list the
		// overrides append to.
		FDialogueTestContent& Content = FDialogueTestContent::Get();
		APlayerController* Player = nullptr;
		AActor* Actor = nullptr;
		UDialogueUserWidget* Widget = nullptr;
	};

	/** Content events whose action is a test's own lambda. */
	UClass* MakeActingEventClass(const TCHAR* Path, FContentBodyFunction Action)
	{
		// Capturing Action by reference works because ContentClassOnce runs Make, if at all,
		// before it returns. If the class already exists, Action is dropped and the lambda of the
		// first run stays in use, so a lambda must not depend on the locals of one run.
		return ContentClassOnce(Path, [&Action](const TCHAR* ClassPath) { return FContentClassBuilder(ClassPath, UDialogueEvents::StaticClass()).Override(TEXT("RecieveEventTriggered"), MoveTemp(Action)).Build(); });
	}
}

TEST_F(DialogueWidgetTest, CreationSetsTheCharacterAndTheOwningPlayer)
{
	ASSERT_NE(Widget, nullptr);
	EXPECT_EQ(Widget->NPCActor, Actor);
	EXPECT_EQ(Widget->GetOwningPlayer(), Player);
	EXPECT_EQ(NewWidget(nullptr, nullptr)->NPCActor, nullptr);
	EXPECT_TRUE(UDialogueUserWidget::StaticClass()->FindPropertyByName(TEXT("NPCActor"))->HasAllPropertyFlags(CPF_Edit | CPF_BlueprintVisible | CPF_ExposeOnSpawn));
}

TEST_F(DialogueWidgetTest, ConditionsAreAskedInOrderSkippingNoneAndPendingKill)
{
	FDialogueNode Node;
	EXPECT_TRUE(Widget->IsConditionsMetForNode(Node)) << "no conditions passes";

	// This condition would answer false, so a pass further down shows that it was not asked at
	// all.
	UDialogueConditions* Dying = Content.NewCondition(GetTransientPackage(), false);
	Dying->MarkPendingKill();
	UDialogueConditions* Met = Content.NewCondition(GetTransientPackage(), true);
	Node.Conditions = {nullptr, Dying, Met};
	EXPECT_TRUE(Widget->IsConditionsMetForNode(Node)) << "a pending-kill condition is passed over, not asked";
	ASSERT_EQ(Content.Calls.size(), 1u);
	EXPECT_EQ(Content.Calls[0].Object, Met);
	EXPECT_EQ(Content.Calls[0].ConsideringPlayer, Player);
	EXPECT_EQ(Content.Calls[0].NPCActor, Actor);

	Content.Calls.clear();
	UDialogueConditions* First = Content.NewCondition(GetTransientPackage(), true);
	UDialogueConditions* Second = Content.NewCondition(GetTransientPackage(), false);
	UDialogueConditions* Third = Content.NewCondition(GetTransientPackage(), true);
	// First answers true and Second false, so the walk stops after two calls. Third and the
	// repeated First stay unasked, though both would have passed.
	Node.Conditions = {First, Second, Third, First};
	EXPECT_FALSE(Widget->IsConditionsMetForNode(Node));
	ASSERT_EQ(Content.Calls.size(), 2u);
	EXPECT_EQ(Content.Calls[1].Object, Second);
	EXPECT_EQ(Content.CountCalls(Third), 0);
}

TEST_F(DialogueWidgetTest, EventsFireInOrderOncePerEntry)
{
	UDialogueEvents* First = Content.NewEvent(GetTransientPackage());
	UDialogueEvents* Second = Content.NewEvent(GetTransientPackage());
	FDialogueNode Node;
	Widget->RunEventsForNode(Node);
	EXPECT_TRUE(Content.Calls.empty());

	// Four entries give three calls: the null is passed over, and First fires twice because each
	// entry counts, not each distinct object.
	Node.Events = {First, nullptr, Second, First};
	Widget->RunEventsForNode(Node);
	ASSERT_EQ(Content.Calls.size(), 3u);
	EXPECT_EQ(Content.Calls[0].Object, First);
	EXPECT_EQ(Content.Calls[1].Object, Second);
	EXPECT_EQ(Content.Calls[2].Object, First);
}

TEST_F(DialogueWidgetTest, AWidgetWithoutOwnerPassesNoneAndStillAsks)
{
	UDialogueUserWidget* Ownerless = NewWidget(nullptr, Actor);
	FDialogueNode Node;
	// The plain condition writes nothing to the log, so the two calls expected below are the
	// recording condition at index 0 and the event at index 1. The plain one must still pass, or
	// the recording condition after it would never be reached.
	Node.Conditions = {NewObject<UDialogueConditions>(GetTransientPackage(), Content.PlainCondition), Content.NewCondition(GetTransientPackage(), true)};
	Node.Events = {Content.NewEvent(GetTransientPackage())};
	EXPECT_TRUE(Ownerless->IsConditionsMetForNode(Node));
	Ownerless->RunEventsForNode(Node);
	ASSERT_EQ(Content.Calls.size(), 2u);
	EXPECT_EQ(Content.Calls[0].ConsideringPlayer, nullptr);
	EXPECT_EQ(Content.Calls[1].ConsideringPlayer, nullptr);
	EXPECT_EQ(Content.Calls[1].NPCActor, Actor);
}

TEST_F(DialogueWidgetTest, EarlierEventsChangeWhatLaterOnesSee)
{
	// The acting classes outlive this test and their lambdas capture nothing, so they find their
	// targets through these statics. Each run sets them again before the events that use them
	// fire, which keeps a class built by an earlier run working on the current objects.
	static UDialogueUserWidget* GWidget = nullptr;
	static AActor* GOtherActor = nullptr;
	static UDialogueEvents* GVictim = nullptr;
	static FDialogueNode* GOtherNode = nullptr;
	GWidget = Widget;
	GOtherActor = NewObject<AActor>(GetTransientPackage());

	UClass* Switcher = MakeActingEventClass(TEXT("/Game/Tests/SwitchActor.SwitchActor_C"), [](FContentCall&) { GWidget->NPCActor = GOtherActor; });
	UClass* Killer = MakeActingEventClass(TEXT("/Game/Tests/KillNext.KillNext_C"), [](FContentCall&) { GVictim->MarkPendingKill(); });
	UClass* Nester = MakeActingEventClass(TEXT("/Game/Tests/RunOther.RunOther_C"), [](FContentCall&) { GWidget->RunEventsForNode(*GOtherNode); });

	FDialogueNode Node;
	UDialogueEvents* Later = Content.NewEvent(GetTransientPackage());
	// The switching event does not record, so the single logged call is Later's, and it must
	// already carry the new actor.
	Node.Events = {NewObject<UDialogueEvents>(GetTransientPackage(), Switcher), Later};
	Widget->RunEventsForNode(Node);
	ASSERT_EQ(Content.Calls.size(), 1u);
	EXPECT_EQ(Content.Calls[0].NPCActor, GOtherActor) << "the character is read afresh for each entry";

	Content.Calls.clear();
	GVictim = Content.NewEvent(GetTransientPackage());
	// The victim is alive when the list is built and is flagged only while the first entry runs.
	// The log stays empty only if the flag is checked just before each entry fires, not once for
	// the whole list up front.
	Node.Events = {NewObject<UDialogueEvents>(GetTransientPackage(), Killer), GVictim};
	Widget->RunEventsForNode(Node);
	EXPECT_TRUE(Content.Calls.empty()) << "an event flagged for destruction by an earlier one is skipped";

	Content.Calls.clear();
	FDialogueNode Other;
	UDialogueEvents* InOther = Content.NewEvent(GetTransientPackage());
	Other.Events = {InOther, InOther};
	// Other must stay alive until the run below returns, since the nested call reads it through
	// this pointer.
	GOtherNode = &Other;
	UDialogueEvents* AfterNested = Content.NewEvent(GetTransientPackage());
	// The first entry starts a second walk on the same widget. Expected order: InOther, InOther
	// from the inner walk, then AfterNested from the outer one, three calls in all.
	Node.Events = {NewObject<UDialogueEvents>(GetTransientPackage(), Nester), AfterNested};
	Widget->RunEventsForNode(Node);
	ASSERT_EQ(Content.Calls.size(), 3u);
	EXPECT_EQ(Content.Calls[0].Object, InOther);
	EXPECT_EQ(Content.Calls[1].Object, InOther);
	EXPECT_EQ(Content.Calls[2].Object, AfterNested) << "the nested walk ends before the outer one goes on";
}

TEST_F(DialogueWidgetTest, ContentWidgetsMayReplaceOrExtendTheTest)
{
	UClass* AlwaysPasses = ContentClassOnce(TEXT("/Game/Tests/PassingScreen.PassingScreen_C"), [](const TCHAR* Path)
	{
		return FContentClassBuilder(Path, UDialogueUserWidget::StaticClass()).Override(TEXT("IsConditionsMetForNode"), [](FContentCall& Call) { Call.Get<bool>(TEXT("ReturnValue")) = true; }).Build();
	});
	UClass* AsksParent = ContentClassOnce(TEXT("/Game/Tests/ParentScreen.ParentScreen_C"), [](const TCHAR* Path)
	{
		return FContentClassBuilder(Path, UDialogueUserWidget::StaticClass()).Override(TEXT("IsConditionsMetForNode"), [](FContentCall& Call) { Call.CallParent(); }).Build();
	});
	FDialogueNode Node;
	// The only condition answers false, so a true result can come only from the replacing
	// override, and a false one shows that the parent function was reached.
	Node.Conditions = {Content.NewCondition(GetTransientPackage(), false)};

	EXPECT_TRUE(NewWidget(Player, Actor, AlwaysPasses)->IsConditionsMetForNode(Node));
	EXPECT_TRUE(Content.Calls.empty()) << "the override asked no condition";
	EXPECT_FALSE(NewWidget(Player, Actor, AsksParent)->IsConditionsMetForNode(Node));
	EXPECT_EQ(Content.Calls.size(), 1u) << "the parent function is the native default";
}
