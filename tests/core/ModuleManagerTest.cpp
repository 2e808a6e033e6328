/*
 * Drives the module manager with modules whose initializers and callbacks write lines into a log,
 * so that a test can compare the exact order of events. The fixture registers a module under a
 * name built from the running test, the test loads it, and unloading adds the remaining lines. The
 * manager is one object for the whole process, so loaded modules and registrations outlast a test
 * body. For that reason the teardown unloads what is left while the fixture's log still exists.
 */
#include "CoreMinimal.h"
#include "Modules/ModuleManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
	typedef std::vector<std::string> FCallLog;

	// Each instance keeps a reference to the fixture's log and writes to it even while being
	// destroyed, so it has to be gone before the fixture is.
	class FRecordingModule : public IModuleInterface
	{
	public:
		FRecordingModule(FCallLog& InLog, std::string InName, bool bInAutomaticShutdown)
			: Log(InLog)
			, Name(std::move(InName))
			, bAutomaticShutdown(bInAutomaticShutdown)
		{
		}

		// The body runs before the members are destroyed, so Name can still be read here.
		~FRecordingModule() override { Log.push_back("Destroy " + Name); }

		void StartupModule() override { Log.push_back("Startup " + Name); }
		void PreUnloadCallback() override { Log.push_back("PreUnload " + Name); }
		void ShutdownModule() override { Log.push_back("Shutdown " + Name); }
		bool SupportsAutomaticShutdown() override { return bAutomaticShutdown; }

		FCallLog& Log;
		std::string Name;
		// Not const, because TearDown raises it to get rid of modules that a test meant to stay
		// loaded.
		bool bAutomaticShutdown;
	};

	// Module names are process-wide and registrations are never removed: every test uses names of its own.
	class ModuleManagerTest : public ::testing::Test
	{
	protected:
		// GoogleTest calls this before it destroys the fixture, so the lines that modules write
		// while they unload still reach a live Log.
		void TearDown() override
		{
			// Let every module go, so that the next test starts with nothing loaded.
			for (const FName& Name : FModuleManager::Get().GetLoadedModuleNames())
			{
				// The cast gives null for modules of another class. Those keep their own answer to
				// SupportsAutomaticShutdown, and the count below is zero only if that answer lets
				// them go.
				if (FRecordingModule* Module = dynamic_cast<FRecordingModule*>(FModuleManager::Get().GetModule(Name)))
				{
					Module->bAutomaticShutdown = true;
				}
			}
			FModuleManager::Get().UnloadModulesAtShutdown();
			EXPECT_EQ(FModuleManager::Get().GetLoadedModuleNames().Num(), 0);
		}

		// Binds an initializer to the test's own name and returns that name; no module exists
		// until the test loads it. The lambda holds this fixture, so the name must not be loaded
		// after the test ends. When a test is run again, the new registration replaces the one
		// that points to the old fixture.
		FName Register(const char* Suffix, bool bAutomaticShutdown = true)
		{
			// Taken before the push, so it is the position of the new entry: 0 for the first call,
			// 1 for the second. The lambda keeps this number instead of a pointer to the string,
			// because the vector may move its strings as it grows, while positions stay valid as
			// entries are only appended.
			const int32 Index = int32(ModuleNames.size());
			ModuleNames.push_back(Qualified(Suffix));
			// The binding is stored inside the delegate: capture little.
			FModuleManager::Get().RegisterStaticallyLinkedModule(FName(ModuleNames.back().c_str()), FInitializeStaticallyLinkedModule::CreateLambda([this, Index, bAutomaticShutdown]() -> IModuleInterface*
			{
				Log.push_back("Initialize " + ModuleNames[Index]);
				return new FRecordingModule(Log, ModuleNames[Index], bAutomaticShutdown);
			}));
			return FName(ModuleNames.back().c_str());
		}

		// In LoadInitializesAndStartsUpOnce, "A" becomes
		// "ZuskTest.LoadInitializesAndStartsUpOnce.A". GoogleTest has no current test outside a
		// running one, so this may be called only from a test or its fixture methods.
		std::string Qualified(const char* Suffix) const
		{
			return std::string("ZuskTest.") + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "." + Suffix;
		}

		FCallLog Log;
		std::vector<std::string> ModuleNames;
	};
}

TEST_F(ModuleManagerTest, LoadInitializesAndStartsUpOnce)
{
	const FName Name = Register("A");
	EXPECT_TRUE(FModuleManager::Get().IsStaticallyLinked(Name));
	EXPECT_FALSE(FModuleManager::Get().IsModuleLoaded(Name));

	// Starts with a failure value, so the Success expected below must have been written by the
	// call.
	EModuleLoadResult Result = EModuleLoadResult::FileNotFound;
	IModuleInterface* const First = FModuleManager::Get().LoadModuleWithFailureReason(Name, Result);
	ASSERT_NE(First, nullptr);
	EXPECT_EQ(Result, EModuleLoadResult::Success);
	EXPECT_EQ(Log, (FCallLog{"Initialize " + Qualified("A"), "Startup " + Qualified("A")}));

	// Loading again hands back the same object; the log size checked further down stays 2, which
	// shows that neither the initializer nor StartupModule ran a second time.
	EXPECT_EQ(FModuleManager::Get().LoadModule(Name), First);
	EXPECT_EQ(FModuleManager::Get().LoadModuleWithFailureReason(Name, Result), First);
	EXPECT_EQ(Result, EModuleLoadResult::Success);
	EXPECT_EQ(FModuleManager::Get().GetModule(Name), First);
	EXPECT_TRUE(FModuleManager::Get().IsModuleLoaded(Name));
	EXPECT_EQ(Log.size(), 2u);
	EXPECT_TRUE(FModuleManager::Get().GetLoadedModuleNames().Contains(Name));
}

TEST_F(ModuleManagerTest, ShutdownPreUnloadsAllBeforeShuttingAnyDown)
{
	const FName Names[] = {Register("A"), Register("B"), Register("C")};
	for (const FName& Name : Names)
	{
		ASSERT_NE(FModuleManager::Get().LoadModule(Name), nullptr);
	}
	const TArray<FName> Loaded = FModuleManager::Get().GetLoadedModuleNames();
	// The names come back in load order, which is what the reverse order of the shut-downs below
	// is measured against.
	EXPECT_EQ(Loaded, (TArray<FName>{Names[0], Names[1], Names[2]}));
	// Drops the six lines written by loading, two for each of three modules, so that the positions
	// below count from the first unload line.
	Log.clear();

	FModuleManager::Get().UnloadModulesAtShutdown();

	// Three modules write three lines each: PreUnload, Shutdown and Destroy. An assertion, because
	// the iterators below need the lines to be there.
	ASSERT_EQ(Log.size(), 9u);
	// The order among the three PreUnload lines is left open, so they are sorted before comparing;
	// what matters is that they fill the first three places.
	std::vector<std::string> PreUnloads(Log.begin(), Log.begin() + 3);
	std::sort(PreUnloads.begin(), PreUnloads.end());
	EXPECT_EQ(PreUnloads, (FCallLog{"PreUnload " + Qualified("A"), "PreUnload " + Qualified("B"), "PreUnload " + Qualified("C")}));
	// The latest loaded goes first; each is destroyed, through its virtual destructor, right after its shut-down.
	EXPECT_EQ(FCallLog(Log.begin() + 3, Log.end()), (FCallLog{
		"Shutdown " + Qualified("C"), "Destroy " + Qualified("C"),
		"Shutdown " + Qualified("B"), "Destroy " + Qualified("B"),
		"Shutdown " + Qualified("A"), "Destroy " + Qualified("A")}));
	for (const FName& Name : Names)
	{
		EXPECT_FALSE(FModuleManager::Get().IsModuleLoaded(Name));
		// Unloading drops the module but not its registration.
		EXPECT_TRUE(FModuleManager::Get().IsStaticallyLinked(Name));
	}
}

TEST_F(ModuleManagerTest, ModulesAreStillLoadedDuringPreUnload)
{
	// Each module looks for the other one while it prepares to unload.
	struct FLookingModule : IModuleInterface
	{
		FLookingModule(FCallLog& InLog, FName InOther)
			: Log(InLog)
			, Other(InOther)
		{
		}
		void PreUnloadCallback() override
		{
			// Writes "missing" if the other module has already gone. That would happen to one of
			// the two if the manager finished unloading one module before it notified the next.
			Log.push_back(FModuleManager::Get().IsModuleLoaded(Other) ? "found" : "missing");
		}
		FCallLog& Log;
		FName Other;
	};
	const FName First("ZuskTest.ModulesAreStillLoadedDuringPreUnload.First");
	const FName Second("ZuskTest.ModulesAreStillLoadedDuringPreUnload.Second");
	// The other name is captured by value, since the registration outlives the local variables of
	// this test.
	FModuleManager::Get().RegisterStaticallyLinkedModule(First, FInitializeStaticallyLinkedModule::CreateLambda([this, Second]() -> IModuleInterface*
	{
		return new FLookingModule(Log, Second);
	}));
	FModuleManager::Get().RegisterStaticallyLinkedModule(Second, FInitializeStaticallyLinkedModule::CreateLambda([this, First]() -> IModuleInterface*
	{
		return new FLookingModule(Log, First);
	}));
	ASSERT_NE(FModuleManager::Get().LoadModule(First), nullptr);
	ASSERT_NE(FModuleManager::Get().LoadModule(Second), nullptr);

	FModuleManager::Get().UnloadModulesAtShutdown();
	EXPECT_EQ(Log, (FCallLog{"found", "found"}));
}

TEST_F(ModuleManagerTest, ModuleWithoutAutomaticShutdownStaysLoaded)
{
	const FName Automatic = Register("Automatic");
	const FName Manual = Register("Manual", false);
	// The pointer is kept to show after the unload that the same object is still there, not a
	// newly created one.
	IModuleInterface* const ManualModule = FModuleManager::Get().LoadModule(Manual);
	ASSERT_NE(ManualModule, nullptr);
	ASSERT_NE(FModuleManager::Get().LoadModule(Automatic), nullptr);
	Log.clear();

	FModuleManager::Get().UnloadModulesAtShutdown();

	// The manual module adds no line at all: a module that refuses automatic shut-down is not even
	// told to prepare.
	EXPECT_EQ(Log, (FCallLog{"PreUnload " + Qualified("Automatic"), "Shutdown " + Qualified("Automatic"), "Destroy " + Qualified("Automatic")}));
	EXPECT_FALSE(FModuleManager::Get().IsModuleLoaded(Automatic));
	EXPECT_EQ(FModuleManager::Get().GetModule(Manual), ManualModule);
	EXPECT_EQ(FModuleManager::Get().GetLoadedModuleNames(), (TArray<FName>{Manual}));
}

TEST_F(ModuleManagerTest, LoadFailures)
{
	const FName Failing("ZuskTest.LoadFailures.ReturnsNull");
	// The initializer below refers to this local variable, so the module name must not be loaded
	// once the test has returned.
	bool bInitializerRan = false;
	FModuleManager::Get().RegisterStaticallyLinkedModule(Failing, FInitializeStaticallyLinkedModule::CreateLambda([&bInitializerRan]() -> IModuleInterface*
	{
		bInitializerRan = true;
		return nullptr;
	}));

	// Both halves of this test set the result to Success first, so that a call which leaves it
	// untouched is noticed.
	EModuleLoadResult Result = EModuleLoadResult::Success;
	EXPECT_EQ(FModuleManager::Get().LoadModuleWithFailureReason(Failing, Result), nullptr);
	EXPECT_EQ(Result, EModuleLoadResult::FailedToInitialize);
	EXPECT_TRUE(bInitializerRan);
	EXPECT_FALSE(FModuleManager::Get().IsModuleLoaded(Failing));
	EXPECT_EQ(FModuleManager::Get().LoadModule(Failing), nullptr);

	// Making the FName does not register a module, so the load has no initializer to run and gives
	// a reason different from the one above.
	const FName Unknown("ZuskTest.LoadFailures.NeverRegistered");
	Result = EModuleLoadResult::Success;
	EXPECT_EQ(FModuleManager::Get().LoadModuleWithFailureReason(Unknown, Result), nullptr);
	EXPECT_EQ(Result, EModuleLoadResult::FileNotFound);
	EXPECT_FALSE(FModuleManager::Get().IsStaticallyLinked(Unknown));
	EXPECT_FALSE(FModuleManager::Get().IsModuleLoaded(Unknown));
	EXPECT_EQ(FModuleManager::Get().LoadModule(Unknown), nullptr);
}

TEST_F(ModuleManagerTest, RegisteringTheSameNameAgainReplacesTheEntry)
{
	// This first initializer would write an "Initialize" line, so the exact log compared below
	// also shows that it was replaced.
	const FName Name = Register("Twice");
	bool bFirstRan = false;
	FModuleManager::Get().RegisterStaticallyLinkedModule(Name, FInitializeStaticallyLinkedModule::CreateLambda([&bFirstRan]() -> IModuleInterface*
	{
		bFirstRan = true;
		return nullptr;
	}));
	// Registered once more, differently spelt: names ignore letter case.
	const std::string Upper = "ZUSKTEST.REGISTERINGTHESAMENAMEAGAINREPLACESTHEENTRY.TWICE";
	FModuleManager::Get().RegisterStaticallyLinkedModule(FName(Upper.c_str()), FInitializeStaticallyLinkedModule::CreateLambda([this]() -> IModuleInterface*
	{
		Log.push_back("Second initializer");
		return new FRecordingModule(Log, Qualified("Twice"), true);
	}));

	// Loads by the first spelling and still reaches the initializer that was registered under the
	// upper-case one.
	ASSERT_NE(FModuleManager::Get().LoadModule(Name), nullptr);
	EXPECT_FALSE(bFirstRan);
	EXPECT_EQ(Log, (FCallLog{"Second initializer", "Startup " + Qualified("Twice")}));

	int32 Registrations = 0;
	for (const FName& Linked : FModuleManager::Get().GetStaticallyLinkedModuleNames())
	{
		// The name was registered three times in two spellings, yet it must be listed once.
		Registrations += Linked == Name ? 1 : 0;
	}
	EXPECT_EQ(Registrations, 1);
}

TEST_F(ModuleManagerTest, StaticRegistrantCreatesItsModuleClass)
{
	// A local static is constructed when control first gets here, so the name is registered from
	// this line on and a repeated run does not construct it again.
	static FStaticallyLinkedModuleRegistrant<FDefaultGameModuleImpl> Registrant("ZuskTest.StaticRegistrant");
	const FName Name("ZuskTest.StaticRegistrant");
	ASSERT_TRUE(FModuleManager::Get().IsStaticallyLinked(Name));
	IModuleInterface* const Module = FModuleManager::Get().LoadModule(Name);
	ASSERT_NE(Module, nullptr);
	EXPECT_NE(dynamic_cast<FDefaultGameModuleImpl*>(Module), nullptr);
	EXPECT_TRUE(Module->IsGameModule());
}
