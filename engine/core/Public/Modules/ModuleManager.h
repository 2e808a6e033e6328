#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Delegates/Delegate.h"
#include "HAL/UnrealMemory.h"
#include "Modules/ModuleInterface.h"
#include "UObject/NameTypes.h"

#include <new>

/** Creates the module object of a module linked into the executable. */
DECLARE_DELEGATE_RetVal(IModuleInterface*, FInitializeStaticallyLinkedModule)

enum class EModuleLoadResult
{
	Success,
	FileNotFound,
	FailedToInitialize,
};

/** The stock module object: every operation at its default. */
class FDefaultModuleImpl : public IModuleInterface
{
};

/** The stock module object of a module that declares itself a game module. */
class FDefaultGameModuleImpl : public FDefaultModuleImpl
{
public:
	bool IsGameModule() const override { return true; }
};

/** Knows every module linked into the executable, loads them and shuts them down. */
class CORE_API FModuleManager
{
public:
	/** The process-wide manager, created on first use under a lock (static initialisers may be first). */
	static FModuleManager& Get();

	/** Keeps a copy of the delegate under the name; an existing entry of that name is replaced. */
	void RegisterStaticallyLinkedModule(const FName InModuleName, const FInitializeStaticallyLinkedModule& InInitializerDelegate);

	/** Creates the module through its registered initializer, takes ownership and starts it up; loaded once. */
	IModuleInterface* LoadModuleWithFailureReason(const FName InModuleName, EModuleLoadResult& OutFailureReason);
	/** As above; a failure is written to the log and gives null. */
	IModuleInterface* LoadModule(const FName InModuleName);

	bool IsModuleLoaded(const FName InModuleName) const;
	IModuleInterface* GetModule(const FName InModuleName) const;
	bool IsStaticallyLinked(const FName InModuleName) const;

	/** Names of the statically linked modules, in the order of their first registration. */
	TArray<FName> GetStaticallyLinkedModuleNames() const;
	/** Names of the loaded modules, in load order. */
	TArray<FName> GetLoadedModuleNames() const;

	/**
	 * Engine shut-down: PreUnloadCallback on every loaded module that supports automatic shut-down, then
	 * ShutdownModule on each and its destruction, the latest loaded first. Registrations stay.
	 */
	void UnloadModulesAtShutdown();

private:
	FModuleManager() = default;
	struct FImpl;
	FImpl& Impl() const;
};

/**
 * Registers a module linked into the executable while static initialisers run. Holds no data: the
 * constructor registers, InitializeModule creates the module object.
 */
template <class ModuleClass>
class FStaticallyLinkedModuleRegistrant
{
public:
	explicit FStaticallyLinkedModuleRegistrant(const ANSICHAR* InModuleName)
	{
		FInitializeStaticallyLinkedModule InitializerDelegate = FInitializeStaticallyLinkedModule::CreateRaw(this, &FStaticallyLinkedModuleRegistrant<ModuleClass>::InitializeModule);
		const FName ModuleName(InModuleName, FNAME_Add);
		FModuleManager::Get().RegisterStaticallyLinkedModule(ModuleName, InitializerDelegate);
	}

	/** A new module object, or null when the allocation yields none. */
	IModuleInterface* InitializeModule()
	{
		return new (std::nothrow) ModuleClass();
	}
};

/** Registers ModuleImplClass as the module ModuleName while the executable's static initialisers run. */
#define IMPLEMENT_MODULE(ModuleImplClass, ModuleName) \
	static FStaticallyLinkedModuleRegistrant<ModuleImplClass> ModuleRegistrant##ModuleName(#ModuleName); \
	extern "C" void IMPLEMENT_MODULE_##ModuleName() {}

#define IMPLEMENT_GAME_MODULE(ModuleImplClass, ModuleName) IMPLEMENT_MODULE(ModuleImplClass, ModuleName)

#ifndef ZUSK_FOREIGN_ENGINE_DIR
#define ZUSK_FOREIGN_ENGINE_DIR "../../../Engine/"
#endif

/**
 * The primary game module of an executable: its registration under the project's name, the engine-wide
 * project values, and the replacement operator new and delete that route every native allocation to FMemory.
 */
#define IMPLEMENT_PRIMARY_GAME_MODULE(ModuleImplClass, ModuleName, GameName) \
	TCHAR GInternalProjectName[64] = TEXT(GameName); \
	const TCHAR* GForeignEngineDir = TEXT(ZUSK_FOREIGN_ENGINE_DIR); \
	bool GIsGameAgnosticExe = false; \
	IMPLEMENT_MODULE(ModuleImplClass, ModuleName) \
	REPLACEMENT_OPERATOR_NEW_AND_DELETE
