/*
 * Formats log lines, assertion failures and fatal errors and delivers them to output devices.
 * LogLine and Logf format their arguments first and pass finished text to GLog, while fatal paths
 * add the source location and end in DieWithMessage, which aborts the process.
 * FOutputDeviceRedirector hands each line to its registered devices in the order they were added
 * and then, unless the console is disabled, prints it there. One mutex covers the device list and
 * the console switch.
 */
#include "Logging/LogMacros.h"
#include "Misc/OutputDeviceRedirector.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

DEFINE_LOG_CATEGORY(LogTemp)
DEFINE_LOG_CATEGORY(LogInit)
DEFINE_LOG_CATEGORY(LogModuleManager)

namespace
{
	// Fatal errors go straight to standard error as well, so they are seen even when the log is redirected.
	[[noreturn]] void DieWithMessage(const FString& Message)
	{
		GLog->Serialize(*Message, ELogVerbosity::Fatal, NAME_None);
		// The UTF-8 copy is a temporary that lives until the end of this statement, long enough
		// for fprintf to read it.
		std::fprintf(stderr, "Fatal error: %s\n", TCHAR_TO_UTF8(*Message));
		std::fflush(stdout);
		std::fflush(stderr);
		std::abort();
	}

	FString WithLocation(const FString& Message, const ANSICHAR* File, int32 Line)
	{
		return FString::Printf(TEXT("[File:%s] [Line: %d] %s"), *FString(File), Line, *Message);
	}
}

const TCHAR* ELogVerbosity::ToString(Type Verbosity)
{
	switch (Verbosity)
	{
	case NoLogging:
		return TEXT("NoLogging");
	case Fatal:
		return TEXT("Fatal");
	case Error:
		return TEXT("Error");
	case Warning:
		return TEXT("Warning");
	case Display:
		return TEXT("Display");
	case Log:
		return TEXT("Log");
	case Verbose:
		return TEXT("Verbose");
	case VeryVerbose:
		return TEXT("VeryVerbose");
	}
	return TEXT("Unknown");
}

void FOutputDevice::Logf(const TCHAR* Format, ...)
{
	va_list Args;
	va_start(Args, Format);
	const FString Text = FString::PrintfV(Format, Args);
	va_end(Args);
	Serialize(*Text, ELogVerbosity::Log, NAME_None);
}

void LogLine(const FLogCategoryBase& Category, ELogVerbosity::Type Verbosity, const ANSICHAR* File, int32 Line, const TCHAR* Format, ...)
{
	va_list Args;
	va_start(Args, Format);
	const FString Text = FString::PrintfV(Format, Args);
	va_end(Args);
	// A fatal line does not return to the caller. The file and line are used on this path alone.
	if (Verbosity == ELogVerbosity::Fatal)
	{
		DieWithMessage(WithLocation(Text, File, Line));
	}
	GLog->Serialize(*Text, Verbosity, FName(Category.Name));
}

void FDebug::AssertFailed(const ANSICHAR* Expression, const ANSICHAR* File, int32 Line, const TCHAR* Format, ...)
{
	va_list Args;
	va_start(Args, Format);
	const FString Description = FString::PrintfV(Format, Args);
	va_end(Args);
	// The expression is passed as an argument, so a percent sign in it, as in "A % B == 0", is not
	// read as a format.
	FString Message = FString::Printf(TEXT("Assertion failed: %s"), *FString(Expression));
	if (!Description.IsEmpty())
	{
		Message += TEXT(" ");
		Message += Description;
	}
	DieWithMessage(WithLocation(Message, File, Line));
}

void LowLevelFatalErrorHandler(const ANSICHAR* File, int32 Line, const TCHAR* Format, ...)
{
	va_list Args;
	va_start(Args, Format);
	const FString Message = FString::PrintfV(Format, Args);
	va_end(Args);
	DieWithMessage(WithLocation(Message, File, Line));
}

struct FOutputDeviceRedirector::FImpl
{
	// Recursive, because Serialize holds it while calling the devices, and a device that logs on
	// the same thread locks it again.
	std::recursive_mutex Mutex;
	std::vector<FOutputDevice*> Devices;
	bool bConsoleEnabled = true;
};

FOutputDeviceRedirector* FOutputDeviceRedirector::Get()
{
	static FOutputDeviceRedirector* Redirector = new FOutputDeviceRedirector();
	return Redirector;
}

FOutputDeviceRedirector::FImpl& FOutputDeviceRedirector::Impl()
{
	static FImpl* Instance = new FImpl();
	return *Instance;
}

// Stores the bare pointer and does not take ownership, so a device must be removed before it is
// destroyed. A device added twice receives each line twice, and one removal takes out one entry.
void FOutputDeviceRedirector::AddOutputDevice(FOutputDevice* Device)
{
	std::lock_guard<std::recursive_mutex> Lock(Impl().Mutex);
	Impl().Devices.push_back(Device);
}

void FOutputDeviceRedirector::RemoveOutputDevice(FOutputDevice* Device)
{
	std::lock_guard<std::recursive_mutex> Lock(Impl().Mutex);
	auto& Devices = Impl().Devices;
	for (auto It = Devices.begin(); It != Devices.end(); ++It)
	{
		if (*It == Device)
		{
			Devices.erase(It);
			// Erasing invalidates the iterator, so the loop must end here.
			break;
		}
	}
}

void FOutputDeviceRedirector::SetConsoleEnabled(bool bEnabled)
{
	std::lock_guard<std::recursive_mutex> Lock(Impl().Mutex);
	Impl().bConsoleEnabled = bEnabled;
}

void FOutputDeviceRedirector::Serialize(const TCHAR* Text, ELogVerbosity::Type Verbosity, const FName& Category)
{
	std::lock_guard<std::recursive_mutex> Lock(Impl().Mutex);
	// A device must not add or remove devices from its Serialize, as that would change the vector
	// during this loop.
	for (FOutputDevice* Device : Impl().Devices)
	{
		Device->Serialize(Text, Verbosity, Category);
	}
	// Fatal text is left out because DieWithMessage prints it to standard error itself.
	if (Impl().bConsoleEnabled && Verbosity != ELogVerbosity::Fatal)
	{
		FString Line;
		if (!Category.IsNone())
		{
			Line += Category.ToString();
			Line += TEXT(": ");
		}
		// The ordinary level is not spelled out: LogInit with "Ready" prints "LogInit: Ready" at
		// Log and "LogInit: Warning: Ready" at Warning.
		if (Verbosity != ELogVerbosity::Log)
		{
			Line += ELogVerbosity::ToString(Verbosity);
			Line += TEXT(": ");
		}
		Line += Text;
		std::FILE* Stream = Verbosity <= ELogVerbosity::Warning ? stderr : stdout;
		std::fprintf(Stream, "%s\n", TCHAR_TO_UTF8(*Line));
		// Flushed line by line, so what was printed is not lost in a buffer if the process aborts.
		std::fflush(Stream);
	}
}
