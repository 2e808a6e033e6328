/*
 * Runs FEngineLoop through PreInit and Exit against the real module manager, checking load order
 * and unloading, and that a foreign project ends the process.
 */
#include "CoreMinimal.h"
#include "LaunchEngineLoop.h"
#include "Misc/App.h"
#include "Modules/ModuleManager.h"

#include <gtest/gtest.h>

TEST(EngineLoopTest, PreInitLoadsThePluginThenTheGameAndExitUnloadsThem)
{
	const FName Plugin(TEXT("DialoguePlugin"));
	const FName Game(TEXT("Zusk"));
	TArray<FString> Arguments;
	Arguments.Add(TEXT("Zusk.uproject"));

	FEngineLoop EngineLoop;
	ASSERT_EQ(EngineLoop.PreInit(Arguments, FString(TEXT("/nonexistent/Binaries/Linux"))), 0);
	EXPECT_TRUE(EngineLoop.GetEngineDir().Equals(TEXT("../../../Engine/"))) << TCHAR_TO_UTF8(*EngineLoop.GetEngineDir());

	const TArray<FName> Loaded = FModuleManager::Get().GetLoadedModuleNames();
	const int32 PluginIndex = Loaded.Find(Plugin);
	const int32 GameIndex = Loaded.Find(Game);
	// INDEX_NONE is -1, so a missing plugin would pass the order check below; both modules must be
	// found first.
	EXPECT_NE(PluginIndex, INDEX_NONE);
	EXPECT_NE(GameIndex, INDEX_NONE);
	EXPECT_LT(PluginIndex, GameIndex);
	EXPECT_EQ(GameIndex, Loaded.Num() - 1) << "the project's module loads last";

	EngineLoop.Exit();
	EXPECT_FALSE(FModuleManager::Get().IsModuleLoaded(Plugin));
	EXPECT_FALSE(FModuleManager::Get().IsModuleLoaded(Game));
	EXPECT_EQ(FModuleManager::Get().GetLoadedModuleNames().Num(), 0);
	// The project name is global to the process, so it is put back for later tests.
	FApp::SetProjectName(TEXT("Zusk"));
}

TEST(EngineLoopDeathTest, PreInitStopsOnAForeignProject)
{
	TArray<FString> Arguments;
	Arguments.Add(TEXT("Other.uproject"));
	// The statement runs in a child process, and the pattern must match what that child writes to
	// stderr.
	EXPECT_DEATH(FEngineLoop().PreInit(Arguments, FString(TEXT("."))), "Other\\.uproject");
}
