/*
 * Checks how LaunchSetGameName settles the project name from the command line, the built-in name
 * and GIsGameAgnosticExe. The name and the flag are process-wide, so the fixture's TearDown resets
 * both. Accepted command lines are compared by the resulting name, and rejected ones must end the
 * process with a matching message.
 */
#include "CoreMinimal.h"
#include "LaunchEngineLoop.h"
#include "Misc/App.h"

#include <gtest/gtest.h>

namespace
{
	class ProjectNameTest : public ::testing::Test
	{
	protected:
		void TearDown() override
		{
			FApp::SetProjectName(TEXT("Zusk"));
			GIsGameAgnosticExe = false;
		}
	};

	// Shares the fixture under a name ending in DeathTest, which makes GoogleTest run this suite
	// ahead of ordinary ones.
	typedef ProjectNameTest ProjectNameDeathTest;

	TArray<FString> Arguments(std::initializer_list<const TCHAR*> Values)
	{
		TArray<FString> Result;
		for (const TCHAR* Value : Values)
		{
			Result.Add(FString(Value));
		}
		return Result;
	}
}

TEST_F(ProjectNameTest, AcceptedCommandLines)
{
	struct FCase
	{
		TArray<FString> Arguments;
		const TCHAR* Expected;
	};
	// Folder and extension are removed, and the name is matched without regard to case but kept as
	// typed: "/some/dir/zusk.uproject" gives "zusk". An option such as "-log" leaves the built-in
	// name in place.
	const FCase Cases[] = {
		{Arguments({}), TEXT("Zusk")},
		{Arguments({TEXT("Zusk.uproject")}), TEXT("Zusk")},
		{Arguments({TEXT("/some/dir/zusk.uproject")}), TEXT("zusk")},
		{Arguments({TEXT("ZUSK.UPROJECT")}), TEXT("ZUSK")},
		{Arguments({TEXT("C:\\Games\\zUsK.uproject"), TEXT("-log")}), TEXT("zUsK")},
		{Arguments({TEXT("-log")}), TEXT("Zusk")},
		// Only the first argument can name the project.
		{Arguments({TEXT("-log"), TEXT("Other.uproject")}), TEXT("Zusk")},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Arguments.Num() ? TCHAR_TO_UTF8(*Case.Arguments[0]) : "(no arguments)");
		// Without this reset the "-log" case would start from "zUsK", left by the case before it,
		// and not from "Zusk".
		FApp::SetProjectName(TEXT("Zusk"));
		LaunchSetGameName(Case.Arguments);
		// Strcmp is case-sensitive, so a name in the wrong case fails here.
		EXPECT_EQ(FCString::Strcmp(FApp::GetProjectName(), Case.Expected), 0) << TCHAR_TO_UTF8(FApp::GetProjectName());
	}
}

TEST_F(ProjectNameTest, GameAgnosticExecutableTakesTheCommandLinesProject)
{
	// Must be set before the call: with the flag off, a project called Other is fatal.
	GIsGameAgnosticExe = true;
	LaunchSetGameName(Arguments({TEXT("/projects/Other.uproject")}));
	EXPECT_EQ(FCString::Strcmp(FApp::GetProjectName(), TEXT("Other")), 0) << TCHAR_TO_UTF8(FApp::GetProjectName());
}

TEST_F(ProjectNameDeathTest, RejectedCommandLines)
{
	struct FCase
	{
		const TCHAR* BuiltInName;
		TArray<FString> Arguments;
		bool bGameAgnostic;
		const char* Pattern;
	};
	// "Zusk2" and "Zus" show that the whole name must match, not just a prefix. An empty name and
	// "None" in either case count as no name. The last row shows that a game-agnostic executable
	// does not fall back on its built-in name.
	const FCase Cases[] = {
		{TEXT("Zusk"), Arguments({TEXT("Other.uproject")}), false, "Other\\.uproject"},
		{TEXT("Zusk"), Arguments({TEXT("Zusk2.uproject")}), false, "Zusk2\\.uproject"},
		{TEXT("Zusk"), Arguments({TEXT("/dir/Zus.uproject")}), false, "Zus\\.uproject"},
		{TEXT(""), Arguments({}), false, "Could not set game name!"},
		{TEXT(""), Arguments({TEXT("-log")}), false, "Could not set game name!"},
		{TEXT("None"), Arguments({}), false, "Could not set game name!"},
		{TEXT("none"), Arguments({TEXT("-log")}), false, "Could not set game name!"},
		{TEXT("Zusk"), Arguments({TEXT("None.uproject")}), true, "Could not set game name!"},
		{TEXT("Zusk"), Arguments({}), true, "Could not set game name!"},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(::testing::Message() << "built-in \"" << TCHAR_TO_UTF8(Case.BuiltInName) << "\", " << (Case.Arguments.Num() ? TCHAR_TO_UTF8(*Case.Arguments[0]) : "(no arguments)"));
		// The globals are set inside the statement, so only the child process sees them and the
		// cases cannot affect each other.
		EXPECT_DEATH(
			{
				FApp::SetProjectName(Case.BuiltInName);
				GIsGameAgnosticExe = Case.bGameAgnostic;
				LaunchSetGameName(Case.Arguments);
			},
			Case.Pattern);
	}
}
