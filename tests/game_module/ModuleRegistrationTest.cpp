/*
 * Checks that the plug-in and game modules are registered with the module manager at start-up, and
 * which kind of implementation each one creates when loaded. The tests reach the modules only by
 * name, through the manager that the whole program shares, so the fixture unloads everything after
 * each test.
 */
#include "CoreMinimal.h"
#include "Modules/ModuleManager.h"

#include <gtest/gtest.h>

// Nothing here names a symbol of either module: registration must come from their static
// initialisers alone, kept by the way the modules are linked.

namespace
{
	class GameModuleRegistrationTest : public ::testing::Test
	{
	protected:
		// Without this, a module loaded by one test would still be loaded in the next, and the
		// check for zero loaded modules would depend on test order.
		void TearDown() override
		{
			FModuleManager::Get().UnloadModulesAtShutdown();
		}
	};
}

TEST_F(GameModuleRegistrationTest, BothModulesAreStaticallyLinked)
{
	EXPECT_TRUE(FModuleManager::Get().IsStaticallyLinked(FName(TEXT("DialoguePlugin"))));
	EXPECT_TRUE(FModuleManager::Get().IsStaticallyLinked(FName(TEXT("Zusk"))));
	EXPECT_EQ(FModuleManager::Get().GetLoadedModuleNames().Num(), 0) << "registration must not load anything";
}

TEST_F(GameModuleRegistrationTest, DialoguePluginModule)
{
	const FName Name(TEXT("DialoguePlugin"));
	// Starts as a failure value, so the later check passes only if the call writes Success.
	EModuleLoadResult Result = EModuleLoadResult::FileNotFound;
	IModuleInterface* const Module = FModuleManager::Get().LoadModuleWithFailureReason(Name, Result);
	ASSERT_NE(Module, nullptr);
	EXPECT_EQ(Result, EModuleLoadResult::Success);
	EXPECT_TRUE(Module->SupportsDynamicReloading());
	EXPECT_TRUE(Module->SupportsAutomaticShutdown());
	EXPECT_FALSE(Module->IsGameModule());
	EXPECT_EQ(dynamic_cast<FDefaultModuleImpl*>(Module), nullptr) << "the plug-in has a module class of its own";

	// Its start-up and shut-down have nothing to do: no allocation, no change to what is loaded.
	const TArray<FName> LoadedBefore = FModuleManager::Get().GetLoadedModuleNames();
	// Counting starts after the list of names has been copied, since that copy may allocate. The
	// count is read before the checks for the same reason.
	FScopedAllocationCounter Counter;
	Module->StartupModule();
	Module->ShutdownModule();
	Module->StartupModule();
	const uint64 HeapEvents = Counter.HeapEvents();
	EXPECT_EQ(HeapEvents, 0u);
	EXPECT_EQ(FModuleManager::Get().GetLoadedModuleNames(), LoadedBefore);
	EXPECT_EQ(FModuleManager::Get().GetModule(Name), Module);

	// Module must not be used after this call. TearDown makes the same call again, so unloading
	// has to bear being repeated.
	FModuleManager::Get().UnloadModulesAtShutdown();
	EXPECT_FALSE(FModuleManager::Get().IsModuleLoaded(Name));
}

TEST_F(GameModuleRegistrationTest, ZuskModuleIsTheDefaultImplementation)
{
	IModuleInterface* const Module = FModuleManager::Get().LoadModule(FName(TEXT("Zusk")));
	ASSERT_NE(Module, nullptr);
	EXPECT_NE(dynamic_cast<FDefaultModuleImpl*>(Module), nullptr);
	EXPECT_EQ(dynamic_cast<FDefaultGameModuleImpl*>(Module), nullptr);
	EXPECT_FALSE(Module->IsGameModule());
	EXPECT_TRUE(Module->SupportsAutomaticShutdown());
	EXPECT_TRUE(Module->SupportsDynamicReloading());
}
