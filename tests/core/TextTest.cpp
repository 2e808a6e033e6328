/*
 * Checks FText: how copies share their data, when that data is allocated and freed, and how
 * localised texts follow the culture. IdenticalTo tells whether two texts share the same data,
 * while HasText compares the characters. The localisation manager is shared by the whole process
 * and keeps the strings added to it. Tests therefore use keys of their own, and the localisation
 * fixture puts the culture back after each test.
 */
#include "CoreMinimal.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace
{
	bool HasText(const FText& Text, const TCHAR* Expected)
	{
		return Text.ToString().Equals(Expected);
	}
}

TEST(TextTest, CopySharesData)
{
	const FText Original = FText::FromString(TEXT("Gold"));
	const FText Copy(Original);
	FText Assigned;
	Assigned = Original;
	EXPECT_TRUE(Copy.IdenticalTo(Original));
	EXPECT_TRUE(Assigned.IdenticalTo(Original));
	// Equal characters are not enough: a second FromString makes separate data.
	EXPECT_FALSE(FText::FromString(TEXT("Gold")).IdenticalTo(Original));
}

TEST(TextTest, MoveConstructionSharesAndKeepsSource)
{
	FText Source = FText::FromString(TEXT("Gold"));
	// Unlike a move that empties its source, this leaves both texts usable on the same data, as
	// the three expectations show.
	const FText Moved(MoveTemp(Source));
	EXPECT_TRUE(Moved.IdenticalTo(Source));
	EXPECT_TRUE(HasText(Source, TEXT("Gold")));
	EXPECT_TRUE(HasText(Moved, TEXT("Gold")));
}

TEST(TextTest, MoveAssignmentExchanges)
{
	FText Target = FText::FromString(TEXT("target"));
	FText Source = FText::FromString(TEXT("source"));
	// Move assignment swaps the two, so the old data of the target lives on in the source.
	Target = MoveTemp(Source);
	EXPECT_TRUE(HasText(Target, TEXT("source")));
	EXPECT_TRUE(HasText(Source, TEXT("target")));
}

TEST(TextTest, LastReferenceReleasesTheData)
{
	// Made before the counter starts, so that its own allocation is not counted.
	const FString Source(TEXT("Gold"));
	FScopedAllocationCounter Counter;
	{
		FText Text = FText::FromString(Source);
		FText Copy(Text);
		FText Moved(MoveTemp(Text));
		FText Other = FText::FromString(Source);
		// Drops the only reference to the second text's data, which has to be freed here. The
		// first text's data goes when the last of its holders leaves the block.
		Other = Copy;
	}
	// Both counts are read before the first expectation, as the test macros may use the heap
	// themselves.
	const uint64 Allocations = Counter.Allocations();
	const uint64 Frees = Counter.Frees();
	EXPECT_GT(Allocations, 0u);
	EXPECT_EQ(Frees, Allocations);
}

TEST(TextTest, EmptyTextAllocatesNothing)
{
	// The results are collected in a flag and checked after counting, so that no test macro runs
	// while the heap is watched.
	bool bAllEmpty = false;
	FScopedAllocationCounter Counter;
	{
		const FText Empty;
		const FText Copy(Empty);
		FText Assigned;
		Assigned = FText::GetEmpty();
		bAllEmpty = Empty.IsEmpty() && Copy.IsEmpty() && Assigned.IsEmpty() && Empty.IdenticalTo(FText::GetEmpty());
	}
	const uint64 HeapEvents = Counter.HeapEvents();
	EXPECT_EQ(HeapEvents, 0u);
	EXPECT_TRUE(bAllEmpty);
}

class TextLocalizationTest : public ::testing::Test
{
protected:
	void TearDown() override
	{
		// The culture belongs to the process, so without this a test that ends in German would
		// change what later tests read.
		FTextLocalizationManager::Get().SetCurrentCulture(TEXT("en"));
	}
};

TEST_F(TextLocalizationTest, DisplayStringFollowsTheCulture)
{
	FTextLocalizationManager& Manager = FTextLocalizationManager::Get();
	Manager.AddDisplayString(TEXT("de"), TEXT("ZuskTextTest"), TEXT("Greeting"), TEXT("Hallo"));
	Manager.AddDisplayString(TEXT("ja"), TEXT("ZuskTextTest"), TEXT("Greeting"), u"\u3053\u3093\u306B\u3061\u306F");
	// Same key in another namespace must not leak into ours.
	Manager.AddDisplayString(TEXT("fr"), TEXT("ZuskOtherNamespace"), TEXT("Greeting"), TEXT("Bonjour"));

	const FText Macro = NSLOCTEXT("ZuskTextTest", "Greeting", "Hello");
	const FText Made = FText::AsLocalizable(TEXT("ZuskTextTest"), TEXT("Greeting"), TEXT("Hello"));
	// All three texts exist before the culture first changes, so the loop shows that living texts
	// follow it, copies included.
	const FText Copy(Macro);

	struct FCase
	{
		const TCHAR* Culture;
		const TCHAR* Expected;
	};
	// French has this key only in the other namespace, so the source "Hello" is expected. German
	// comes again right after it to catch a text that holds on to the fallback.
	const FCase Cases[] = {
		{TEXT("en"), TEXT("Hello")},
		{TEXT("de"), TEXT("Hallo")},
		{TEXT("ja"), u"\u3053\u3093\u306B\u3061\u306F"},
		{TEXT("fr"), TEXT("Hello")},
		{TEXT("de"), TEXT("Hallo")},
		{TEXT("en"), TEXT("Hello")},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(TCHAR_TO_UTF8(Case.Culture));
		Manager.SetCurrentCulture(Case.Culture);
		EXPECT_TRUE(Manager.GetCurrentCulture().Equals(Case.Culture));
		EXPECT_TRUE(HasText(Macro, Case.Expected)) << TCHAR_TO_UTF8(*Macro.ToString());
		EXPECT_TRUE(HasText(Made, Case.Expected));
		EXPECT_TRUE(HasText(Copy, Case.Expected));
	}
}

TEST_F(TextLocalizationTest, NewEntryForTheCurrentCultureIsSeen)
{
	// The table lives as long as the process: a key of its own each time the test runs.
	static int32 Run = 0;
	const FString Key = FString::Printf(TEXT("Farewell%d"), ++Run);
	FTextLocalizationManager& Manager = FTextLocalizationManager::Get();
	Manager.SetCurrentCulture(TEXT("de"));
	const FText Text = FText::AsLocalizable(TEXT("ZuskTextTest"), Key, TEXT("Goodbye"));
	// This read comes before the entry is added, so a text that remembered its first result for
	// good would fail the check below.
	EXPECT_TRUE(HasText(Text, TEXT("Goodbye")));

	Manager.AddDisplayString(TEXT("de"), TEXT("ZuskTextTest"), Key, TEXT("Auf Wiedersehen"));
	EXPECT_TRUE(HasText(Text, TEXT("Auf Wiedersehen")));

	// Texts that are not localisable keep their source in every culture.
	const FText Plain = FText::FromString(Key);
	Manager.AddDisplayString(TEXT("de"), TEXT(""), TEXT(""), TEXT("Unexpected"));
	EXPECT_TRUE(Plain.ToString().Equals(Key));
}

TEST_F(TextLocalizationTest, CopiesOnOtherThreadsReadWhileTheCultureChanges)
{
	FTextLocalizationManager& Manager = FTextLocalizationManager::Get();
	const FString English(TEXT("A source text long enough to live on the heap"));
	const FString German(TEXT("Ein Anzeigetext, lang genug, um auf dem Heap zu liegen"));
	Manager.AddDisplayString(TEXT("de"), TEXT("ZuskTextTest"), TEXT("Shared"), German);
	// One text is shared by all readers; it must show either the English source or the German
	// entry at any moment.
	const FText Text = FText::AsLocalizable(TEXT("ZuskTextTest"), TEXT("Shared"), English);

	std::atomic<bool> bStop{false};
	std::atomic<int32> BadReads{0};
	std::vector<std::thread> Readers;
	for (int32 Index = 0; Index < 4; ++Index)
	{
		// Everything is captured by reference, which holds because the threads are joined before
		// these locals go out of scope.
		Readers.emplace_back([&]()
		{
			// Each reader takes its own copy, so the threads also change the reference count of
			// the shared data at the same time.
			const FText Copy(Text);
			while (!bStop.load())
			{
				const FString Read = Copy.ToString();
				// A string caught halfway through a change, or read after being freed, would match
				// neither text.
				if (!Read.Equals(English) && !Read.Equals(German))
				{
					++BadReads;
				}
			}
		});
	}
	for (int32 Flip = 0; Flip < 5000; ++Flip)
	{
		// Even steps choose English and odd ones German. The last step is 4999, so the loop ends
		// in German and TearDown switches back.
		Manager.SetCurrentCulture(Flip % 2 ? TEXT("de") : TEXT("en"));
	}
	// The readers loop until they see this, so joining them first would wait for ever.
	bStop.store(true);
	for (std::thread& Reader : Readers)
	{
		Reader.join();
	}
	EXPECT_EQ(BadReads.load(), 0);
}
