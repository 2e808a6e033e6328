#pragma once

#include "CoreTypes.h"

struct CORE_API FDebug
{
	/** Reports a failed assertion as a fatal error and stops the process. */
	[[noreturn]] static void AssertFailed(const ANSICHAR* Expression, const ANSICHAR* File, int32 Line, const TCHAR* Format = TEXT(""), ...);
};

/** Prints the message as a fatal error, with where it was raised, and stops the process. */
[[noreturn]] CORE_API void LowLevelFatalErrorHandler(const ANSICHAR* File, int32 Line, const TCHAR* Format, ...);

#define LowLevelFatalError(Format, ...) LowLevelFatalErrorHandler(__FILE__, __LINE__, Format, ##__VA_ARGS__)

#define check(Expr) \
	do \
	{ \
		if (__builtin_expect(!(Expr), 0)) \
		{ \
			FDebug::AssertFailed(#Expr, __FILE__, __LINE__); \
		} \
	} while (0)

#define checkf(Expr, Format, ...) \
	do \
	{ \
		if (__builtin_expect(!(Expr), 0)) \
		{ \
			FDebug::AssertFailed(#Expr, __FILE__, __LINE__, Format, ##__VA_ARGS__); \
		} \
	} while (0)

#define checkNoEntry() FDebug::AssertFailed("Enclosing block should never be called", __FILE__, __LINE__)
#define verify(Expr) check(Expr)
