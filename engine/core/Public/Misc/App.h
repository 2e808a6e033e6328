#pragma once

#include "CoreGlobals.h"
#include "CoreTypes.h"

class CORE_API FApp
{
public:
	/** The project's name, as the primary game module built it in or start-up set it. */
	static const TCHAR* GetProjectName() { return GInternalProjectName; }
	static bool HasProjectName();
	/** Replaces the project's name, keeping at most 63 characters. */
	static void SetProjectName(const TCHAR* InProjectName);
};
