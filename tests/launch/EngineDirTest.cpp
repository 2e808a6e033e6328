/*
 * Checks how LaunchResolveEngineDir chooses between the engine directory relative to the
 * executable and the built-in one. The fixture builds a throwaway installation and points the
 * global GForeignEngineDir into it; each test then creates the folders it needs and calls Resolve.
 * A candidate counts only if it contains a Binaries directory, the relative one wins over the
 * built-in one, and it is also the answer when neither qualifies.
 */
#include "CoreMinimal.h"
#include "CoreGlobals.h"
#include "LaunchEngineLoop.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace
{
	// A fake installation under a fresh temporary folder:
	//   <root>/Game/Binaries/Linux   the executable's directory
	//   <root>/Engine/               what "../../../Engine/" reaches from there
	//   <root>/Foreign/engine/       the built-in engine directory, pointed at for the test
	class EngineDirTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			// mkdtemp replaces the X characters in place, so this must be a writable array and not
			// a pointer to a literal.
			char Template[] = "/tmp/ZuskEngineDirTest.XXXXXX";
			ASSERT_NE(mkdtemp(Template), nullptr);
			Root = Template;
			ExecutableDir = Root / "Game" / "Binaries" / "Linux";
			std::filesystem::create_directories(ExecutableDir);
			ForeignDirText = FString((Root / "Foreign" / "engine").string().c_str()) + TEXT("/");
			SavedForeignEngineDir = GForeignEngineDir;
			// The global now points into ForeignDirText's buffer, so that string must stay
			// unchanged until TearDown restores the old pointer.
			GForeignEngineDir = *ForeignDirText;
		}

		void TearDown() override
		{
			GForeignEngineDir = SavedForeignEngineDir;
			// The error_code overload reports a failed removal without throwing out of TearDown.
			std::error_code Ignored;
			std::filesystem::remove_all(Root, Ignored);
		}

		// Suffix is appended to the executable's directory as plain text, which lets a test add a
		// trailing slash.
		FString Resolve(const std::string& Suffix = "") const
		{
			return LaunchResolveEngineDir(FString((ExecutableDir.string() + Suffix).c_str()));
		}

		std::filesystem::path Root;
		std::filesystem::path ExecutableDir;
		FString ForeignDirText;
		const TCHAR* SavedForeignEngineDir = nullptr;
	};
}

TEST_F(EngineDirTest, PicksTheFirstDirectoryWithBinaries)
{
	struct FCase
	{
		const char* What;
		const char* Created[2];
		bool bExpectForeign;
	};
	const FCase Cases[] = {
		{"neither", {nullptr, nullptr}, false},
		{"engine folders without binaries", {"Engine", "Foreign/engine"}, false},
		{"relative engine", {"Engine/Binaries", nullptr}, false},
		{"both", {"Engine/Binaries", "Foreign/engine/Binaries"}, false},
		{"built-in engine only", {"Foreign/engine/Binaries", nullptr}, true},
		{"built-in engine, relative engine without binaries", {"Engine", "Foreign/engine/Binaries"}, true},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		// All cases share one installation, so folders from the previous case must go first;
		// otherwise "both" would leave Engine/Binaries behind and "built-in engine only" would get
		// the relative engine.
		std::filesystem::remove_all(Root / "Engine");
		std::filesystem::remove_all(Root / "Foreign");
		for (const char* Folder : Case.Created)
		{
			if (Folder)
			{
				std::filesystem::create_directories(Root / Folder);
			}
		}
		const FString Expected = Case.bExpectForeign ? ForeignDirText : FString(TEXT("../../../Engine/"));
		// A trailing slash on the executable's directory must not change the answer.
		for (const char* Suffix : {"", "/"})
		{
			const FString Resolved = Resolve(Suffix);
			EXPECT_TRUE(Resolved.Equals(Expected)) << "executable dir \"" << ExecutableDir.string() << Suffix << "\" gave " << TCHAR_TO_UTF8(*Resolved);
		}
	}
}

TEST_F(EngineDirTest, FileNamedBinariesIsNotADirectory)
{
	std::filesystem::create_directories(Root / "Engine");
	std::filesystem::create_directories(Root / "Foreign" / "engine" / "Binaries");
	// An empty regular file takes the name Binaries, so a check for mere existence would wrongly
	// pick the relative engine.
	std::FILE* const File = std::fopen((Root / "Engine" / "Binaries").c_str(), "w");
	ASSERT_NE(File, nullptr);
	std::fclose(File);
	EXPECT_TRUE(Resolve().Equals(ForeignDirText)) << TCHAR_TO_UTF8(*Resolve());
}
