/*
 * Runs start-up and shut-down around one FEngineLoop. PreInit receives the arguments without the
 * program name, and the executable's directory; its result becomes the exit code. Exit runs even
 * when PreInit has failed.
 */
#include "LaunchEngineLoop.h"

#include "Misc/App.h"

#include <climits>
#include <cstdlib>
#include <unistd.h>

namespace
{
	FString GetExecutableDir(const char* Argv0)
	{
		// The running image itself, whichever way it was started (a relative path or through PATH).
		char Resolved[PATH_MAX];
		// readlink adds no terminator, so one byte is held back for it.
		const ssize_t Length = readlink("/proc/self/exe", Resolved, sizeof(Resolved) - 1);
		if (Length > 0)
		{
			Resolved[Length] = 0;
		}
		const FString Path = Length > 0 ? FString(Resolved) : FString(Argv0);
		const int32 Slash = Path.Find(TEXT("/"), ESearchCase::CaseSensitive, ESearchDir::FromEnd);
		// "/opt/game/run" gives "/opt/game", without the slash.
		return Slash == INDEX_NONE ? FString(TEXT(".")) : Path.Left(Slash);
	}
}

int main(int ArgC, char* ArgV[])
{
	TArray<FString> Arguments;
	for (int32 Index = 1; Index < ArgC; ++Index)
	{
		Arguments.Add(FString(ArgV[Index]));
	}

	FEngineLoop EngineLoop;
	const int32 Result = EngineLoop.PreInit(Arguments, GetExecutableDir(ArgV[0]));
	if (Result == 0)
	{
		UE_LOG(LogInit, Display, TEXT("%s is running from engine directory '%s'."), FApp::GetProjectName(), *EngineLoop.GetEngineDir());
	}
	EngineLoop.Exit();
	return Result;
}
