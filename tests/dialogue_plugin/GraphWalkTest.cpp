/*
 * Checks how a dialogue asset finds its first node, the nodes that follow a given node, and a node
 * by id. MakeDialogue turns short tables of ids and links into an asset and stamps each node with
 * its place in the table. The tests compare those places rather than ids, because several nodes
 * may share an id and the first stored one has to win. The last tests check that results are
 * copies and that lookups do not copy the nodes they pass over.
 */
#include "Dialogue.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
	struct FStoredNode
	{
		int32 Id;
		std::vector<int32> Links;
	};

	UDialogue* MakeDialogue(const std::vector<FStoredNode>& Nodes)
	{
		UDialogue* Dialogue = NewObject<UDialogue>(GetTransientPackage());
		for (int32 Position = 0; Position < int32(Nodes.size()); ++Position)
		{
			FDialogueNode Node;
			Node.id = Nodes[Position].Id;
			// The place is kept in a field that lookups carry along in the copy, so PositionOf can
			// tell two nodes with the same id apart.
			Node.Coordinates = FVector2D(float(Position), 0.0f);
			for (int32 Link : Nodes[Position].Links)
			{
				Node.Links.Add(Link);
			}
			Dialogue->Data.Add(Node);
		}
		return Dialogue;
	}

	/** Nodes are told apart by the position they were stored at, kept in Coordinates.X; -1 for the empty node. */
	int32 PositionOf(const FDialogueNode& Node)
	{
		// All three tests are needed to recognise the empty node, since a stored node may also
		// have id -1 or sit at place 0. A node with id -1 and no links at place 0 would still read
		// as empty, so the tables must not store one there.
		return Node.id == -1 && Node.Links.Num() == 0 && Node.Coordinates.X == 0.0f ? -1 : int32(Node.Coordinates.X);
	}

	FDialogueNode NodeWithLinks(std::vector<int32> Links)
	{
		FDialogueNode Node;
		// No table stores id 42, so a link to 42 yields the empty node even when the node passed
		// in has that id itself: links are looked up in the stored data only.
		Node.id = 42;
		for (int32 Link : Links)
		{
			Node.Links.Add(Link);
		}
		return Node;
	}

	std::vector<int32> Positions(const TArray<FDialogueNode>& Nodes)
	{
		std::vector<int32> Result;
		for (const FDialogueNode& Node : Nodes)
		{
			Result.push_back(PositionOf(Node));
		}
		return Result;
	}
}

TEST(GraphWalk, FirstNodeFollowsTheEntryNodesFirstLinkOnly)
{
	struct FCase
	{
		const char* Description;
		std::vector<FStoredNode> Data;
		int32 ExpectedPosition;
	};
	// The entry node is the one with id 0, wherever it is stored. In the case with duplicate entry
	// nodes, the node at place 0 links to id 1, which is stored at place 2; the second entry's
	// link to id 2 would have given 3.
	const FCase Cases[] = {
		{"empty data", {}, -1},
		{"no entry node", {{1, {2}}, {2, {}}}, -1},
		{"entry without links", {{5, {}}, {0, {}}}, -1},
		{"only the first link counts", {{0, {4, 2}}, {2, {}}}, -1},
		{"the first link names a node", {{0, {2, 4}}, {4, {}}, {2, {}}}, 2},
		{"a first link of 0 gives the entry node itself", {{3, {}}, {0, {0, 3}}}, 1},
		{"duplicate entry nodes: the first one counts", {{0, {1}}, {0, {2}}, {1, {}}, {2, {}}}, 2},
		{"duplicate targets: the first stored one", {{0, {7}}, {3, {}}, {7, {}}, {9, {}}, {6, {}}, {7, {}}}, 2},
		{"a link to -1 with no such node", {{0, {-1}}}, -1},
		{"a link to -1 finds a node stored with -1", {{0, {-1}}, {-1, {}}}, 1},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Description);
		UDialogue* Dialogue = MakeDialogue(Case.Data);
		const FDialogueNode First = Dialogue->GetFirstNode();
		if (Case.ExpectedPosition < 0)
		{
			EXPECT_EQ(First.id, -1);
			EXPECT_EQ(First.Links.Num(), 0);
		}
		else
		{
			EXPECT_EQ(PositionOf(First), Case.ExpectedPosition);
		}
	}
}

TEST(GraphWalk, NextNodesAnswerEachLinkInOrder)
{
	// Ids by place: 7 at 0 and 3, 0 at 1, 3 at 2 and 5, -1 at 4. Links {3, 3, 9} therefore give
	// places 2, 2 and -1: repeats are kept and a missing id still fills its slot.
	UDialogue* Dialogue = MakeDialogue({{7, {}}, {0, {1}}, {3, {0}}, {7, {}}, {-1, {}}, {3, {}}});
	struct FCase
	{
		const char* Description;
		std::vector<int32> Links;
		std::vector<int32> ExpectedPositions;
	};
	const FCase Cases[] = {
		{"no links", {}, {}},
		{"repeated and missing ids", {3, 3, 9}, {2, 2, -1}},
		{"a link to 0 gives the entry node", {0}, {1}},
		{"the first node stored with an id", {7}, {0}},
		{"a link to -1 finds the stored -1", {-1}, {4}},
		{"a link back to the node itself resolves one step", {42, 3}, {-1, 2}},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Description);
		const FDialogueNode Node = NodeWithLinks(Case.Links);
		const TArray<FDialogueNode> Next = Dialogue->GetNextNodes(Node);
		EXPECT_EQ(Positions(Next), Case.ExpectedPositions);
	}
	EXPECT_EQ(Dialogue->GetNextNodes(FDialogueNode()).Num(), 0) << "the empty node has no links";
	EXPECT_EQ(MakeDialogue({})->GetNextNodes(NodeWithLinks({1, 2})).Num(), 2) << "empty data: one empty node per link";
}

TEST(GraphWalk, FindNodeByIdReportsThePositionOfTheFirstMatch)
{
	UDialogue* Dialogue = MakeDialogue({{1, {}}, {2, {}}, {7, {}}, {0, {}}, {4, {}}, {7, {}}});
	// Starts at a value no lookup here returns, so an index left unwritten would show.
	int32 Index = 99;
	EXPECT_EQ(PositionOf(Dialogue->FindNodeById(7, Index)), 2);
	EXPECT_EQ(Index, 2);
	EXPECT_EQ(PositionOf(Dialogue->FindNodeById(0, Index)), 3);
	EXPECT_EQ(Index, 3);
	EXPECT_EQ(Dialogue->FindNodeById(5, Index).id, -1);
	EXPECT_EQ(Index, -1);
	EXPECT_EQ(MakeDialogue({})->FindNodeById(0, Index).id, -1);
	EXPECT_EQ(Index, -1);
}

TEST(GraphWalk, ReturnedNodesAreCopiesAndTheNodePassedInIsUnchanged)
{
	UDialogue* Dialogue = MakeDialogue({{0, {1}}, {1, {0}}});
	FDialogueNode First = Dialogue->GetFirstNode();
	First.id = 100;
	First.Links.Add(5);
	// First now links to 1 and 5, so Next holds a copy of the node with id 1 and then an empty
	// node. Clearing the copy's links must leave the stored node's single link alone.
	TArray<FDialogueNode> Next = Dialogue->GetNextNodes(First);
	Next[0].Links.Empty();
	Next.Empty();
	EXPECT_EQ(Dialogue->Data[1].id, 1);
	EXPECT_EQ(Dialogue->Data[1].Links.Num(), 1);
	EXPECT_EQ(Dialogue->Data[0].Links.Num(), 1);

	const FDialogueNode Passed = NodeWithLinks({0, 1});
	const FDialogueNode Before(Passed);
	Dialogue->GetNextNodes(Passed);
	EXPECT_EQ(Passed.Links, Before.Links);
	EXPECT_EQ(Passed.id, Before.id);

	// The entry node now links to itself, so the first node changes from id 1 to id 0.
	Dialogue->Data[0].Links[0] = 0;
	EXPECT_EQ(Dialogue->GetFirstNode().id, 0) << "nothing is cached: a change to the data shows at the next call";
}

TEST(GraphWalk, LookupsCopyOnlyTheNodesReturned)
{
	UDialogue* Dialogue = MakeDialogue({{5, {1, 2, 3}}, {6, {1, 2, 3}}, {0, {9}}, {9, {}}});
	// Counting has to start after MakeDialogue, whose own arrays allocate. The two nodes ahead of
	// the entry node have links on purpose: copying either while searching would add an
	// allocation.
	FScopedAllocationCounter Counter;
	const FDialogueNode First = Dialogue->GetFirstNode();
	// The entry node's links and nothing of the nodes passed over; the result has no links.
	EXPECT_EQ(Counter.Allocations(), 1u);
	EXPECT_EQ(First.id, 9);
}
