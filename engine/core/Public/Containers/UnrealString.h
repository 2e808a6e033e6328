#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Misc/CString.h"

#include <cstdarg>

namespace ESearchCase
{
	enum Type
	{
		CaseSensitive,
		IgnoreCase,
	};
}

namespace ESearchDir
{
	enum Type
	{
		FromStart,
		FromEnd,
	};
}

/**
 * The engine's string: 16-bit code units with a terminator, held in an array. The empty string owns no
 * storage. Equality ignores the case of A to Z, as the engine's does.
 */
class CORE_API FString
{
public:
	FString() = default;
	FString(const FString&) = default;
	FString(FString&&) = default;
	FString& operator=(const FString&) = default;
	FString& operator=(FString&&) = default;

	FString(const TCHAR* String);
	/** From 8-bit text, read as UTF-8. */
	FString(const ANSICHAR* String);
	FString(int32 Count, const TCHAR* String);

	FString& operator=(const TCHAR* String);

	/** The characters; an empty string gives "" rather than null. */
	FORCEINLINE const TCHAR* operator*() const { return Data.Num() ? Data.GetData() : TEXT(""); }
	FORCEINLINE int32 Len() const { return Data.Num() ? Data.Num() - 1 : 0; }
	FORCEINLINE bool IsEmpty() const { return Data.Num() <= 1; }
	FORCEINLINE TArray<TCHAR>& GetCharArray() { return Data; }
	FORCEINLINE const TArray<TCHAR>& GetCharArray() const { return Data; }
	FORCEINLINE TCHAR& operator[](int32 Index) { return Data[Index]; }
	FORCEINLINE const TCHAR& operator[](int32 Index) const { return Data[Index]; }

	void Empty() { Data.Empty(); }
	void Reset() { Data.Reset(); }

	FString& AppendChars(const TCHAR* Chars, int32 Count);
	FString& AppendChar(TCHAR Char) { return AppendChars(&Char, 1); }
	FString& operator+=(const TCHAR* Chars) { return AppendChars(Chars, FCString::Strlen(Chars)); }
	FString& operator+=(const FString& Other) { return AppendChars(*Other, Other.Len()); }
	FString& operator+=(TCHAR Char) { return AppendChar(Char); }

	friend FString operator+(const FString& A, const FString& B);
	friend FString operator+(const FString& A, const TCHAR* B);
	friend FString operator+(const TCHAR* A, const FString& B);

	/** Case-insensitive (A to Z), as the engine's string equality is. */
	friend bool operator==(const FString& A, const FString& B) { return FCString::Stricmp(*A, *B) == 0; }
	friend bool operator==(const FString& A, const TCHAR* B) { return FCString::Stricmp(*A, B) == 0; }
	friend bool operator==(const TCHAR* A, const FString& B) { return FCString::Stricmp(A, *B) == 0; }
	friend bool operator!=(const FString& A, const FString& B) { return !(A == B); }
	friend bool operator!=(const FString& A, const TCHAR* B) { return !(A == B); }
	friend bool operator<(const FString& A, const FString& B) { return FCString::Stricmp(*A, *B) < 0; }

	bool Equals(const FString& Other, ESearchCase::Type SearchCase = ESearchCase::CaseSensitive) const;
	int32 Compare(const FString& Other, ESearchCase::Type SearchCase = ESearchCase::CaseSensitive) const;

	int32 Find(const TCHAR* SubString, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase, ESearchDir::Type SearchDir = ESearchDir::FromStart, int32 StartPosition = INDEX_NONE) const;
	bool Contains(const TCHAR* SubString, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const { return Find(SubString, SearchCase) != INDEX_NONE; }
	bool StartsWith(const TCHAR* Prefix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;
	bool EndsWith(const TCHAR* Suffix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;

	FString Left(int32 Count) const { return Mid(0, Count); }
	FString Right(int32 Count) const { return Mid(Len() - Count, Count); }
	FString Mid(int32 Start, int32 Count = INT32_MAX) const;
	FString TrimStartAndEnd() const;
	FString ToLower() const;
	FString ToUpper() const;
	FString Replace(const TCHAR* From, const TCHAR* To, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;

	/** printf-style formatting; %s takes a TCHAR string, the argument is never itself a format. */
	static FString Printf(const TCHAR* Format, ...);
	static FString PrintfV(const TCHAR* Format, va_list Args);
	static FString FromInt(int32 Value);
	/** Shortest text that reads back as the same float. */
	static FString SanitizeFloat(double Value);

private:
	TArray<TCHAR> Data;
};

CORE_API uint32 GetTypeHash(const FString& String);

/** 16-bit text as UTF-8, for the C runtime and the console. */
class CORE_API FTCHARToUTF8
{
public:
	explicit FTCHARToUTF8(const TCHAR* Source);
	FTCHARToUTF8(const TCHAR* Source, int32 Count);
	~FTCHARToUTF8();
	FTCHARToUTF8(const FTCHARToUTF8&) = delete;
	FTCHARToUTF8& operator=(const FTCHARToUTF8&) = delete;

	const ANSICHAR* Get() const { return Buffer ? Buffer : ""; }
	int32 Length() const { return Size; }

private:
	ANSICHAR* Buffer = nullptr;
	int32 Size = 0;
};

/** Appends UTF-8 text to a string as 16-bit code units. */
CORE_API void AppendUTF8(FString& Dest, const ANSICHAR* Source, int32 Count);

#define TCHAR_TO_UTF8(Str) (FTCHARToUTF8(Str).Get())
