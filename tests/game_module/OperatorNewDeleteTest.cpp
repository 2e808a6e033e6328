/*
 * Checks that the global operator new and delete forms reach the engine's allocator, by counting
 * heap events around each call. Tables of function pointers let one loop cover the plain, array,
 * sized and nothrow forms, first with real blocks and then with null. Further tests cover ordinary
 * new and delete expressions and a request too large to satisfy.
 */
#include "CoreMinimal.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

namespace
{
	// Both pointers take the size so that one signature fits every form; releases without a size
	// parameter ignore it.
	struct FFormCase
	{
		const char* What;
		void* (*Allocate)(std::size_t);
		void (*Release)(void*, std::size_t);
	};

	// The last row mixes forms on purpose: a block from nothrow new is normally released by plain
	// delete, because the nothrow delete is called only when a constructor throws.
	const FFormCase FormCases[] = {
		{"new / delete", [](std::size_t Size) { return ::operator new(Size); }, [](void* Ptr, std::size_t) { ::operator delete(Ptr); }},
		{"new / sized delete", [](std::size_t Size) { return ::operator new(Size); }, [](void* Ptr, std::size_t Size) { ::operator delete(Ptr, Size); }},
		{"new[] / delete[]", [](std::size_t Size) { return ::operator new[](Size); }, [](void* Ptr, std::size_t) { ::operator delete[](Ptr); }},
		{"new[] / sized delete[]", [](std::size_t Size) { return ::operator new[](Size); }, [](void* Ptr, std::size_t Size) { ::operator delete[](Ptr, Size); }},
		{"nothrow new / nothrow delete", [](std::size_t Size) { return ::operator new(Size, std::nothrow); }, [](void* Ptr, std::size_t) { ::operator delete(Ptr, std::nothrow); }},
		{"nothrow new[] / nothrow delete[]", [](std::size_t Size) { return ::operator new[](Size, std::nothrow); }, [](void* Ptr, std::size_t) { ::operator delete[](Ptr, std::nothrow); }},
		{"nothrow new / delete", [](std::size_t Size) { return ::operator new(Size, std::nothrow); }, [](void* Ptr, std::size_t) { ::operator delete(Ptr); }},
	};

	struct FReleaseCase
	{
		const char* What;
		void (*Release)(void*);
	};

	// Stores that the optimiser must keep, so that it cannot elide a new-expression paired with its delete.
	void* volatile GEscaped = nullptr;

	const FReleaseCase NullReleaseCases[] = {
		{"delete", [](void* Ptr) { ::operator delete(Ptr); }},
		{"sized delete", [](void* Ptr) { ::operator delete(Ptr, 16); }},
		{"delete[]", [](void* Ptr) { ::operator delete[](Ptr); }},
		{"sized delete[]", [](void* Ptr) { ::operator delete[](Ptr, 16); }},
		{"nothrow delete", [](void* Ptr) { ::operator delete(Ptr, std::nothrow); }},
		{"nothrow delete[]", [](void* Ptr) { ::operator delete[](Ptr, std::nothrow); }},
	};
}

TEST(OperatorNewDeleteTest, EveryFormGoesThroughFMemory)
{
	for (const FFormCase& Case : FormCases)
	{
		// Zero is included because operator new must return a non-null pointer even for an empty
		// request, and that must still count as one allocation and one free.
		for (std::size_t Size : {std::size_t(0), std::size_t(1), std::size_t(48), std::size_t(5000)})
		{
			SCOPED_TRACE(::testing::Message() << Case.What << ", " << Size << " bytes");
			FScopedAllocationCounter Counter;
			void* const Block = Case.Allocate(Size);
			// The counters are copied into locals before any check, since the test macros may
			// themselves allocate and would distort the later counts.
			const uint64 AllocationsAfterNew = Counter.Allocations();
			const uint64 FreesAfterNew = Counter.Frees();
			ASSERT_NE(Block, nullptr);
			FMemory::Memset(Block, 0xAB, Size);
			Case.Release(Block, Size);
			const uint64 Allocations = Counter.Allocations();
			const uint64 Frees = Counter.Frees();
			const uint64 Reallocations = Counter.Reallocations();

			EXPECT_EQ(AllocationsAfterNew, 1u);
			EXPECT_EQ(FreesAfterNew, 0u);
			EXPECT_EQ(Allocations, 1u);
			EXPECT_EQ(Frees, 1u);
			EXPECT_EQ(Reallocations, 0u);
			// The block has been released by now, so its address is used only as a number. It must
			// be a multiple of 16 at all four sizes, even for a single byte.
			EXPECT_EQ(reinterpret_cast<UPTRINT>(Block) % 16, 0u);
		}
	}
}

TEST(OperatorNewDeleteTest, DeletingNullCountsNothing)
{
	for (const FReleaseCase& Case : NullReleaseCases)
	{
		SCOPED_TRACE(Case.What);
		FScopedAllocationCounter Counter;
		Case.Release(nullptr);
		const uint64 HeapEvents = Counter.HeapEvents();
		EXPECT_EQ(HeapEvents, 0u);
	}
}

TEST(OperatorNewDeleteTest, ExpressionsUseTheReplacements)
{
	FScopedAllocationCounter Counter;
	int32* const Single = new int32(7);
	FString* const Strings = new FString[3];
	GEscaped = Single;
	GEscaped = Strings;
	Strings[1] = TEXT("Zusk");
	// Worked out before the deletes, while the objects still exist, and with Strcmp, so that no
	// temporary string adds to the count.
	const bool bValues = *Single == 7 && FCString::Strcmp(*Strings[1], TEXT("Zusk")) == 0 && Strings[0].IsEmpty();
	delete Single;
	// Runs the three string destructors first, which frees the characters of the second string,
	// then frees the array. With the int, that makes three frees.
	delete[] Strings;
	const uint64 Allocations = Counter.Allocations();
	const uint64 Frees = Counter.Frees();

	EXPECT_TRUE(bValues);
	// The int, the array and the one string's characters.
	EXPECT_EQ(Allocations, 3u);
	EXPECT_EQ(Frees, 3u);
}

TEST(OperatorNewDeleteDeathTest, FailedAllocationNeverReturnsNull)
{
	// A plain operator new throws or stops the process; only returning null ends this statement normally.
	EXPECT_DEATH(
		{
			try
			{
				GEscaped = ::operator new(SIZE_MAX / 2);
			}
			catch (const std::bad_alloc&)
			{
				// Turns a thrown exception into an abort, so that throwing and stopping inside the
				// allocator both count as a death.
				std::abort();
			}
			if (GEscaped == nullptr)
			{
				// Exit code 0 does not count as a death, so a null result makes the test fail.
				std::exit(0);
			}
			std::abort();
		},
		"");
}
