/*
 * Keeps the modules linked into the executable and creates them on demand. Registration stores an
 * initializer under a name; loading runs it, records the resulting module and starts it, and later
 * loads return the same instance. UnloadModulesAtShutdown then stops and deletes the modules that
 * support automatic shutdown, in reverse of the order they were recorded. Both lists are guarded
 * by one recursive mutex that stays locked while module code runs, so other threads wait until a
 * load or shutdown has finished.
 */
#include "Modules/ModuleManager.h"

#include "Logging/LogMacros.h"

#include <mutex>
#include <vector>

namespace
{
	struct FStaticModuleEntry
	{
		FName Name;
		FInitializeStaticallyLinkedModule Initializer;
	};

	struct FLoadedModule
	{
		FName Name;
		IModuleInterface* Module;
	};
}

struct FModuleManager::FImpl
{
	// Recursive, because initializers, StartupModule and ShutdownModule run with it held and may
	// call the manager again on the same thread.
	mutable std::recursive_mutex Mutex;
	std::vector<FStaticModuleEntry> StaticModules;
	std::vector<FLoadedModule> LoadedModules;

	// The result points into the vector, so it is valid only until the next registration.
	FStaticModuleEntry* FindStatic(FName Name)
	{
		for (FStaticModuleEntry& Entry : StaticModules)
		{
			if (Entry.Name == Name)
			{
				return &Entry;
			}
		}
		return nullptr;
	}

	const FLoadedModule* FindLoaded(FName Name) const
	{
		for (const FLoadedModule& Entry : LoadedModules)
		{
			if (Entry.Name == Name)
			{
				return &Entry;
			}
		}
		return nullptr;
	}
};

FModuleManager& FModuleManager::Get()
{
	static std::mutex CreationMutex;
	static FModuleManager* Manager = nullptr;
	// Held for the test and the creation together, so two threads asking first cannot each make a
	// manager.
	std::lock_guard<std::mutex> Lock(CreationMutex);
	if (Manager == nullptr)
	{
		// Never destroyed: modules are shut down explicitly, and static destructors may still ask.
		Manager = new FModuleManager();
	}
	return *Manager;
}

FModuleManager::FImpl& FModuleManager::Impl() const
{
	static FImpl* Instance = new FImpl();
	return *Instance;
}

void FModuleManager::RegisterStaticallyLinkedModule(const FName InModuleName, const FInitializeStaticallyLinkedModule& InInitializerDelegate)
{
	std::lock_guard<std::recursive_mutex> Lock(Impl().Mutex);
	if (FStaticModuleEntry* Existing = Impl().FindStatic(InModuleName))
	{
		// Registering a name again replaces its initializer. A module already loaded under that
		// name stays as it is.
		Existing->Initializer = InInitializerDelegate;
		return;
	}
	Impl().StaticModules.push_back(FStaticModuleEntry{InModuleName, InInitializerDelegate});
}

IModuleInterface* FModuleManager::LoadModuleWithFailureReason(const FName InModuleName, EModuleLoadResult& OutFailureReason)
{
	std::lock_guard<std::recursive_mutex> Lock(Impl().Mutex);
	if (const FLoadedModule* Loaded = Impl().FindLoaded(InModuleName))
	{
		OutFailureReason = EModuleLoadResult::Success;
		return Loaded->Module;
	}
	FStaticModuleEntry* Entry = Impl().FindStatic(InModuleName);
	// An unknown name and an unbound initializer are reported alike.
	if (Entry == nullptr || !Entry->Initializer.IsBound())
	{
		OutFailureReason = EModuleLoadResult::FileNotFound;
		return nullptr;
	}
	// Copy the delegate: the initializer may register further modules.
	const FInitializeStaticallyLinkedModule Initializer = Entry->Initializer;
	IModuleInterface* Module = Initializer.Execute();
	if (Module == nullptr)
	{
		OutFailureReason = EModuleLoadResult::FailedToInitialize;
		return nullptr;
	}
	// Recorded before StartupModule runs, so that code which asks for this module during start-up,
	// even through a circular load, gets this instance instead of creating a second one.
	Impl().LoadedModules.push_back(FLoadedModule{InModuleName, Module});
	Module->StartupModule();
	OutFailureReason = EModuleLoadResult::Success;
	return Module;
}

IModuleInterface* FModuleManager::LoadModule(const FName InModuleName)
{
	// Needs no initial value: LoadModuleWithFailureReason sets it on each of its return paths.
	EModuleLoadResult Reason;
	IModuleInterface* Module = LoadModuleWithFailureReason(InModuleName, Reason);
	if (Reason == EModuleLoadResult::FileNotFound)
	{
		UE_LOG(LogModuleManager, Warning, TEXT("Unable to load module '%s': it is not linked into this executable."), *InModuleName.ToString());
	}
	else if (Reason == EModuleLoadResult::FailedToInitialize)
	{
		UE_LOG(LogModuleManager, Warning, TEXT("Unable to load module '%s': the module failed to initialise."), *InModuleName.ToString());
	}
	return Module;
}

bool FModuleManager::IsModuleLoaded(const FName InModuleName) const
{
	return GetModule(InModuleName) != nullptr;
}

// Never loads anything; a module that is not loaded gives null. Called from within a
// StartupModule, it can return a module whose start-up has not finished.
IModuleInterface* FModuleManager::GetModule(const FName InModuleName) const
{
	std::lock_guard<std::recursive_mutex> Lock(Impl().Mutex);
	const FLoadedModule* Loaded = Impl().FindLoaded(InModuleName);
	return Loaded ? Loaded->Module : nullptr;
}

bool FModuleManager::IsStaticallyLinked(const FName InModuleName) const
{
	std::lock_guard<std::recursive_mutex> Lock(Impl().Mutex);
	return Impl().FindStatic(InModuleName) != nullptr;
}

TArray<FName> FModuleManager::GetStaticallyLinkedModuleNames() const
{
	std::lock_guard<std::recursive_mutex> Lock(Impl().Mutex);
	// The names are copied out under the lock, so the caller can go through them after it is
	// released.
	TArray<FName> Names;
	for (const FStaticModuleEntry& Entry : Impl().StaticModules)
	{
		Names.Add(Entry.Name);
	}
	return Names;
}

TArray<FName> FModuleManager::GetLoadedModuleNames() const
{
	std::lock_guard<std::recursive_mutex> Lock(Impl().Mutex);
	TArray<FName> Names;
	for (const FLoadedModule& Entry : Impl().LoadedModules)
	{
		Names.Add(Entry.Name);
	}
	return Names;
}

void FModuleManager::UnloadModulesAtShutdown()
{
	std::lock_guard<std::recursive_mutex> Lock(Impl().Mutex);
	// A separate list, because the loop below erases from LoadedModules as it goes.
	std::vector<FLoadedModule> ToUnload;
	for (auto It = Impl().LoadedModules.rbegin(); It != Impl().LoadedModules.rend(); ++It)
	{
		if (It->Module->SupportsAutomaticShutdown())
		{
			ToUnload.push_back(*It);
		}
	}

	// Every module stays loaded until its own shut-down, so modules may still ask for each other.
	for (const FLoadedModule& Entry : ToUnload)
	{
		// Each module gets this callback before the first one is shut down.
		Entry.Module->PreUnloadCallback();
	}
	for (const FLoadedModule& Entry : ToUnload)
	{
		Entry.Module->ShutdownModule();
		std::vector<FLoadedModule>& Loaded = Impl().LoadedModules;
		// Searched afresh by pointer, since ShutdownModule may itself have changed the list and
		// moved the entry.
		for (auto It = Loaded.begin(); It != Loaded.end(); ++It)
		{
			if (It->Module == Entry.Module)
			{
				Loaded.erase(It);
				break;
			}
		}
		// Deleted after its entry is gone, so a lookup cannot return a destroyed module.
		delete Entry.Module;
	}
}
