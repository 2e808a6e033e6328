/*
 * Checks the project values that the program defines for the engine: the project name, the flag
 * for an executable not tied to a project, and the engine folder.
 */
#include "CoreMinimal.h"
#include "CoreGlobals.h"
#include "Misc/App.h"

#include <gtest/gtest.h>

TEST(ProjectValuesTest, ProjectNameIsZuskPaddedWithZeros)
{
	static_assert(UE_ARRAY_COUNT(GInternalProjectName) == 64, "the engine reads 64 units");
	const TCHAR Expected[] = TEXT("Zusk");
	for (int32 Index = 0; Index < 64; ++Index)
	{
		// Expected has only five units, so it is read for the first four; units 4 to 63 must be
		// zero.
		EXPECT_EQ(GInternalProjectName[Index], Index < 4 ? Expected[Index] : TEXT('\0')) << "unit " << Index;
	}
	EXPECT_EQ(FCString::Strcmp(FApp::GetProjectName(), TEXT("Zusk")), 0);
	EXPECT_TRUE(FApp::HasProjectName());
}

TEST(ProjectValuesTest, ExecutableBelongsToTheProject)
{
	EXPECT_FALSE(GIsGameAgnosticExe);
}

TEST(ProjectValuesTest, ForeignEngineDirIsTheBuildsEngineFolder)
{
	ASSERT_NE(GForeignEngineDir, nullptr);
	const FString Dir(GForeignEngineDir);
	EXPECT_TRUE(Dir.StartsWith(TEXT("/"))) << TCHAR_TO_UTF8(*Dir);
	EXPECT_FALSE(Dir.Contains(TEXT("\\"))) << TCHAR_TO_UTF8(*Dir);
	// Case is asked for explicitly because EndsWith ignores it by default.
	EXPECT_TRUE(Dir.EndsWith(TEXT("/engine/"), ESearchCase::CaseSensitive)) << TCHAR_TO_UTF8(*Dir);
	EXPECT_TRUE(Dir.Equals(TEXT(ZUSK_TEST_ENGINE_DIR))) << TCHAR_TO_UTF8(*Dir);
}
