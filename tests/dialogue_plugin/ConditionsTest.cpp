/*
 * Checks how conditions and events answer when they are asked through their event functions. The
 * test content classes record calls in the shared Content.Calls list, so a test can compare the
 * answer as well as which entries were consulted, in which order and with which arguments.
 * Combining conditions hold lists of further conditions, and a question walks down through them to
 * the recording leaves. Further tests cover the native entry point, heap use and abstract classes.
 */
#include "AndCondition.h"
#include "DialogueConditions.h"
#include "DialogueEvents.h"
#include "DialogueTestContent.h"
#include "GameFramework/PlayerController.h"
#include "OrCondition.h"
#include "UObject/Package.h"
#include "UObject/Stack.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

namespace
{
	class ConditionsTest : public testing::Test
	{
	protected:
		void SetUp() override
		{
			// The content is shared between tests, so calls recorded by an earlier one would
			// otherwise be counted here.
			Content.Calls.clear();
			// Nothing roots these two objects, so a test of this fixture must not collect garbage
			// while it still uses them.
			Player = NewObject<APlayerController>(GetTransientPackage());
			Actor = NewObject<AActor>(GetTransientPackage());
		}

		FDialogueTestContent& Content = FDialogueTestContent::Get();
		APlayerController* Player = nullptr;
		AActor* Actor = nullptr;
	};

	// Entries of a combining condition's list.
	enum EEntry
	{
		False,
		True,
		Null,
		// Would answer true if it were asked, but is marked pending kill before it joins the list.
		PendingKillTrue,
	};

	struct FCombinatorCase
	{
		const char* Description;
		bool bOr;
		// In list order; index N here belongs to index N of Asked.
		std::vector<EEntry> Entries;
		bool bExpected;
		/** Whether each entry's content ran (null and pending-kill entries never run). */
		std::vector<bool> Asked;
	};
}

TEST_F(ConditionsTest, AndAndOrFollowTheirRulesEntryByEntry)
{
	const FCombinatorCase Cases[] = {
		{"empty And is met", false, {}, true, {}},
		{"empty Or is not met", true, {}, false, {}},
		{"And stops at the first false", false, {True, False, True}, false, {true, true, false}},
		{"Or stops at the first true", true, {False, True, False}, true, {true, true, false}},
		{"And of nulls only is met", false, {Null, Null}, true, {false, false}},
		{"Or of nulls only is not met", true, {Null, Null}, false, {false, false}},
		{"a null between entries changes nothing in an And", false, {True, Null, True}, true, {true, false, true}},
		{"a null between entries changes nothing in an Or", true, {False, Null, True}, true, {true, false, true}},
		{"a pending-kill entry ends an And with false", false, {True, PendingKillTrue, True}, false, {true, false, false}},
		{"a pending-kill entry does not count for an Or", true, {PendingKillTrue, False}, false, {false, true}},
		{"a later true entry still meets the Or", true, {PendingKillTrue, True}, true, {false, true}},
	};
	for (const FCombinatorCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Description);
		Content.Calls.clear();
		// The cast gives both branches a common type; UOrCondition* and UAndCondition* do not
		// convert to each other.
		UDialogueConditions* Combinator = Case.bOr ? static_cast<UDialogueConditions*>(NewObject<UOrCondition>(GetTransientPackage())) : NewObject<UAndCondition>(GetTransientPackage());
		// Bound by reference, so the Add calls below fill the combinator's own list and not a
		// copy.
		TArray<UDialogueConditions*>& List = Case.bOr ? static_cast<UOrCondition*>(Combinator)->OrConditions : static_cast<UAndCondition*>(Combinator)->AndConditions;
		for (EEntry Entry : Case.Entries)
		{
			// A null entry takes up a place in the list, and each value other than False and Null
			// gives a condition that answers true, PendingKillTrue included.
			UDialogueConditions* Condition = Entry == Null ? nullptr : Content.NewCondition(Combinator, Entry != False);
			if (Entry == PendingKillTrue)
			{
				Condition->MarkPendingKill();
			}
			List.Add(Condition);
		}

		EXPECT_EQ(Combinator->IsConditionMet(Player, Actor), Case.bExpected);
		for (int32 Index = 0; Index < List.Num(); ++Index)
		{
			// The null test comes first, so a null entry yields false without a count. An And over
			// {True, False, True} gives the counts 1, 1, 0 and thus true, true, false. An entry
			// that ran twice would not pass as asked, since the count must be exactly 1.
			EXPECT_EQ(List[Index] && Content.CountCalls(List[Index]) == 1, Case.Asked[Index]) << "entry " << Index;
		}
		for (const FRecordedCall& Call : Content.Calls)
		{
			EXPECT_EQ(Call.ConsideringPlayer, Player);
			EXPECT_EQ(Call.NPCActor, Actor);
		}
	}
}

TEST_F(ConditionsTest, NestedCombinatorsPassThePlayerAndActorDownUnchanged)
{
	// And( Or( And(true, true), false ), true )
	UAndCondition* Outer = NewObject<UAndCondition>(GetTransientPackage());
	// Each condition has the combinator that holds it as its outer, so the combinators are created
	// from the outside in and their lists are filled afterwards.
	UOrCondition* Middle = NewObject<UOrCondition>(Outer);
	UAndCondition* Inner = NewObject<UAndCondition>(Middle);
	UDialogueConditions* Innermost = Content.NewCondition(Inner, true);
	Inner->AndConditions = {Innermost, Content.NewCondition(Inner, true)};
	Middle->OrConditions = {Inner, Content.NewCondition(Middle, false)};
	Outer->AndConditions = {Middle, Content.NewCondition(Outer, true)};

	EXPECT_TRUE(Outer->IsConditionMet(Player, Actor));
	// Of the four content conditions, three run: both entries of Inner and the second entry of
	// Outer. Inner already meets Middle, so Middle's false entry is not asked.
	ASSERT_EQ(Content.Calls.size(), 3u) << "the Or is decided by its first entry";
	// Evaluation goes depth first, so the deepest condition is recorded before Outer's own second
	// entry.
	EXPECT_EQ(Content.Calls[0].Object, Innermost);
	for (const FRecordedCall& Call : Content.Calls)
	{
		EXPECT_EQ(Call.ConsideringPlayer, Player);
		EXPECT_EQ(Call.NPCActor, Actor);
	}

	Content.Calls.clear();
	EXPECT_TRUE(Outer->IsConditionMet(nullptr, nullptr)) << "none is passed on as none";
	// Stops the test here if the list is empty, because the next lines index its first element.
	ASSERT_FALSE(Content.Calls.empty());
	EXPECT_EQ(Content.Calls[0].ConsideringPlayer, nullptr);
	EXPECT_EQ(Content.Calls[0].NPCActor, nullptr);
}

TEST_F(ConditionsTest, ContentOverridesDecideThroughTheEvent)
{
	UDialogueConditions* Plain = NewObject<UDialogueConditions>(GetTransientPackage(), Content.PlainCondition);
	EXPECT_TRUE(Plain->IsConditionMet(nullptr, nullptr)) << "a condition that overrides nothing is always met";
	EXPECT_TRUE(Plain->IsConditionMet(Player, Actor));

	UDialogueConditions* False = NewObject<UDialogueConditions>(GetTransientPackage(), Content.AlwaysFalseCondition);
	// Called directly, the internal test bypasses the content override, so it answers true for a
	// class whose event answers false.
	EXPECT_TRUE(False->IsConditionMet_Internal(Player, Actor)) << "its native test is the base's";
	UAndCondition* And = NewObject<UAndCondition>(GetTransientPackage());
	And->AndConditions = {False};
	EXPECT_FALSE(And->IsConditionMet(Player, Actor)) << "the And asks through the event, so the override answers";

	UAndCondition* WithoutParent = NewObject<UAndCondition>(GetTransientPackage(), Content.AndWithoutParent);
	// The false entry would fail an ordinary And, so the true answer below can only come from the
	// override.
	WithoutParent->AndConditions = {Content.NewCondition(WithoutParent, false)};
	EXPECT_TRUE(WithoutParent->IsConditionMet(Player, Actor));
	EXPECT_TRUE(Content.Calls.empty()) << "an override that does not call its parent consults no list";
}

TEST_F(ConditionsTest, EventsReachTheirOverrideAndPlainEventsDoNothing)
{
	UDialogueEvents* Event = Content.NewEvent(GetTransientPackage());
	Event->RecieveEventTriggered(Player, Actor);
	ASSERT_EQ(Content.Calls.size(), 1u);
	EXPECT_EQ(Content.Calls[0].Object, Event);
	EXPECT_EQ(Content.Calls[0].ConsideringPlayer, Player);
	EXPECT_EQ(Content.Calls[0].NPCActor, Actor);

	UDialogueEvents* Plain = NewObject<UDialogueEvents>(GetTransientPackage(), Content.PlainEvent);
	Plain->RecieveEventTriggered(Player, Actor);
	// The count is still the 1 from the first event, so the plain event recorded nothing.
	EXPECT_EQ(Content.Calls.size(), 1u);
}

TEST_F(ConditionsTest, InternalTestOfAndAndOrRunsThroughTheBasesNativeEntry)
{
	// Neither subclass registers a native function of its own, so the lookup below has to end at
	// the base class, and the And's behaviour is reached by virtual dispatch from there.
	EXPECT_EQ(UAndCondition::StaticClass()->NativeFunctionLookupTable.Num(), 0);
	EXPECT_EQ(UOrCondition::StaticClass()->NativeFunctionLookupTable.Num(), 0);

	UAndCondition* And = NewObject<UAndCondition>(GetTransientPackage());
	And->AndConditions = {Content.NewCondition(And, false)};
	UFunction* Internal = And->FindFunctionChecked(TEXT("IsConditionMet_Internal"));
	EXPECT_EQ(Internal->GetOwnerClass(), UDialogueConditions::StaticClass());

	// ProcessEvent receives this block as raw memory, so the members must match the function's
	// parameters in order and type. ReturnValue starts as true, so a false afterwards must have
	// been written by the call.
	struct
	{
		APlayerController* ConsideringPlayer = nullptr;
		AActor* NPCActor = nullptr;
		bool ReturnValue = true;
	} Parms;
	And->ProcessEvent(Internal, &Parms);
	EXPECT_FALSE(Parms.ReturnValue) << "the And's override ran, not the base's true";
}

TEST_F(ConditionsTest, AnEventCallAllocatesNothing)
{
	// Native defaults all the way down: an And of an empty And and an Or of an empty Or's negation.
	UAndCondition* And = NewObject<UAndCondition>(GetTransientPackage());
	// Both inner Ands are empty and therefore met, and the null is passed over, so the outer And
	// answers true without running content code.
	And->AndConditions = {NewObject<UAndCondition>(And), nullptr, NewObject<UAndCondition>(And)};
	UDialogueEvents* Event = NewObject<UDialogueEvents>(GetTransientPackage(), Content.PlainEvent);
	And->IsConditionMet(Player, Actor);

	// Counting starts at construction, so the objects and a first evaluation, with any one-time
	// work it does, have to come before this line.
	FScopedAllocationCounter Counter;
	const bool bMet = And->IsConditionMet(Player, Actor);
	Event->RecieveEventTriggered(Player, Actor);
	EXPECT_TRUE(bMet);
	EXPECT_EQ(Counter.HeapEvents(), 0u);
}

TEST_F(ConditionsTest, OnlyConcreteClassesHaveObjects)
{
	EXPECT_NE(NewObject<UAndCondition>(GetTransientPackage()), nullptr);
	EXPECT_NE(NewObject<UOrCondition>(GetTransientPackage()), nullptr);
	EXPECT_NE(Content.NewCondition(GetTransientPackage(), true), nullptr);
	EXPECT_NE(Content.NewEvent(GetTransientPackage()), nullptr);
	// An abstract class still has its default object; what dies below is creating a further
	// instance.
	EXPECT_NE(UDialogueConditions::StaticClass()->GetDefaultObject(), nullptr);
	// EXPECT_DEATH runs the statement in a child process and matches its error output against the
	// pattern, so the test itself carries on.
	EXPECT_DEATH(NewObject<UDialogueConditions>(GetTransientPackage()), "abstract");
	EXPECT_DEATH(NewObject<UDialogueEvents>(GetTransientPackage()), "abstract");
}
