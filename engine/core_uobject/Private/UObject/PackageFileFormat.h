#pragma once

#include "CoreMinimal.h"

#include <vector>

// The text of a package file as plain records, before any object exists. Shared by saving (names it
// can write) and loading (blocks to check and create).

/** One "Name=Value" or "Name(Index)=Value" line of an object block. */
struct FPackageFileProperty
{
	FString Name;
	/** INDEX_NONE when the line names no element. */
	int32 ArrayIndex = INDEX_NONE;
	FString Value;
	int32 Line = 0;
};

/** One Begin Object ... End Object block. */
struct FPackageFileObject
{
	FString ClassPath;
	FString Name;
	int32 Line = 0;
	std::vector<FPackageFileProperty> Properties;
	std::vector<FPackageFileObject> SubObjects;
};

struct FPackageFileContents
{
	FString PackageName;
	int32 Line = 0;
	std::vector<FPackageFileObject> Objects;
};

/** What is wrong, and where; line 0 means the file as a whole. */
struct FPackageFileError
{
	int32 Line = 0;
	FString Message;
};

namespace PackageFileFormat
{
	/** Names end at whitespace and paths split at '.' and ':', so a name holding either could not be read back. */
	bool IsValidObjectName(const FString& Name);
	bool IsValidPackageName(const FString& Name);
	/** Why IsValidObjectName refuses a name, for messages. */
	const TCHAR* GetObjectNameRule();

	/** Splits the text into blocks and checks the syntax only; classes, names and values are the loader's. */
	bool Parse(const FString& Text, FPackageFileContents& OutContents, FPackageFileError& OutError);

	/** "file:line: message", or "file: message" for line 0. */
	FString FormatError(const FString& Filename, const FPackageFileError& Error);

	/** At most a short stretch of a line, for quoting it in a message. */
	FString Excerpt(const FString& Text);

	/** The whole file as text; false with the reason when it cannot be read. */
	bool ReadTextFile(const FString& Filename, FString& OutText, FString& OutReason);
	/** Replaces the file with the text as UTF-8; false with the reason when it cannot be written. */
	bool WriteTextFile(const FString& Filename, const FString& Text, FString& OutReason);
}
