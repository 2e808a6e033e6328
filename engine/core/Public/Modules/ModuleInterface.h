#pragma once

#include "CoreTypes.h"

/** What the module manager knows of a module. The slots are in the engine's order. */
class IModuleInterface
{
public:
	virtual ~IModuleInterface() {}

	/** Called once, right after the module object is created. */
	virtual void StartupModule() {}
	/** Called on every module that shuts down automatically, before any of them is shut down. */
	virtual void PreUnloadCallback() {}
	virtual void PostLoadCallback() {}
	/** Called before the module object is destroyed. */
	virtual void ShutdownModule() {}
	virtual bool SupportsDynamicReloading() { return true; }
	virtual bool SupportsAutomaticShutdown() { return true; }
	virtual bool IsGameModule() const { return false; }
};
