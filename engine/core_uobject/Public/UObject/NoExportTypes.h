#pragma once

#include "UObject/Class.h"

// Reflection of the engine's own value types that are declared in Core, outside any reflected header.

/** FVector2D as the struct "/Script/CoreUObject.Vector2D". */
COREUOBJECT_API UScriptStruct* Z_Construct_UScriptStruct_FVector2D();
