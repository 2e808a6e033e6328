/*
 * Funnels the inline Log overloads into one virtual Serialize, so a concrete device has a single
 * function to override.
 */
#pragma once

#include "CoreTypes.h"
#include "Logging/LogVerbosity.h"
#include "UObject/NameTypes.h"

/** Somewhere that text can be written: the log, the console, a buffer, nowhere. */
class CORE_API FOutputDevice
{
public:
	FOutputDevice() = default;
	virtual ~FOutputDevice() = default;
	FOutputDevice(const FOutputDevice&) = default;
	FOutputDevice& operator=(const FOutputDevice&) = default;

	virtual void Serialize(const TCHAR* Text, ELogVerbosity::Type Verbosity, const FName& Category) = 0;

	void Log(const TCHAR* Text) { Serialize(Text, ELogVerbosity::Log, NAME_None); }
	/* The device gets a pointer into Text's own characters, so it must copy them if it keeps the
	   line after Serialize returns. */
	void Log(const FString& Text) { Serialize(*Text, ELogVerbosity::Log, NAME_None); }
	void Log(const FName& Category, ELogVerbosity::Type Verbosity, const FString& Text) { Serialize(*Text, Verbosity, Category); }
	void Logf(const TCHAR* Format, ...);
};
