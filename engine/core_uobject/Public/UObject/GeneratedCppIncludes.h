#pragma once

// Everything generated registration code uses.
#include "UObject/Class.h"
#include "UObject/Interface.h"
#include "UObject/NoExportTypes.h"
#include "UObject/Object.h"
#include "UObject/Package.h"
#include "UObject/Stack.h"
#include "UObject/UObjectCodeGen.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"

#include <cstddef>
