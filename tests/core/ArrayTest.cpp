/*
 * Checks TArray's storage and element lifetimes: when it allocates, what copies and moves do with
 * the buffer, and whether non-trivial elements are destroyed exactly once. MakeSequence and
 * ExpectSequence write and verify the same pattern, so lost or shifted elements show. The
 * allocation tests place an FScopedAllocationCounter around the operation under test, while the
 * lifetime test counts live FTracked instances.
 */
#include "CoreMinimal.h"

#include <gtest/gtest.h>

#include <set>

namespace
{
	TArray<int32> MakeSequence(int32 Count)
	{
		TArray<int32> Result;
		for (int32 Index = 0; Index < Count; ++Index)
		{
			Result.Add(Index * 10);
		}
		return Result;
	}

	// A failed ASSERT leaves only this helper; the calling test goes on.
	void ExpectSequence(const TArray<int32>& Array, int32 Count)
	{
		ASSERT_EQ(Array.Num(), Count);
		for (int32 Index = 0; Index < Count; ++Index)
		{
			ASSERT_EQ(Array[Index], Index * 10) << "at " << Index;
		}
	}

	// Records which instances are alive by identity, which survives bitwise relocation inside the array.
	struct FTracked
	{
		static std::set<int32>& Live()
		{
			static std::set<int32> Ids;
			return Ids;
		}
		static inline int32 NextId = 0;
		// Counts destructor calls for an Id that is not alive, such as a second destruction of the
		// same instance.
		static inline int32 BadDestructions = 0;

		explicit FTracked(const TCHAR* InValue)
			: Value(InValue)
			, Id(NextId++)
		{
			Live().insert(Id);
		}

		// A copy takes an Id of its own, so it counts as a further live instance.
		FTracked(const FTracked& Other)
			: Value(Other.Value)
			, Id(NextId++)
		{
			Live().insert(Id);
		}

		// Assignment changes the value alone: the target stays the same instance and keeps its Id.
		FTracked& operator=(const FTracked& Other)
		{
			Value = Other.Value;
			return *this;
		}

		~FTracked()
		{
			if (Live().erase(Id) != 1)
			{
				++BadDestructions;
			}
		}

		FString Value;
		int32 Id;
	};
}

TEST(ArrayTest, EmptyArrayOwnsNoStorage)
{
	const TArray<int32> Empty;
	EXPECT_EQ(Empty.GetData(), nullptr);
	EXPECT_EQ(Empty.Max(), 0);
	EXPECT_EQ(Empty.Num(), 0);

	TArray<int32> Emptied = MakeSequence(7);
	Emptied.Empty();
	EXPECT_EQ(Emptied.GetData(), nullptr);
	EXPECT_EQ(Emptied.Max(), 0);
}

TEST(ArrayTest, CopyAllocatesExactlyTheSourceCountOnce)
{
	const TArray<int32> Source = MakeSequence(10);
	ASSERT_GT(Source.Max(), Source.Num()) << "the source should carry slack for this test to mean anything";

	FScopedAllocationCounter Counter;
	const TArray<int32> Copy(Source);
	// Read before the expectations run, so nothing they allocate can enter the counts.
	const uint64 Allocations = Counter.Allocations();
	const uint64 Reallocations = Counter.Reallocations();

	EXPECT_EQ(Allocations, 1u);
	EXPECT_EQ(Reallocations, 0u);
	EXPECT_EQ(Copy.Max(), Source.Num());
	EXPECT_NE(Copy.GetData(), Source.GetData());
	ExpectSequence(Copy, 10);
}

TEST(ArrayTest, CopyOfEmptyAllocatesNothing)
{
	const TArray<int32> Source;
	FScopedAllocationCounter Counter;
	{
		const TArray<int32> Copy(Source);
		TArray<int32> Assigned;
		Assigned = Source;
		EXPECT_EQ(Copy.GetData(), nullptr);
		EXPECT_EQ(Assigned.GetData(), nullptr);
	}
	// Read after both arrays are destroyed, so their destructors are covered as well.
	EXPECT_EQ(Counter.HeapEvents(), 0u);
}

TEST(ArrayTest, MoveConstructionTakesTheStorage)
{
	TArray<int32> Source = MakeSequence(10);
	const int32* const SourceData = Source.GetData();
	const int32 SourceMax = Source.Max();

	FScopedAllocationCounter Counter;
	const TArray<int32> Moved(MoveTemp(Source));
	const uint64 HeapEvents = Counter.HeapEvents();

	EXPECT_EQ(HeapEvents, 0u);
	EXPECT_EQ(Moved.GetData(), SourceData);
	EXPECT_EQ(Moved.Max(), SourceMax);
	ExpectSequence(Moved, 10);
	// The source must give up its pointer, or both arrays would free the same buffer.
	EXPECT_EQ(Source.GetData(), nullptr);
	EXPECT_EQ(Source.Num(), 0);
	EXPECT_EQ(Source.Max(), 0);
}

TEST(ArrayTest, MoveAssignmentReleasesTargetAndTakesSource)
{
	TArray<int32> Target = MakeSequence(5);
	TArray<int32> Source = MakeSequence(10);
	const int32* const SourceData = Source.GetData();

	FScopedAllocationCounter Counter;
	Target = MoveTemp(Source);
	const uint64 Allocations = Counter.Allocations() + Counter.Reallocations();
	const uint64 Frees = Counter.Frees();

	EXPECT_EQ(Allocations, 0u);
	// The one free is Target's old five-element buffer.
	EXPECT_EQ(Frees, 1u);
	EXPECT_EQ(Target.GetData(), SourceData);
	ExpectSequence(Target, 10);
	EXPECT_EQ(Source.GetData(), nullptr);
	EXPECT_EQ(Source.Num(), 0);
	EXPECT_EQ(Source.Max(), 0);
}

TEST(ArrayTest, CopyAssignmentResizesToExactlyTheSourceCount)
{
	struct FCase
	{
		int32 TargetNum;
		int32 SourceNum;
	};
	// The pairs cover shrinking, growing, filling an empty target, emptying a filled one and equal
	// counts.
	const FCase Cases[] = {{10, 3}, {3, 10}, {0, 6}, {6, 0}, {6, 6}};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(::testing::Message() << Case.TargetNum << " <- " << Case.SourceNum);
		TArray<int32> Target = MakeSequence(Case.TargetNum);
		for (int32& Value : Target)
		{
			// -1 occurs in no sequence, so an element that the assignment misses cannot pass for a
			// copied one.
			Value = -1;
		}
		const TArray<int32> Source = MakeSequence(Case.SourceNum);
		Target = Source;
		EXPECT_EQ(Target.Max(), Case.SourceNum);
		ExpectSequence(Target, Case.SourceNum);
		if (Case.SourceNum == 0)
		{
			EXPECT_EQ(Target.GetData(), nullptr);
		}
	}
}

TEST(ArrayTest, GrowsGeometrically)
{
	constexpr int32 Count = 10000;
	TArray<int32> Array;
	FScopedAllocationCounter Counter;
	for (int32 Index = 0; Index < Count; ++Index)
	{
		Array.Add(Index * 10);
	}
	const uint64 HeapEvents = Counter.Allocations() + Counter.Reallocations();

	// Doubling from one element would reach 16384 in 15 heap events, while growing by a fixed 16
	// elements would take 625.
	EXPECT_LE(HeapEvents, 40u);
	EXPECT_GE(Array.Max(), Count);
	ExpectSequence(Array, Count);

	TArray<int32> Reserved;
	Reserved.Reserve(Count);
	FScopedAllocationCounter ReservedCounter;
	for (int32 Index = 0; Index < Count; ++Index)
	{
		Reserved.Add(Index);
	}
	EXPECT_EQ(ReservedCounter.HeapEvents(), 0u);
}

TEST(ArrayTest, NonTrivialElementsAreCopiedAndDestroyedOnce)
{
	// These counters are static, so they are reset in case the test runs more than once in a
	// process.
	FTracked::Live().clear();
	FTracked::BadDestructions = 0;
	{
		TArray<FTracked> Source;
		Source.Emplace(TEXT("a"));
		Source.Emplace(TEXT("b"));
		Source.Emplace(TEXT("c"));
		{
			TArray<FTracked> Copy(Source);
			ASSERT_EQ(Copy.Num(), 3);
			EXPECT_EQ(FTracked::Live().size(), 6u);
			Copy[0].Value = TEXT("changed");
			EXPECT_TRUE(Source[0].Value.Equals(TEXT("a")));
			EXPECT_NE(Copy[1].Id, Source[1].Id);
			EXPECT_TRUE(Copy[2].Value.Equals(TEXT("c")));

			TArray<FTracked> Assigned;
			for (int32 Index = 0; Index < 5; ++Index)
			{
				Assigned.Emplace(TEXT("old"));
			}
			Assigned = Source;
			// Source, Copy and Assigned hold three each; the five old elements no longer count.
			EXPECT_EQ(FTracked::Live().size(), 9u);
			EXPECT_TRUE(Assigned[1].Value.Equals(TEXT("b")));

			Assigned.RemoveAt(0);
			EXPECT_EQ(FTracked::Live().size(), 8u);
			EXPECT_TRUE(Assigned[0].Value.Equals(TEXT("b")));

			TArray<FTracked> Moved(MoveTemp(Assigned));
			Moved = MoveTemp(Copy);
			// Moving Assigned's two elements creates no instance. Assigning Copy over them
			// destroys those two, so 8 - 2 = 6 remain: three in Source and three in Moved.
			EXPECT_EQ(FTracked::Live().size(), 6u);
			EXPECT_TRUE(Moved[0].Value.Equals(TEXT("changed")));
		}
		EXPECT_EQ(FTracked::Live().size(), 3u);

		// Growing relocates the strings; their characters must come along intact.
		for (int32 Index = 0; Index < 100; ++Index)
		{
			Source.Emplace(*FString::Printf(TEXT("item %d"), Index));
		}
		for (int32 Index = 0; Index < 100; ++Index)
		{
			// The first three elements are still a, b and c, so item 0 sits at index 3.
			ASSERT_TRUE(Source[Index + 3].Value.Equals(*FString::Printf(TEXT("item %d"), Index)));
		}
		EXPECT_EQ(FTracked::Live().size(), 103u);
	}
	// Checked outside the block, once Source itself has been destroyed.
	EXPECT_TRUE(FTracked::Live().empty());
	EXPECT_EQ(FTracked::BadDestructions, 0);
}
