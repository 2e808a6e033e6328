/*
 * Checks how names compare and how the process-wide name table keeps them. One table of pairs is
 * run through FCString::Stricmp, FString's == and FName, which ties the three to a single rule.
 * The other tests look at the stored spelling, at lookups that must not add, at the none name and
 * at adds from several threads. Entries stay in the table after a test, so spellings that must be
 * new are used in one test only.
 */
#include "CoreMinimal.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace
{
	// Subtracts two truth values: 5 gives 1 - 0 = 1, -5 gives 0 - 1 = -1, and 0 gives 0. The tests
	// can then ignore how large a comparison result is.
	int32 Sign(int32 Value)
	{
		return (Value > 0) - (Value < 0);
	}

	// The comparison rule shared by FName, FString's == and FCString::Stricmp: only A-Z fold, to lower case.
	struct FComparisonCase
	{
		const TCHAR* A;
		const TCHAR* B;
		int32 ExpectedSign;
	};

	// The pairs '@' and '`', '[' and '{', '^' and '~' differ only in bit 0x20, just as 'A' and 'a'
	// do. A fold that sets this bit without checking for a letter would wrongly make them equal.
	const FComparisonCase ComparisonCases[] = {
		{TEXT("Gold"), TEXT("GOLD"), 0},
		{TEXT("Gold"), TEXT("gold"), 0},
		{TEXT("gOLD"), TEXT("Gold"), 0},
		{TEXT("Gold"), TEXT("Golf"), -1},
		{TEXT("Gol"), TEXT("GOLD"), -1},
		{TEXT("GOLDEN"), TEXT("gold"), 1},
		{u"\u00C4", u"\u00E4", -1},
		{u"\u0100", u"\u0101", -1},
		{u"\u00C4pfel", u"\u00E4PFEL", -1},
		// Units above 127 compare unsigned.
		{u"\u8000", TEXT("a"), 1},
		// The neighbours of the letters do not fold.
		{TEXT("@"), TEXT("`"), -1},
		{TEXT("["), TEXT("{"), -1},
		{TEXT("^"), TEXT("~"), -1},
		// Folding goes to lower case: 'Z' becomes 'z', above '['.
		{TEXT("Z"), TEXT("["), 1},
		{TEXT("["), TEXT("a"), -1},
		{TEXT("@"), TEXT("A"), -1},
	};
}

TEST(NameTest, ComparisonRules)
{
	for (const FComparisonCase& Case : ComparisonCases)
	{
		SCOPED_TRACE(::testing::Message() << '"' << TCHAR_TO_UTF8(Case.A) << "\" vs \"" << TCHAR_TO_UTF8(Case.B) << '"');
		const bool bEqual = Case.ExpectedSign == 0;
		EXPECT_EQ(Sign(FCString::Stricmp(Case.A, Case.B)), Case.ExpectedSign);
		// Swapping the arguments must flip the sign, or sorting with this comparison would be
		// inconsistent.
		EXPECT_EQ(Sign(FCString::Stricmp(Case.B, Case.A)), -Case.ExpectedSign);
		EXPECT_EQ(FString(Case.A) == FString(Case.B), bEqual);
		EXPECT_EQ(FName(Case.A) == FName(Case.B), bEqual);
		// 8-bit (UTF-8) and 16-bit construction find the same entry.
		EXPECT_EQ(FName(TCHAR_TO_UTF8(Case.A)), FName(Case.A));
		EXPECT_EQ(FName(TCHAR_TO_UTF8(Case.B)) == FName(Case.A), bEqual);
	}
}

TEST(NameTest, KeepsFirstSpellingAdded)
{
	// Must be the first use of this name in the process, as the expectations below depend on which
	// spelling was added first.
	const FName First(TEXT("ZuskNameGoldCoin"));
	const FName Later("ZUSKNAMEGOLDCOIN");
	EXPECT_EQ(First, Later);
	EXPECT_TRUE(Later.ToString().Equals(TEXT("ZuskNameGoldCoin")));
	EXPECT_EQ(FCString::Strcmp(FName(TEXT("zusknamegoldcoin")).GetPlainNameString(), TEXT("ZuskNameGoldCoin")), 0);
}

TEST(NameTest, FindOnlyAddsNothing)
{
	EXPECT_TRUE(FName(TEXT("ZuskNameNeverAdded"), FNAME_Find).IsNone());
	// If the lookup above had added the name, this one would find it and not return the none name.
	EXPECT_TRUE(FName("ZuskNameNeverAdded", FNAME_Find).IsNone());
	EXPECT_TRUE(FName(FString(TEXT("ZUSKNAMENEVERADDED")), FNAME_Find).IsNone());

	const FName Added(TEXT("ZuskNameAddedLater"));
	EXPECT_FALSE(Added.IsNone());
	EXPECT_EQ(FName("zusknameaddedlater", FNAME_Find), Added);
}

TEST(NameTest, EmptyAndNoneAreTheNoneName)
{
	const TCHAR* const NoneSpellings[] = {TEXT(""), TEXT("None"), TEXT("none"), TEXT("NONE")};
	for (const TCHAR* Spelling : NoneSpellings)
	{
		SCOPED_TRACE(TCHAR_TO_UTF8(Spelling));
		EXPECT_EQ(FName(Spelling), NAME_None);
		EXPECT_EQ(FName(Spelling, FNAME_Find), NAME_None);
		EXPECT_EQ(FName(TCHAR_TO_UTF8(Spelling)), NAME_None);
	}
	// The cast picks the constructor that takes 16-bit characters.
	EXPECT_EQ(FName(static_cast<const TCHAR*>(nullptr)), NAME_None);
	EXPECT_TRUE(FName().ToString().Equals(TEXT("None")));
}

TEST(NameTest, ConcurrentAddsAgree)
{
	constexpr int32 ThreadCount = 8;
	constexpr int32 NameCount = 2000;
	// Sized in full before the threads start. Each thread writes only to its own row, so the
	// results need no lock.
	std::vector<std::vector<int32>> Indices(ThreadCount, std::vector<int32>(NameCount));
	std::atomic<int32> Waiting{ThreadCount};
	std::vector<std::thread> Threads;
	for (int32 ThreadIndex = 0; ThreadIndex < ThreadCount; ++ThreadIndex)
	{
		Threads.emplace_back([&Indices, &Waiting, ThreadIndex]()
		{
			// Start together, so that the adds really overlap.
			Waiting.fetch_sub(1);
			// The counter reaches 0 once all eight threads have arrived, which lets them go
			// together.
			while (Waiting.load() > 0)
			{
				std::this_thread::yield();
			}
			// Each thread walks the names from a different start and in its own letter case.
			for (int32 Step = 0; Step < NameCount; ++Step)
			{
				// Thread 3 starts at 111 and wraps around after 1999, so each thread still visits
				// all 2000 names once.
				const int32 NameIndex = (Step + ThreadIndex * 37) % NameCount;
				const FString Text = FString::Printf(ThreadIndex % 2 ? TEXT("ZUSKTHREADNAME%d") : TEXT("ZuskThreadName%d"), NameIndex);
				Indices[ThreadIndex][NameIndex] = FName(Text).GetComparisonIndex();
			}
		});
	}
	for (std::thread& Thread : Threads)
	{
		Thread.join();
	}

	for (int32 NameIndex = 0; NameIndex < NameCount; ++NameIndex)
	{
		// Only looks the name up, so it also shows that the threads really left an entry behind.
		const FName Expected(FString::Printf(TEXT("ZuskThreadName%d"), NameIndex), FNAME_Find);
		ASSERT_FALSE(Expected.IsNone());
		for (int32 ThreadIndex = 0; ThreadIndex < ThreadCount; ++ThreadIndex)
		{
			ASSERT_EQ(Indices[ThreadIndex][NameIndex], Expected.GetComparisonIndex()) << "name " << NameIndex << ", thread " << ThreadIndex;
		}
	}
}
