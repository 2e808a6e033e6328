/*
 * Checks the alignment of FMemory's blocks, the survival of their contents through Realloc, and
 * what FScopedAllocationCounter counts. Fill and HoldsFill write and verify bytes that depend on
 * their position, so lost or shifted contents show. The counter tests compare running totals per
 * thread.
 */
#include "CoreMinimal.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace
{
	// Alignment must be a power of two: 32 - 1 masks the low five bits, which are zero in a
	// multiple of 32.
	bool IsAligned(const void* Pointer, uint32 Alignment)
	{
		return (reinterpret_cast<UPTRINT>(Pointer) & (Alignment - 1)) == 0;
	}

	void Fill(void* Block, SIZE_T Count)
	{
		uint8* Bytes = static_cast<uint8*>(Block);
		for (SIZE_T Index = 0; Index < Count; ++Index)
		{
			// The cast keeps the low eight bits: index 36 gives 253, and index 37 wraps from 260
			// to 4.
			Bytes[Index] = uint8(Index * 7 + 1);
		}
	}

	bool HoldsFill(const void* Block, SIZE_T Count)
	{
		const uint8* Bytes = static_cast<const uint8*>(Block);
		for (SIZE_T Index = 0; Index < Count; ++Index)
		{
			if (Bytes[Index] != uint8(Index * 7 + 1))
			{
				return false;
			}
		}
		return true;
	}

	struct FAlignmentCase
	{
		uint32 Requested;
		uint32 Expected;
	};
	// Requests below 16 are expected to be raised to 16; larger ones are kept as asked.
	const FAlignmentCase AlignmentCases[] = {{0, 16}, {8, 16}, {16, 16}, {32, 32}, {64, 64}, {256, 256}};
}

TEST(MemoryTest, MallocAlignment)
{
	for (const FAlignmentCase& Case : AlignmentCases)
	{
		for (SIZE_T Size : {SIZE_T(0), SIZE_T(1), SIZE_T(24), SIZE_T(1000)})
		{
			SCOPED_TRACE(::testing::Message() << "alignment " << Case.Requested << ", size " << Size);
			void* const Block = FMemory::Malloc(Size, Case.Requested);
			// A size of zero must also give a block.
			ASSERT_NE(Block, nullptr);
			EXPECT_TRUE(IsAligned(Block, Case.Expected));
			Fill(Block, Size);
			FMemory::Free(Block);
		}
	}
	EXPECT_TRUE(FMemory::IsAllocatorCreated());
	EXPECT_NE(GMalloc, nullptr);
}

TEST(MemoryTest, ReallocKeepsContentsAndAlignment)
{
	for (const FAlignmentCase& Case : AlignmentCases)
	{
		SCOPED_TRACE(::testing::Message() << "alignment " << Case.Requested);
		void* Block = FMemory::Malloc(40, Case.Requested);
		Fill(Block, 40);

		Block = FMemory::Realloc(Block, 100000, Case.Requested);
		ASSERT_NE(Block, nullptr);
		EXPECT_TRUE(IsAligned(Block, Case.Expected));
		// Only the first 40 bytes were written before the block grew, so the rest is not compared.
		EXPECT_TRUE(HoldsFill(Block, 40));

		Fill(Block, 100000);
		Block = FMemory::Realloc(Block, 8, Case.Requested);
		ASSERT_NE(Block, nullptr);
		EXPECT_TRUE(IsAligned(Block, Case.Expected));
		// Shrinking must keep the 8 bytes that still fit.
		EXPECT_TRUE(HoldsFill(Block, 8));
		FMemory::Free(Block);
	}
}

TEST(MemoryTest, CountersSeeEachKindOfEvent)
{
	struct FEvents
	{
		uint64 Allocations;
		uint64 Reallocations;
		uint64 Frees;
	};
	auto Read = [](const FScopedAllocationCounter& Counter) { return FEvents{Counter.Allocations(), Counter.Reallocations(), Counter.Frees()}; };

	FScopedAllocationCounter Counter;
	void* Block = FMemory::Malloc(16);
	const FEvents AfterMalloc = Read(Counter);
	Block = FMemory::Realloc(Block, 64);
	const FEvents AfterRealloc = Read(Counter);
	FMemory::Free(Block);
	const FEvents AfterFree = Read(Counter);
	// Realloc of null counts as an allocation; Realloc to zero counts as a free and returns null.
	Block = FMemory::Realloc(nullptr, 32);
	const FEvents AfterReallocFromNull = Read(Counter);
	Block = FMemory::Realloc(Block, 0);
	const FEvents AfterReallocToZero = Read(Counter);
	FMemory::Free(nullptr);
	const FEvents AfterFreeNull = Read(Counter);

	EXPECT_EQ(Block, nullptr);
	// Running totals of allocations, reallocations and frees after each call above. The last two
	// rows are equal because freeing null counts nothing.
	const FEvents Expected[] = {{1, 0, 0}, {1, 1, 0}, {1, 1, 1}, {2, 1, 1}, {2, 1, 2}, {2, 1, 2}};
	const FEvents Actual[] = {AfterMalloc, AfterRealloc, AfterFree, AfterReallocFromNull, AfterReallocToZero, AfterFreeNull};
	for (int32 Step = 0; Step < int32(UE_ARRAY_COUNT(Expected)); ++Step)
	{
		SCOPED_TRACE(::testing::Message() << "step " << Step);
		EXPECT_EQ(Actual[Step].Allocations, Expected[Step].Allocations);
		EXPECT_EQ(Actual[Step].Reallocations, Expected[Step].Reallocations);
		EXPECT_EQ(Actual[Step].Frees, Expected[Step].Frees);
	}
}

TEST(MemoryTest, CountersBelongToTheCallingThread)
{
	std::atomic<int32> Stage{0};
	uint64 WorkerEvents = 0;
	std::thread Worker([&Stage, &WorkerEvents]()
	{
		// The worker waits until the main thread's counter exists, so all its heap calls fall
		// within that counter's lifetime.
		while (Stage.load() != 1)
		{
			std::this_thread::yield();
		}
		FScopedAllocationCounter Counter;
		for (int32 Index = 0; Index < 10; ++Index)
		{
			void* Block = FMemory::Malloc(128);
			Block = FMemory::Realloc(Block, 256);
			FMemory::Free(Block);
		}
		WorkerEvents = Counter.HeapEvents();
		Stage.store(2);
	});

	// Counting starts once the thread exists, so its own creation is not in the count.
	FScopedAllocationCounter Counter;
	Stage.store(1);
	while (Stage.load() != 2)
	{
		std::this_thread::yield();
	}
	// Read before join, so nothing that join does enters the count.
	const uint64 MainEvents = Counter.HeapEvents();
	Worker.join();

	// Ten rounds of one Malloc, one Realloc and one Free make 30.
	EXPECT_EQ(WorkerEvents, 30u);
	EXPECT_EQ(MainEvents, 0u);
}
