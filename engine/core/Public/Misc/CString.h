#pragma once

#include "CoreTypes.h"

/** C-string helpers on 16-bit code units. */
struct CORE_API FCString
{
	static int32 Strlen(const TCHAR* String);
	static int32 Strcmp(const TCHAR* A, const TCHAR* B);
	static int32 Strncmp(const TCHAR* A, const TCHAR* B, SIZE_T Count);
	/** Case-insensitive comparison that folds only the capitals A to Z; every other code unit compares as it is. */
	static int32 Stricmp(const TCHAR* A, const TCHAR* B);
	static int32 Strnicmp(const TCHAR* A, const TCHAR* B, SIZE_T Count);
	static int32 Atoi(const TCHAR* String);
	static int64 Atoi64(const TCHAR* String);
	static double Atod(const TCHAR* String);
	static float Atof(const TCHAR* String) { return static_cast<float>(Atod(String)); }

	/** The capitals A to Z mapped to a to z; any other unit unchanged. */
	static FORCEINLINE TCHAR ToLowerAscii(TCHAR Char) { return (Char >= TEXT('A') && Char <= TEXT('Z')) ? TCHAR(Char + 32) : Char; }
	static FORCEINLINE TCHAR ToUpperAscii(TCHAR Char) { return (Char >= TEXT('a') && Char <= TEXT('z')) ? TCHAR(Char - 32) : Char; }
	static FORCEINLINE bool IsWhitespace(TCHAR Char) { return Char == TEXT(' ') || Char == TEXT('\t') || Char == TEXT('\r') || Char == TEXT('\n'); }
	static FORCEINLINE bool IsDigit(TCHAR Char) { return Char >= TEXT('0') && Char <= TEXT('9'); }
	static FORCEINLINE bool IsAlpha(TCHAR Char) { return (Char >= TEXT('a') && Char <= TEXT('z')) || (Char >= TEXT('A') && Char <= TEXT('Z')); }
};
