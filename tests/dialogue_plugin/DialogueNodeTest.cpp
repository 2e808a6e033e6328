/*
 * Checks that a dialogue node behaves as a plain value when it is constructed, copied, moved,
 * assigned to itself, copied in runs through reflection and destroyed. The fixture supplies a
 * filled node, and results are compared with it member by member; allocation counts and storage
 * pointers show whether arrays were copied or taken over. Copies share the text data and the
 * referenced objects, while each has array storage of its own.
 */
#include "DialogueConditions.h"
#include "DialogueEvents.h"
#include "DialogueNode.h"
#include "DialogueTestContent.h"
#include "Sound/DialogueWave.h"
#include "Sound/SoundBase.h"
#include "UObject/GarbageCollection.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

namespace
{
	// The arrays are asked for null storage, which is stricter than having no elements: an array
	// that was emptied but kept its block would fail.
	void ExpectEmptyNode(const FDialogueNode& Node)
	{
		EXPECT_EQ(Node.id, -1);
		EXPECT_FALSE(Node.isPlayer);
		EXPECT_TRUE(Node.Text.IsEmpty());
		EXPECT_EQ(Node.Links.Num(), 0);
		EXPECT_EQ(Node.Links.GetData(), nullptr);
		EXPECT_EQ(Node.Events.GetData(), nullptr);
		EXPECT_EQ(Node.Conditions.GetData(), nullptr);
		EXPECT_EQ(Node.Coordinates, FVector2D(0.0f, 0.0f));
		EXPECT_EQ(Node.Sound, nullptr);
		EXPECT_EQ(Node.DialogueWave, nullptr);
	}

	class DialogueNodeTest : public testing::Test
	{
	protected:
		void SetUp() override
		{
			Full.id = 7;
			Full.isPlayer = true;
			Full.Text = FText::FromString(TEXT("Hello"));
			// The repeated 3 here and the nulls in the object arrays below must come through
			// copies unchanged, so no step may drop duplicates or empty entries.
			Full.Links = {3, 3, 9};
			Full.Coordinates = FVector2D(1.5f, -2.0f);
			Full.Events = {FDialogueTestContent::Get().NewEvent(GetTransientPackage()), nullptr};
			Full.Conditions = {nullptr, FDialogueTestContent::Get().NewCondition(GetTransientPackage(), true)};
			Full.Sound = NewObject<USoundBase>(GetTransientPackage());
			Full.DialogueWave = NewObject<UDialogueWave>(GetTransientPackage());
		}

		// Arrays are compared element by element, so separate blocks with equal contents pass.
		// Whether storage is shared or moved is checked by the tests themselves.
		void ExpectSameValues(const FDialogueNode& Copy, const FDialogueNode& Source)
		{
			EXPECT_EQ(Copy.id, Source.id);
			EXPECT_EQ(Copy.isPlayer, Source.isPlayer);
			EXPECT_TRUE(Copy.Text.IdenticalTo(Source.Text)) << "copies share the text data";
			EXPECT_EQ(Copy.Links, Source.Links);
			EXPECT_EQ(Copy.Coordinates, Source.Coordinates);
			EXPECT_EQ(Copy.Events, Source.Events) << "the same objects, nulls in place";
			EXPECT_EQ(Copy.Conditions, Source.Conditions);
			EXPECT_EQ(Copy.Sound, Source.Sound);
			EXPECT_EQ(Copy.DialogueWave, Source.DialogueWave);
		}

		FDialogueNode Full;
	};
}

TEST_F(DialogueNodeTest, NativeAndReflectedConstructionGiveTheEmptyNode)
{
	FScopedAllocationCounter Counter;
	const FDialogueNode Native;
	// Read directly after construction, before the checks below can add heap events of their own.
	EXPECT_EQ(Counter.HeapEvents(), 0u) << "the empty node allocates nothing";
	ExpectEmptyNode(Native);

	UScriptStruct* Struct = FDialogueNode::StaticStruct();
	// Raw storage runs no constructor or destructor, so InitializeStruct and DestroyStruct have to
	// be paired by hand.
	alignas(FDialogueNode) unsigned char Storage[sizeof(FDialogueNode)];
	// A non-zero pattern makes a member that InitializeStruct leaves unset visible, where zeroed
	// memory could pass for an empty value.
	FMemory::Memset(Storage, 0xCD, sizeof(Storage));
	Struct->InitializeStruct(Storage);
	const FDialogueNode& Reflected = *reinterpret_cast<FDialogueNode*>(Storage);
	ExpectEmptyNode(Reflected);
	EXPECT_TRUE(Struct->CompareScriptStruct(&Reflected, &Native, 0));
	Struct->DestroyStruct(Storage);

	FDialogueNode Stored;
	Stored.id = -1;
	EXPECT_TRUE(Struct->CompareScriptStruct(&Stored, &Native, 0)) << "a stored node with id -1 and nothing else is the empty node";
}

TEST_F(DialogueNodeTest, CopiesShareTextAndObjectsButOwnTheirArrays)
{
	FScopedAllocationCounter Counter;
	const FDialogueNode Copy(Full);
	// Links, Events and Conditions take one block each; the text and the two sound pointers take
	// none.
	EXPECT_EQ(Counter.Allocations(), 3u) << "one block per non-empty array";
	ExpectSameValues(Copy, Full);
	EXPECT_NE(Copy.Links.GetData(), Full.Links.GetData());
	EXPECT_EQ(Copy.Links.Max(), Copy.Links.Num()) << "exactly the source's count";

	FDialogueNode Assigned;
	Assigned = Full;
	ExpectSameValues(Assigned, Full);

	FScopedAllocationCounter EmptyCounter;
	// The id is 7 after the assignment above, so the source is the empty node and no array needs a
	// block.
	const FDialogueNode EmptyCopy(Assigned.id == 7 ? FDialogueNode() : Full);
	EXPECT_EQ(EmptyCounter.HeapEvents(), 0u);
	ExpectEmptyNode(EmptyCopy);
}

TEST_F(DialogueNodeTest, MovesTakeTheArraysAndKeepOrSwapTheTexts)
{
	// Taken first, because the move empties the arrays of Full and the later comparisons need the
	// original values. LinksStorage remembers the block so that it can be recognised in the new
	// owner.
	const FDialogueNode Before(Full);
	const int32* LinksStorage = Full.Links.GetData();
	FScopedAllocationCounter Counter;
	FDialogueNode Moved(MoveTemp(Full));
	EXPECT_EQ(Counter.HeapEvents(), 0u) << "a move allocates nothing";
	EXPECT_EQ(Moved.Links.GetData(), LinksStorage);
	ExpectSameValues(Moved, Before);
	EXPECT_EQ(Full.Links.Num(), 0);
	EXPECT_EQ(Full.Events.Num(), 0);
	EXPECT_EQ(Full.Conditions.Num(), 0);
	// Members other than the arrays keep their values in the moved-from node, so it must not be
	// mistaken for an empty one.
	EXPECT_EQ(Full.id, 7);
	EXPECT_TRUE(Full.Text.IdenticalTo(Before.Text)) << "the source keeps its text";
	EXPECT_TRUE(Full.isPlayer);
	EXPECT_EQ(Full.Sound, Before.Sound);

	FDialogueNode Target;
	// Target starts with a text and links of its own, which shows the difference: its text ends up
	// in Moved, but its links {1} do not, as Moved is left with none.
	Target.Text = FText::FromString(TEXT("Other"));
	Target.Links = {1};
	const FText TargetText = Target.Text;
	Target = MoveTemp(Moved);
	ExpectSameValues(Target, Before);
	EXPECT_TRUE(Moved.Text.IdenticalTo(TargetText)) << "move assignment exchanges the texts";
	EXPECT_EQ(Moved.Links.Num(), 0);
}

TEST_F(DialogueNodeTest, SelfAssignmentLeavesTheNodeAsItWas)
{
	const FDialogueNode Before(Full);
	// Alias names Full itself, so both assignments have the same node on each side. An assignment
	// that emptied its target first would lose the arrays.
	FDialogueNode& Alias = Full;
	Full = Alias;
	ExpectSameValues(Full, Before);
	Full = MoveTemp(Alias);
	ExpectSameValues(Full, Before);
}

TEST_F(DialogueNodeTest, ReflectionCopiesRunsOfNodes)
{
	ICppStructOps* Ops = FDialogueNode::StaticStruct()->GetCppStructOps();
	FDialogueNode Dest[2];
	const FDialogueNode Source[2] = {Full, FDialogueNode()};
	EXPECT_TRUE(Ops->Copy(Dest, Source, 0)) << "a run of zero nodes is still handled";
	ExpectEmptyNode(Dest[0]);
	EXPECT_TRUE(Ops->Copy(Dest, Source, 2));
	ExpectSameValues(Dest[0], Full);
	ExpectEmptyNode(Dest[1]);
	bool bIdentical = true;
	// A false return means that no comparison was made, so bIdentical carries no verdict and is
	// not looked at.
	EXPECT_FALSE(Ops->Identical(&Dest[0], &Source[0], 0, bIdentical)) << "comparison is left to the members";
}

TEST_F(DialogueNodeTest, DestroyingNodesLeavesTheirObjectsAlive)
{
	UDialogueEvents* Event = Full.Events[0];
	USoundBase* Sound = Full.Sound;
	Event->AddToRoot();
	Sound->AddToRoot();
	{
		// The nodes in the array and the local copy all end with this scope. They refer to the
		// same objects as Full, and destroying them releases their arrays but not the objects
		// listed there.
		TArray<FDialogueNode> Nodes = {Full, Full};
		const FDialogueNode Copy(Full);
	}
	EXPECT_TRUE(Event->IsValidLowLevel());
	EXPECT_TRUE(Sound->IsValidLowLevel());
	EXPECT_FALSE(Event->IsPendingKill());
	Event->RemoveFromRoot();
	Sound->RemoveFromRoot();
}
