/*
 * Picks the engine directory by probing for a Binaries folder under each candidate, joined to the
 * executable's directory. The path returned is the candidate itself, not the joined one.
 */
#include "LaunchEngineLoop.h"

#include "CoreGlobals.h"

#include <sys/stat.h>

namespace
{
	bool DirectoryExists(const FString& Path)
	{
		struct stat Info;
		return stat(TCHAR_TO_UTF8(*Path), &Info) == 0 && S_ISDIR(Info.st_mode);
	}

	FString JoinPath(const FString& Base, const FString& Relative)
	{
		// An absolute Relative replaces Base, so a built-in directory of "/opt/Engine/" is probed
		// as it stands.
		if (Base.IsEmpty() || Relative.StartsWith(TEXT("/")))
		{
			return Relative;
		}
		return Base.EndsWith(TEXT("/")) ? Base + Relative : Base + TEXT("/") + Relative;
	}
}

FString LaunchResolveEngineDir(const FString& ExecutableDir)
{
	const FString DefaultEngineDir = TEXT("../../../Engine/");
	if (DirectoryExists(JoinPath(ExecutableDir, DefaultEngineDir + TEXT("Binaries"))))
	{
		return DefaultEngineDir;
	}
	const FString ForeignEngineDir = GForeignEngineDir ? FString(GForeignEngineDir) : FString();
	if (!ForeignEngineDir.IsEmpty() && DirectoryExists(JoinPath(ExecutableDir, ForeignEngineDir + TEXT("Binaries"))))
	{
		return ForeignEngineDir;
	}
	return DefaultEngineDir;
}
