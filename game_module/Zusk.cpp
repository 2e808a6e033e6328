#include "Zusk.h"

#include "Modules/ModuleManager.h"

// The game's primary module: registration under the project's name, the engine-wide project values and
// the executable's operator new and delete. The game itself lives in its content.
IMPLEMENT_PRIMARY_GAME_MODULE(FDefaultModuleImpl, Zusk, "Zusk");
