/*
 * Ranks log levels so that a lower non-zero value is more severe.
 */
#pragma once

#include "CoreTypes.h"

namespace ELogVerbosity
{
	enum Type : uint8
	{
		NoLogging = 0,
		Fatal,
		Error,
		Warning,
		Display,
		Log,
		Verbose,
		VeryVerbose,
	};

	CORE_API const TCHAR* ToString(Type Verbosity);
}
