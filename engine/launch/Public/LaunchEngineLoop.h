#pragma once

#include "CoreMinimal.h"

/** The executable's start-up, main loop and shut-down. */
class FEngineLoop
{
public:
	/**
	 * Checks the project's name against the command line, finds the engine directory and loads the
	 * modules: the plug-ins' first, then the project's primary module. Returns 0 on success.
	 */
	int32 PreInit(const TArray<FString>& Arguments, const FString& ExecutableDir);
	/** Shuts the modules down. */
	void Exit();

	const FString& GetEngineDir() const { return EngineDir; }

private:
	FString EngineDir;
};

/**
 * The project name check of start-up. A first argument naming a project file (".uproject") must match the
 * built-in name apart from letter case, and its own spelling then becomes the project's name; a name that
 * is then empty or "None" is fatal.
 */
void LaunchSetGameName(const TArray<FString>& Arguments);

/**
 * The engine directory, relative to the executable's directory: "../../../Engine/" when that folder holds
 * "Binaries", else the built-in directory when it does, else "../../../Engine/".
 */
FString LaunchResolveEngineDir(const FString& ExecutableDir);
