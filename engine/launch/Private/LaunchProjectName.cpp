/*
 * Settles the project's name from the first argument. A general executable has no other source for
 * it, while a game's own executable accepts only its built-in name and adopts the argument's
 * spelling. Both paths end in the same test for a usable name.
 */
#include "LaunchEngineLoop.h"

#include "Misc/App.h"

namespace
{
	// "path/to/Zusk.uproject" gives "Zusk"; anything that is not a project file gives nothing.
	bool GetProjectFileBaseName(const FString& Argument, FString& OutBaseName)
	{
		if (!Argument.EndsWith(TEXT(".uproject"), ESearchCase::IgnoreCase))
		{
			return false;
		}
		int32 Start = Argument.Len();
		while (Start > 0 && Argument[Start - 1] != TEXT('/') && Argument[Start - 1] != TEXT('\\'))
		{
			--Start;
		}
		// Nine is the length of ".uproject". In "path/to/Zusk.uproject", 21 characters long, Start
		// stops at 8, and 21 - 8 - 9 leaves 4 characters.
		OutBaseName = Argument.Mid(Start, Argument.Len() - Start - 9);
		return true;
	}
}

void LaunchSetGameName(const TArray<FString>& Arguments)
{
	FString ProjectFileName;
	const bool bHasProjectFile = Arguments.Num() > 0 && GetProjectFileBaseName(Arguments[0], ProjectFileName);

	if (GIsGameAgnosticExe)
	{
		// A general executable takes its project from the command line alone.
		FApp::SetProjectName(bHasProjectFile ? *ProjectFileName : TEXT(""));
	}
	else if (bHasProjectFile)
	{
		if (FCString::Stricmp(*ProjectFileName, FApp::GetProjectName()) != 0)
		{
			LowLevelFatalError(TEXT("The project file '%s' does not belong to this game: its name must be '%s', apart from letter case."), *Arguments[0], FApp::GetProjectName());
		}
		FApp::SetProjectName(*ProjectFileName);
	}

	if (!FApp::HasProjectName())
	{
		LowLevelFatalError(TEXT("Could not set game name!"));
	}
}
