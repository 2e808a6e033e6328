/*
 * Provides comparison and number parsing for zero-terminated TCHAR strings. The comparisons return
 * the difference of the first unequal code units, so the sign gives the order; the
 * case-insensitive ones fold each unit with ToLowerAscii first. None of the functions accepts a
 * null pointer.
 */
#include "Misc/CString.h"

#include <cmath>
#include <cstdlib>

int32 FCString::Strlen(const TCHAR* String)
{
	int32 Length = 0;
	while (String[Length])
	{
		++Length;
	}
	return Length;
}

int32 FCString::Strcmp(const TCHAR* A, const TCHAR* B)
{
	for (;; ++A, ++B)
	{
		if (*A != *B || *A == 0)
		{
			return int32(*A) - int32(*B);
		}
	}
}

int32 FCString::Strncmp(const TCHAR* A, const TCHAR* B, SIZE_T Count)
{
	// At most Count units are read, and a count of zero compares as equal.
	for (; Count > 0; ++A, ++B, --Count)
	{
		if (*A != *B || *A == 0)
		{
			return int32(*A) - int32(*B);
		}
	}
	return 0;
}

int32 FCString::Stricmp(const TCHAR* A, const TCHAR* B)
{
	for (;; ++A, ++B)
	{
		const TCHAR LowerA = ToLowerAscii(*A);
		const TCHAR LowerB = ToLowerAscii(*B);
		if (LowerA != LowerB || LowerA == 0)
		{
			return int32(LowerA) - int32(LowerB);
		}
	}
}

int32 FCString::Strnicmp(const TCHAR* A, const TCHAR* B, SIZE_T Count)
{
	for (; Count > 0; ++A, ++B, --Count)
	{
		const TCHAR LowerA = ToLowerAscii(*A);
		const TCHAR LowerB = ToLowerAscii(*B);
		if (LowerA != LowerB || LowerA == 0)
		{
			return int32(LowerA) - int32(LowerB);
		}
	}
	return 0;
}

// Parsing stops at the first character that is not a digit: " -42abc" gives -42, and text without
// digits gives 0.
int64 FCString::Atoi64(const TCHAR* String)
{
	while (IsWhitespace(*String))
	{
		++String;
	}
	bool bNegative = false;
	if (*String == TEXT('-') || *String == TEXT('+'))
	{
		bNegative = *String == TEXT('-');
		++String;
	}
	uint64 Value = 0;
	while (IsDigit(*String))
	{
		Value = Value * 10 + uint64(*String - TEXT('0'));
		++String;
	}
	return bNegative ? -int64(Value) : int64(Value);
}

int32 FCString::Atoi(const TCHAR* String)
{
	return static_cast<int32>(Atoi64(String));
}

double FCString::Atod(const TCHAR* String)
{
	// Numbers are ASCII: narrow them and let the C runtime parse.
	char Buffer[128];
	int32 Length = 0;
	while (String[Length] && Length < int32(sizeof(Buffer)) - 1)
	{
		const TCHAR Char = String[Length];
		// A character outside ASCII becomes '?', which ends the number for strtod.
		Buffer[Length] = Char < 128 ? char(Char) : '?';
		++Length;
	}
	Buffer[Length] = 0;
	return std::strtod(Buffer, nullptr);
}
