#pragma once

// The engine's basic types, as most headers of a module need them.
#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "Delegates/Delegate.h"
#include "HAL/UnrealMemory.h"
#include "Internationalization/Text.h"
#include "Logging/LogMacros.h"
#include "Math/Vector2D.h"
#include "Misc/AssertionMacros.h"
#include "Misc/CString.h"
#include "Misc/OutputDevice.h"
#include "Templates/UnrealTemplate.h"
#include "UObject/NameTypes.h"
