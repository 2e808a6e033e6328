/*
 * Checks that fatal errors end the process with the expected message, and that passing checks let
 * it go on. EXPECT_DEATH runs each statement in a child process and matches the pattern, a regular
 * expression, against the child's error output.
 */
#include "CoreMinimal.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
	struct FFatalCase
	{
		const char* What;
		std::function<void()> Statement;
		const char* Pattern;
	};

	int32 Three()
	{
		return 3;
	}
}

TEST(FatalErrorDeathTest, PrintsTheMessageAndAborts)
{
	// Parentheses are escaped because they would otherwise form groups. An assertion prints
	// Three() as source text, while a message argument prints its value, 3.
	const FFatalCase Cases[] = {
		{"LowLevelFatalError", [] { LowLevelFatalError(TEXT("The purse ran out of %s after %d days"), TEXT("gold"), 7); }, "Fatal error: .*The purse ran out of gold after 7 days"},
		{"check", [] { check(Three() == 4); }, "Assertion failed: Three\\(\\) == 4"},
		{"checkf", [] { checkf(Three() < 2, TEXT("Three was %d, %s"), Three(), TEXT("100% sure")); }, "Assertion failed: Three\\(\\) < 2 Three was 3, 100% sure"},
		{"checkNoEntry", [] { checkNoEntry(); }, "Assertion failed: Enclosing block should never be called"},
		{"UE_LOG Fatal", [] { UE_LOG(LogTemp, Fatal, TEXT("Fatal line %d"), 12); }, "Fatal line 12"},
		{"array index", [] { TArray<int32> Array{1, 2}; Array[Three()] = 0; }, "Array index out of bounds: 3 from an array of size 2"},
		{"unbound delegate", [] { TDelegate<void()>().Execute(); }, "Executing a delegate that is not bound"},
	};
	for (const FFatalCase& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		EXPECT_DEATH(Case.Statement(), Case.Pattern);
	}
}

TEST(FatalErrorDeathTest, MessageNamesWhereItWasRaised)
{
	EXPECT_DEATH(LowLevelFatalError(TEXT("Located")), "FatalErrorTest\\.cpp.*Located");
}

TEST(FatalErrorTest, PassingChecksDoNothing)
{
	int32 Evaluations = 0;
	// Each condition has a side effect, so the final 3 also shows that each was evaluated exactly
	// once.
	check(++Evaluations == 1);
	checkf(++Evaluations == 2, TEXT("never shown"));
	verify(++Evaluations == 3);
	EXPECT_EQ(Evaluations, 3);
}
