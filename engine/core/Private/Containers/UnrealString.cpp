/*
 * Implements the engine's string as a character array that is either empty or ends in a zero, with
 * searching, formatting and UTF-8 conversion around it. AppendChars sets the terminator anew
 * whenever text grows, which lets the C-style routines read the array directly. Formatting walks
 * the format string itself, pads and copies text on its own, and hands numbers to the C runtime in
 * narrow characters that are widened afterwards. The two UTF-8 converters mirror each other,
 * joining surrogate pairs on the way out and splitting large code points on the way in.
 */
#include "Containers/UnrealString.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace
{
	// Folds both sides with the same function GetTypeHash uses, so case-insensitive matching and
	// hashing agree on letters.
	bool CharsEqual(TCHAR A, TCHAR B, ESearchCase::Type SearchCase)
	{
		return SearchCase == ESearchCase::CaseSensitive ? A == B : FCString::ToLowerAscii(A) == FCString::ToLowerAscii(B);
	}

	void AppendAscii(FString& Dest, const char* Text, int32 Count);

	/** Formats one number with the C runtime, into a buffer as large as the result needs. */
	template <typename ValueType>
	void AppendFormattedNumber(FString& Dest, const char* Spec, ValueType Value)
	{
		char Small[128];
		// The return value is the full length without the terminator, even when the text was cut
		// to fit; a negative value means the formatting failed, and nothing is appended.
		const int32 Needed = std::snprintf(Small, sizeof(Small), Spec, Value);
		if (Needed < 0)
		{
			return;
		}
		// Strictly less, because the terminator needs a place too: 127 characters fit in the
		// 128-byte buffer, 128 do not.
		if (Needed < int32(sizeof(Small)))
		{
			AppendAscii(Dest, Small, Needed);
			return;
		}
		char* Large = static_cast<char*>(FMemory::Malloc(SIZE_T(Needed) + 1));
		std::snprintf(Large, SIZE_T(Needed) + 1, Spec, Value);
		AppendAscii(Dest, Large, Needed);
		FMemory::Free(Large);
	}

	// Appends narrow ASCII (the output of the C runtime's number formatting).
	void AppendAscii(FString& Dest, const char* Text, int32 Count)
	{
		TCHAR Wide[128];
		// Widens in pieces of at most 128, so long text needs no second heap block: 300 characters
		// go out as 128, 128 and 44.
		while (Count > 0)
		{
			const int32 Chunk = Count < 128 ? Count : 128;
			for (int32 Index = 0; Index < Chunk; ++Index)
			{
				Wide[Index] = TCHAR(static_cast<unsigned char>(Text[Index]));
			}
			Dest.AppendChars(Wide, Chunk);
			Text += Chunk;
			Count -= Chunk;
		}
	}
}

FString::FString(const TCHAR* String)
{
	if (String && *String)
	{
		AppendChars(String, FCString::Strlen(String));
	}
}

FString::FString(const ANSICHAR* String)
{
	if (String && *String)
	{
		// Narrow text is decoded as UTF-8, so the resulting length can be smaller than the byte
		// count.
		AppendUTF8(*this, String, static_cast<int32>(std::strlen(String)));
	}
}

FString::FString(int32 Count, const TCHAR* String)
{
	// Reads exactly Count characters, so String needs no terminator; a zero or negative Count
	// gives the empty string.
	if (Count > 0)
	{
		AppendChars(String, Count);
	}
}

FString& FString::operator=(const TCHAR* String)
{
	// The source may point into this string's own array, which the Reset below would empty before
	// it was read.
	if (String >= Data.GetData() && String < Data.GetData() + Data.Num())
	{
		// Assigning part of ourselves: copy first.
		FString Copy(String);
		*this = MoveTemp(Copy);
		return *this;
	}
	Data.Reset();
	if (String && *String)
	{
		AppendChars(String, FCString::Strlen(String));
	}
	return *this;
}

FString& FString::AppendChars(const TCHAR* Chars, int32 Count)
{
	check(Count >= 0);
	if (Count == 0)
	{
		return *this;
	}
	const int32 OldLen = Len();
	// The first append also makes room for the terminator; later ones reuse the old terminator's
	// place. Appending "ab" to an empty string makes 3 elements, and "cde" after it makes 6, with
	// the text written from index 2 and the new zero at index 5.
	Data.AddUninitialized(Data.Num() ? Count : Count + 1);
	FMemory::Memmove(Data.GetData() + OldLen, Chars, sizeof(TCHAR) * Count);
	Data[OldLen + Count] = 0;
	return *this;
}

FString operator+(const FString& A, const FString& B)
{
	FString Result;
	// Room for both texts and the terminator at once, so the two appends need not reallocate.
	Result.Data.Reserve(A.Len() + B.Len() + 1);
	Result += A;
	Result += B;
	return Result;
}

FString operator+(const FString& A, const TCHAR* B)
{
	FString Result(A);
	Result += B;
	return Result;
}

FString operator+(const TCHAR* A, const FString& B)
{
	FString Result(A);
	Result += B;
	return Result;
}

bool FString::Equals(const FString& Other, ESearchCase::Type SearchCase) const
{
	return Compare(Other, SearchCase) == 0;
}

int32 FString::Compare(const FString& Other, ESearchCase::Type SearchCase) const
{
	return SearchCase == ESearchCase::CaseSensitive ? FCString::Strcmp(**this, *Other) : FCString::Stricmp(**this, *Other);
}

// Tests positions one by one and returns the first match in the search direction. From the start,
// StartPosition is the lowest index a match may begin at; from the end, it is the index a match
// must not reach past.
int32 FString::Find(const TCHAR* SubString, ESearchCase::Type SearchCase, ESearchDir::Type SearchDir, int32 StartPosition) const
{
	const int32 SubLen = FCString::Strlen(SubString);
	const int32 MyLen = Len();
	if (SubLen > MyLen)
	{
		return INDEX_NONE;
	}
	auto MatchesAt = [&](int32 Position)
	{
		for (int32 Index = 0; Index < SubLen; ++Index)
		{
			if (!CharsEqual(Data[Position + Index], SubString[Index], SearchCase))
			{
				return false;
			}
		}
		return true;
	};
	if (SearchDir == ESearchDir::FromStart)
	{
		for (int32 Position = StartPosition == INDEX_NONE ? 0 : StartPosition; Position + SubLen <= MyLen; ++Position)
		{
			if (MatchesAt(Position))
			{
				return Position;
			}
		}
	}
	else
	{
		// Searching "abcabc" backwards for "bc" begins at 6 - 2 = 4 and matches there; with
		// StartPosition 4 it begins at 2, fails, and matches at 1.
		int32 Position = StartPosition == INDEX_NONE ? MyLen - SubLen : StartPosition - SubLen;
		for (; Position >= 0; --Position)
		{
			if (MatchesAt(Position))
			{
				return Position;
			}
		}
	}
	return INDEX_NONE;
}

bool FString::StartsWith(const TCHAR* Prefix, ESearchCase::Type SearchCase) const
{
	const int32 PrefixLen = FCString::Strlen(Prefix);
	if (PrefixLen > Len())
	{
		return false;
	}
	return SearchCase == ESearchCase::CaseSensitive ? FCString::Strncmp(**this, Prefix, PrefixLen) == 0 : FCString::Strnicmp(**this, Prefix, PrefixLen) == 0;
}

bool FString::EndsWith(const TCHAR* Suffix, ESearchCase::Type SearchCase) const
{
	const int32 SuffixLen = FCString::Strlen(Suffix);
	if (SuffixLen > Len())
	{
		return false;
	}
	// The tail runs up to the string's own terminator, so a plain comparison covers exactly the
	// suffix length.
	const TCHAR* Tail = **this + Len() - SuffixLen;
	return SearchCase == ESearchCase::CaseSensitive ? FCString::Strcmp(Tail, Suffix) == 0 : FCString::Stricmp(Tail, Suffix) == 0;
}

FString FString::Mid(int32 Start, int32 Count) const
{
	const int32 MyLen = Len();
	// Summed in 64 bits, so a huge Count meaning "to the end" cannot overflow. End is fixed before
	// Start is clamped, so a negative Start uses up part of Count: Mid(-2, 5) returns the first 3
	// characters.
	int64 End = int64(Start) + int64(Count);
	if (Start < 0)
	{
		Start = 0;
	}
	if (End > MyLen)
	{
		End = MyLen;
	}
	if (Start >= End)
	{
		return FString();
	}
	return FString(int32(End - Start), **this + Start);
}

FString FString::TrimStartAndEnd() const
{
	int32 Start = 0;
	int32 End = Len();
	while (Start < End && FCString::IsWhitespace(Data[Start]))
	{
		++Start;
	}
	// The bound at Start ends the scan for a string of nothing but whitespace, which then gives
	// the empty string.
	while (End > Start && FCString::IsWhitespace(Data[End - 1]))
	{
		--End;
	}
	return Mid(Start, End - Start);
}

FString FString::ToLower() const
{
	FString Result(*this);
	for (int32 Index = 0; Index < Result.Len(); ++Index)
	{
		Result.Data[Index] = FCString::ToLowerAscii(Result.Data[Index]);
	}
	return Result;
}

FString FString::ToUpper() const
{
	FString Result(*this);
	for (int32 Index = 0; Index < Result.Len(); ++Index)
	{
		Result.Data[Index] = FCString::ToUpperAscii(Result.Data[Index]);
	}
	return Result;
}

FString FString::Replace(const TCHAR* From, const TCHAR* To, ESearchCase::Type SearchCase) const
{
	const int32 FromLen = FCString::Strlen(From);
	// An empty pattern would match at the same position again and again, and the loop would never
	// end.
	if (FromLen == 0)
	{
		return *this;
	}
	FString Result;
	int32 Position = 0;
	for (;;)
	{
		const int32 Found = Find(From, SearchCase, ESearchDir::FromStart, Position);
		if (Found == INDEX_NONE)
		{
			break;
		}
		Result.AppendChars(**this + Position, Found - Position);
		Result += To;
		// The search resumes after the match in the source text, so inserted text is never
		// searched again: replacing "aa" by "b" in "aaa" gives "ba".
		Position = Found + FromLen;
	}
	Result.AppendChars(**this + Position, Len() - Position);
	return Result;
}

FString FString::Printf(const TCHAR* Format, ...)
{
	va_list Args;
	va_start(Args, Format);
	FString Result = PrintfV(Format, Args);
	va_end(Args);
	return Result;
}

// Arguments carry no type information, so the conversions must match them in type and order. A
// starred width is taken first, then a starred precision, then the value itself.
FString FString::PrintfV(const TCHAR* Format, va_list Args)
{
	FString Result;
	const TCHAR* Cursor = Format;
	while (*Cursor)
	{
		if (*Cursor != TEXT('%'))
		{
			const TCHAR* Start = Cursor;
			while (*Cursor && *Cursor != TEXT('%'))
			{
				++Cursor;
			}
			Result.AppendChars(Start, int32(Cursor - Start));
			continue;
		}
		++Cursor;
		if (*Cursor == TEXT('%'))
		{
			Result.AppendChar(TEXT('%'));
			++Cursor;
			continue;
		}

		// Rebuild the conversion in narrow characters and let the C runtime format numbers.
		char Spec[32];
		// The longest conversion fits in Spec: the percent sign, 5 flags, 6 width digits, a point,
		// 6 precision digits, 3 conversion letters and the terminator make 23 of its 32 bytes.
		int32 SpecLen = 0;
		Spec[SpecLen++] = '%';
		// Each flag is kept once, so a run of repeated flags cannot overflow the conversion buffer.
		bool bLeftAlign = false;
		const char FlagChars[] = "-+ 0#";
		bool bFlagSeen[5] = {false, false, false, false, false};
		for (;;)
		{
			int32 Flag = 0;
			while (Flag < 5 && TCHAR(FlagChars[Flag]) != *Cursor)
			{
				++Flag;
			}
			// No flag matched, which also covers the end of the format, since the search stops
			// before the terminator of FlagChars.
			if (Flag == 5)
			{
				break;
			}
			if (!bFlagSeen[Flag])
			{
				bFlagSeen[Flag] = true;
				Spec[SpecLen++] = FlagChars[Flag];
			}
			bLeftAlign |= Flag == 0;
			++Cursor;
		}
		int32 Width = -1;
		if (*Cursor == TEXT('*'))
		{
			Width = va_arg(Args, int);
			if (Width < 0)
			{
				// A negative width means left alignment, as in C.
				bLeftAlign = true;
				if (!bFlagSeen[0])
				{
					bFlagSeen[0] = true;
					Spec[SpecLen++] = '-';
				}
				Width = -Width;
			}
			Width = Width > 100000 ? 100000 : Width;
			++Cursor;
		}
		else if (FCString::IsDigit(*Cursor))
		{
			Width = 0;
			while (FCString::IsDigit(*Cursor))
			{
				// Growth stops once the value has six digits, which rules out overflow, but the
				// remaining digits are still skipped: "1234567" is read as 123456.
				Width = Width < 100000 ? Width * 10 + (*Cursor - TEXT('0')) : Width;
				++Cursor;
			}
		}
		int32 Precision = -1;
		if (*Cursor == TEXT('.'))
		{
			++Cursor;
			Precision = 0;
			if (*Cursor == TEXT('*'))
			{
				Precision = va_arg(Args, int);
				// A negative precision counts as none, as in C.
				Precision = Precision < 0 ? -1 : (Precision > 100000 ? 100000 : Precision);
				++Cursor;
			}
			else
			{
				while (FCString::IsDigit(*Cursor))
				{
					Precision = Precision < 100000 ? Precision * 10 + (*Cursor - TEXT('0')) : Precision;
					++Cursor;
				}
			}
		}
		int32 LongCount = 0;
		bool bSizeT = false;
		while (*Cursor == TEXT('l') || *Cursor == TEXT('h') || *Cursor == TEXT('z') || *Cursor == TEXT('j'))
		{
			// One 'l' already selects a 64-bit argument. An 'h' changes nothing, because C
			// promotes short arguments to int when they are passed.
			LongCount += *Cursor == TEXT('l') ? 1 : 0;
			bSizeT |= *Cursor == TEXT('z');
			++Cursor;
		}
		// Written only now because a negative starred width may still add the '-' flag, and flags
		// must come before the width.
		if (Width >= 0)
		{
			SpecLen += std::snprintf(Spec + SpecLen, sizeof(Spec) - SpecLen, "%d", Width);
		}
		if (Precision >= 0)
		{
			SpecLen += std::snprintf(Spec + SpecLen, sizeof(Spec) - SpecLen, ".%d", Precision);
		}

		const TCHAR Conversion = *Cursor;
		// The format ended inside a conversion. Leaving here drops the unfinished piece and keeps
		// the cursor from stepping past the terminator.
		if (Conversion == 0)
		{
			break;
		}
		++Cursor;

		switch (Conversion)
		{
		case TEXT('s'):
		case TEXT('c'):
		{
			TCHAR Single[2] = {0, 0};
			const TCHAR* Text;
			if (Conversion == TEXT('c'))
			{
				Single[0] = TCHAR(va_arg(Args, int));
				Text = Single;
			}
			else
			{
				Text = va_arg(Args, const TCHAR*);
				Text = Text ? Text : TEXT("(null)");
			}
			// The length is measured before the precision applies, so a text argument must be
			// terminated even when a precision limits it. A zero character given to 'c' has length
			// 0 and adds nothing but padding.
			int32 TextLen = FCString::Strlen(Text);
			if (Precision >= 0 && Precision < TextLen && Conversion == TEXT('s'))
			{
				TextLen = Precision;
			}
			// Width counts after the cut: "%5.1s" with "ab" gives four spaces and "a", while
			// "%-5s" gives "ab" and three spaces.
			const int32 Padding = Width > TextLen ? Width - TextLen : 0;
			for (int32 Index = 0; !bLeftAlign && Index < Padding; ++Index)
			{
				Result.AppendChar(TEXT(' '));
			}
			Result.AppendChars(Text, TextLen);
			for (int32 Index = 0; bLeftAlign && Index < Padding; ++Index)
			{
				Result.AppendChar(TEXT(' '));
			}
			continue;
		}
		case TEXT('d'):
		case TEXT('i'):
			// Integers are widened to 64 bits before formatting, so one length modifier serves all
			// argument sizes. The 4 copied bytes include the terminator.
			std::memcpy(Spec + SpecLen, "lld", 4);
			AppendFormattedNumber(Result, Spec, bSizeT ? (long long)va_arg(Args, PTRINT) : LongCount >= 1 ? va_arg(Args, long long) : (long long)va_arg(Args, int));
			break;
		case TEXT('u'):
		case TEXT('x'):
		case TEXT('X'):
		case TEXT('o'):
			Spec[SpecLen] = 'l';
			Spec[SpecLen + 1] = 'l';
			Spec[SpecLen + 2] = char(Conversion);
			Spec[SpecLen + 3] = 0;
			AppendFormattedNumber(Result, Spec, bSizeT ? (unsigned long long)va_arg(Args, SIZE_T) : LongCount >= 1 ? va_arg(Args, unsigned long long) : (unsigned long long)va_arg(Args, unsigned int));
			break;
		case TEXT('f'):
		case TEXT('F'):
		case TEXT('e'):
		case TEXT('E'):
		case TEXT('g'):
		case TEXT('G'):
			Spec[SpecLen] = char(Conversion);
			Spec[SpecLen + 1] = 0;
			AppendFormattedNumber(Result, Spec, va_arg(Args, double));
			break;
		case TEXT('p'):
			AppendFormattedNumber(Result, "%p", va_arg(Args, void*));
			break;
		default:
			// An unknown conversion is copied as it stands.
			Result.AppendChar(TEXT('%'));
			Result.AppendChar(Conversion);
			break;
		}
	}
	return Result;
}

FString FString::FromInt(int32 Value)
{
	return Printf(TEXT("%d"), Value);
}

FString FString::SanitizeFloat(double Value)
{
	char Number[64];
	// Looks for the shortest text that reads back as the same value: 0.1 is done at 6 digits. With
	// 17 significant digits a double always survives the round trip; NaN equals nothing, so it
	// runs to that limit.
	for (int32 Digits = 6; Digits <= 17; ++Digits)
	{
		std::snprintf(Number, sizeof(Number), "%.*g", Digits, Value);
		if (std::strtod(Number, nullptr) == Value || Digits == 17)
		{
			break;
		}
	}
	FString Result;
	AppendAscii(Result, Number, int32(std::strlen(Number)));
	// Keep a decimal point so the text reads as a float.
	if (Result.Find(TEXT(".")) == INDEX_NONE && Result.Find(TEXT("e")) == INDEX_NONE && Result.Find(TEXT("n")) == INDEX_NONE)
	{
		// Turns "1" into "1.0". The test above leaves exponents such as "1e+20" alone, and its "n"
		// catches both "inf" and "nan".
		Result += TEXT(".0");
	}
	return Result;
}

uint32 GetTypeHash(const FString& String)
{
	// FNV-1a over the case-folded units, so that equal strings hash alike.
	uint32 Hash = 2166136261u;
	// Stops at the first zero, as the comparison functions do.
	for (const TCHAR* Char = *String; *Char; ++Char)
	{
		Hash = (Hash ^ FCString::ToLowerAscii(*Char)) * 16777619u;
	}
	return Hash;
}

FTCHARToUTF8::FTCHARToUTF8(const TCHAR* Source)
	: FTCHARToUTF8(Source, Source ? FCString::Strlen(Source) : 0)
{
}

// Converts Count units to terminated UTF-8 in a block the object owns; Size leaves out the
// terminator. A zero Count gives an empty text without reading Source.
FTCHARToUTF8::FTCHARToUTF8(const TCHAR* Source, int32 Count)
{
	// Three bytes per unit is the worst case, since a surrogate pair spends two units on four
	// bytes.
	Buffer = static_cast<ANSICHAR*>(FMemory::Malloc(SIZE_T(Count) * 3 + 1));
	int32 Out = 0;
	for (int32 Index = 0; Index < Count; ++Index)
	{
		uint32 CodePoint = Source[Index];
		// Both halves must be present within Count. A surrogate without its partner is encoded by
		// itself in the three-byte form below.
		if (CodePoint >= 0xD800 && CodePoint <= 0xDBFF && Index + 1 < Count && Source[Index + 1] >= 0xDC00 && Source[Index + 1] <= 0xDFFF)
		{
			// The pair D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600, written below as F0 9F
			// 98 80.
			CodePoint = 0x10000 + ((CodePoint - 0xD800) << 10) + (Source[Index + 1] - 0xDC00);
			++Index;
		}
		if (CodePoint < 0x80)
		{
			Buffer[Out++] = char(CodePoint);
		}
		else if (CodePoint < 0x800)
		{
			Buffer[Out++] = char(0xC0 | (CodePoint >> 6));
			Buffer[Out++] = char(0x80 | (CodePoint & 0x3F));
		}
		else if (CodePoint < 0x10000)
		{
			Buffer[Out++] = char(0xE0 | (CodePoint >> 12));
			Buffer[Out++] = char(0x80 | ((CodePoint >> 6) & 0x3F));
			Buffer[Out++] = char(0x80 | (CodePoint & 0x3F));
		}
		else
		{
			// Four bytes replace the two code units of the surrogate pair.
			Buffer[Out++] = char(0xF0 | (CodePoint >> 18));
			Buffer[Out++] = char(0x80 | ((CodePoint >> 12) & 0x3F));
			Buffer[Out++] = char(0x80 | ((CodePoint >> 6) & 0x3F));
			Buffer[Out++] = char(0x80 | (CodePoint & 0x3F));
		}
	}
	Buffer[Out] = 0;
	Size = Out;
}

FTCHARToUTF8::~FTCHARToUTF8()
{
	FMemory::Free(Buffer);
}

// Decodes Count bytes and appends them as UTF-16 units; Source needs no terminator.
void AppendUTF8(FString& Dest, const ANSICHAR* Source, int32 Count)
{
	const unsigned char* Bytes = reinterpret_cast<const unsigned char*>(Source);
	int32 Index = 0;
	while (Index < Count)
	{
		uint32 CodePoint = Bytes[Index];
		int32 Extra = 0;
		// The lead byte tells how many continuation bytes follow, and the mask keeps its payload
		// bits. Bytes below 0xC0 stand for themselves.
		if (CodePoint >= 0xF0)
		{
			CodePoint &= 0x07;
			Extra = 3;
		}
		else if (CodePoint >= 0xE0)
		{
			CodePoint &= 0x0F;
			Extra = 2;
		}
		else if (CodePoint >= 0xC0)
		{
			CodePoint &= 0x1F;
			Extra = 1;
		}
		++Index;
		// Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC. A
		// sequence cut short ends at the byte that does not fit, which is then read as a new
		// start.
		for (; Extra > 0 && Index < Count && (Bytes[Index] & 0xC0) == 0x80; --Extra, ++Index)
		{
			CodePoint = (CodePoint << 6) | (Bytes[Index] & 0x3F);
		}
		// Too large for one unit, so it is split into a surrogate pair: 0x1F600 leaves 0xF600,
		// which gives D83D and DE00.
		if (CodePoint >= 0x10000)
		{
			CodePoint -= 0x10000;
			const TCHAR Pair[2] = {TCHAR(0xD800 + (CodePoint >> 10)), TCHAR(0xDC00 + (CodePoint & 0x3FF))};
			Dest.AppendChars(Pair, 2);
		}
		else
		{
			Dest.AppendChar(TCHAR(CodePoint));
		}
	}
}
