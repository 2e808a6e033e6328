#pragma once

#include "CoreTypes.h"
#include "Logging/LogVerbosity.h"
#include "Misc/AssertionMacros.h"

/** A log category: its name, and the most verbose level that it lets through. */
struct FLogCategoryBase
{
	const TCHAR* Name;
	ELogVerbosity::Type Verbosity;
};

/** Formats one line and sends it to the engine's log; a Fatal line then stops the process. */
CORE_API void LogLine(const FLogCategoryBase& Category, ELogVerbosity::Type Verbosity, const ANSICHAR* File, int32 Line, const TCHAR* Format, ...);

#define DECLARE_LOG_CATEGORY_EXTERN(CategoryName, DefaultVerbosity, CompileTimeVerbosity) extern FLogCategoryBase CategoryName;
#define DEFINE_LOG_CATEGORY(CategoryName) FLogCategoryBase CategoryName = {TEXT(#CategoryName), ELogVerbosity::Log};
#define DEFINE_LOG_CATEGORY_STATIC(CategoryName, DefaultVerbosity, CompileTimeVerbosity) \
	static FLogCategoryBase CategoryName = {TEXT(#CategoryName), ELogVerbosity::DefaultVerbosity};

#define UE_LOG(CategoryName, LineVerbosity, Format, ...) \
	do \
	{ \
		if (ELogVerbosity::LineVerbosity <= CategoryName.Verbosity || ELogVerbosity::LineVerbosity == ELogVerbosity::Fatal) \
		{ \
			LogLine(CategoryName, ELogVerbosity::LineVerbosity, __FILE__, __LINE__, Format, ##__VA_ARGS__); \
		} \
	} while (0)

CORE_API DECLARE_LOG_CATEGORY_EXTERN(LogTemp, Log, All)
CORE_API DECLARE_LOG_CATEGORY_EXTERN(LogInit, Log, All)
CORE_API DECLARE_LOG_CATEGORY_EXTERN(LogModuleManager, Log, All)
