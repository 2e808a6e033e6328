#pragma once

#include "CoreMinimal.h"
#include "Modules/ModuleInterface.h"

/** The dialogue plug-in's module object. Its types reach the engine through reflection; the module has nothing to do. */
class FDialoguePluginModule : public IModuleInterface
{
public:
	void StartupModule() override;
	void ShutdownModule() override;
};
