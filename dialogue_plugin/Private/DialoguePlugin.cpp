/*
 * Registers the plug-in's module with the engine through empty startup and shutdown hooks.
 */
#include "DialoguePlugin.h"

#include "Modules/ModuleManager.h"

void FDialoguePluginModule::StartupModule()
{
}

void FDialoguePluginModule::ShutdownModule()
{
}

IMPLEMENT_MODULE(FDialoguePluginModule, DialoguePlugin)
