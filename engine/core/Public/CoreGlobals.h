#pragma once

#include "CoreTypes.h"

// Engine-wide values that the executable's primary game module defines.

/** The project's name: zero-terminated, at most 63 characters. */
extern TCHAR GInternalProjectName[64];
/** The engine directory of the installation the build used: absolute, forward slashes, closing slash. */
extern const TCHAR* GForeignEngineDir;
/** Whether the executable serves any project (true) or belongs to one (false). */
extern bool GIsGameAgnosticExe;
