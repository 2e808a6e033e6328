#include "LaunchEngineLoop.h"

#include "Misc/App.h"
#include "Modules/ModuleManager.h"
#include "UObject/GarbageCollection.h"
#include "UObject/UObjectGlobals.h"

int32 FEngineLoop::PreInit(const TArray<FString>& Arguments, const FString& ExecutableDir)
{
	LaunchSetGameName(Arguments);
	EngineDir = LaunchResolveEngineDir(ExecutableDir);

	// Every compiled-in class and struct exists before any module's start-up code runs.
	ProcessNewlyLoadedUObjects();

	// Plug-in modules load before the project's primary module, as their loading phase comes first.
	FModuleManager& ModuleManager = FModuleManager::Get();
	const FName ProjectModuleName(FApp::GetProjectName());
	TArray<FName> LoadOrder;
	for (const FName& Name : ModuleManager.GetStaticallyLinkedModuleNames())
	{
		if (Name != ProjectModuleName)
		{
			LoadOrder.Add(Name);
		}
	}
	LoadOrder.Add(ProjectModuleName);

	for (const FName& Name : LoadOrder)
	{
		if (ModuleManager.LoadModule(Name) == nullptr)
		{
			UE_LOG(LogInit, Error, TEXT("Failed to load module '%s'."), *Name.ToString());
			return 1;
		}
		UE_LOG(LogInit, Display, TEXT("Loaded module '%s'."), *Name.ToString());
	}
	return 0;
}

void FEngineLoop::Exit()
{
	FModuleManager::Get().UnloadModulesAtShutdown();
	// What the modules let go of goes now, while the object system is still whole.
	CollectGarbage();
}
