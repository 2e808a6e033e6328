/*
 * Checks FString: its two kinds of equality, its formatting and its empty state. The formatting
 * test builds its results together with a table of expected texts and compares them afterwards in
 * one loop. It compares with Equals, which respects letter case, because == would accept "BEEF"
 * for "beef".
 */
#include "CoreMinimal.h"

#include <gtest/gtest.h>

#include <climits>

TEST(StringTest, EqualityIgnoresLetterCaseEqualsDoesNot)
{
	const FString Gold(TEXT("Gold"));
	EXPECT_TRUE(Gold == FString(TEXT("gOLD")));
	EXPECT_TRUE(Gold == TEXT("GOLD"));
	// Here the plain text is on the left, which needs an operator of its own or a conversion.
	EXPECT_TRUE(TEXT("gold") == Gold);
	EXPECT_FALSE(Gold != TEXT("gold"));
	EXPECT_FALSE(Gold == TEXT("Golden"));

	EXPECT_TRUE(Gold.Equals(TEXT("Gold")));
	EXPECT_FALSE(Gold.Equals(TEXT("gold")));
	EXPECT_TRUE(Gold.Equals(TEXT("gold"), ESearchCase::IgnoreCase));
	// Ignoring case folds only A-Z, so these two umlauts stay different.
	EXPECT_FALSE(FString(u"\u00C4").Equals(u"\u00E4", ESearchCase::IgnoreCase));
}

TEST(StringTest, Printf)
{
	struct FCase
	{
		FString Actual;
		const TCHAR* Expected;
	};
	// Several values sit past a narrower range: 4000000000 does not fit a signed 32-bit integer,
	// and 18000000000000000000 does not fit a signed 64-bit one. "%*d" takes two arguments, first
	// the width 4 and then the value 7.
	const FCase Cases[] = {
		{FString::Printf(TEXT("%s!"), TEXT("Gold")), TEXT("Gold!")},
		{FString::Printf(TEXT("[%s]"), TEXT("")), TEXT("[]")},
		{FString::Printf(TEXT("%s"), u"\u00C4pfel"), u"\u00C4pfel"},
		// A '%' in an argument is text, never a conversion.
		{FString::Printf(TEXT("%s"), TEXT("50%d %s %% done")), TEXT("50%d %s %% done")},
		{FString::Printf(TEXT("%s/%s"), TEXT("%s"), TEXT("b")), TEXT("%s/b")},
		{FString::Printf(TEXT("%d"), -42), TEXT("-42")},
		{FString::Printf(TEXT("%d"), INT_MIN), TEXT("-2147483648")},
		{FString::Printf(TEXT("%u"), 4000000000u), TEXT("4000000000")},
		{FString::Printf(TEXT("%x"), 0xBEEFu), TEXT("beef")},
		{FString::Printf(TEXT("%X"), 255u), TEXT("FF")},
		{FString::Printf(TEXT("%f"), 1.5), TEXT("1.500000")},
		{FString::Printf(TEXT("%.2f"), 3.14159), TEXT("3.14")},
		{FString::Printf(TEXT("%lld"), -9000000000LL), TEXT("-9000000000")},
		{FString::Printf(TEXT("%llu"), 18000000000000000000ULL), TEXT("18000000000000000000")},
		{FString::Printf(TEXT("100%%")), TEXT("100%")},
		{FString::Printf(TEXT("%d%%"), 50), TEXT("50%")},
		{FString::Printf(TEXT("%5d|"), 42), TEXT("   42|")},
		{FString::Printf(TEXT("%-5d|"), 42), TEXT("42   |")},
		{FString::Printf(TEXT("%05d"), 42), TEXT("00042")},
		{FString::Printf(TEXT("%8.3f"), 3.14159), TEXT("   3.142")},
		{FString::Printf(TEXT("%*d"), 4, 7), TEXT("   7")},
		{FString::Printf(TEXT("%6s|"), TEXT("ab")), TEXT("    ab|")},
		{FString::Printf(TEXT("%-4s|"), TEXT("ab")), TEXT("ab  |")},
		{FString::Printf(TEXT("%.2s"), TEXT("abcdef")), TEXT("ab")},
		{FString::Printf(TEXT("%c%c"), TEXT('o'), TEXT('k')), TEXT("ok")},
		{FString::Printf(TEXT("%s has %d coins (%.1f%%)"), TEXT("Zusk"), 3, 12.5), TEXT("Zusk has 3 coins (12.5%)")},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_TRUE(Case.Actual.Equals(Case.Expected)) << "got \"" << TCHAR_TO_UTF8(*Case.Actual) << "\", expected \"" << TCHAR_TO_UTF8(Case.Expected) << '"';
		// Strlen counts up to the first terminator, so this catches a string whose stored length
		// disagrees with its visible text.
		EXPECT_EQ(Case.Actual.Len(), FCString::Strlen(Case.Expected));
	}
}

TEST(StringTest, PrintfWithRepeatedFlags)
{
	// Repeating '-' means the same as writing it once: 42 is padded on the right to width 5,
	// giving three spaces before the bar. The long run must neither be cut off nor change the
	// width.
	const FString Formatted = FString::Printf(TEXT("%------------------------------------5d|"), 42);
	EXPECT_TRUE(Formatted.Equals(TEXT("42   |"))) << TCHAR_TO_UTF8(*Formatted);
}

TEST(StringTest, EmptyStringOwnsNoStorage)
{
	// Reaches the empty state by several routes, among them zero characters taken from a longer
	// text and a cut of length 0 from the middle.
	const FString Empties[] = {
		FString(),
		FString(TEXT("")),
		FString(""),
		FString(0, TEXT("x")),
		FString::Printf(TEXT("%s"), TEXT("")),
		FString(TEXT("Gold")).Mid(2, 0),
	};
	for (const FString& Empty : Empties)
	{
		EXPECT_EQ(Empty.GetCharArray().Max(), 0);
		EXPECT_EQ(Empty.GetCharArray().GetData(), nullptr);
		// Dereferencing must give a terminated string even though the array has no data, so that
		// callers can pass it on without a check. An assertion, as the next line reads through the
		// pointer.
		ASSERT_NE(*Empty, nullptr);
		EXPECT_EQ(**Empty, TEXT('\0'));
		EXPECT_EQ(Empty.Len(), 0);
		EXPECT_TRUE(Empty.IsEmpty());
	}
}
