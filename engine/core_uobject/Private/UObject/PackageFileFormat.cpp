/*
 * Turns the text of a package file into plain nested records, and reads and writes such text on
 * disk. FParser first cuts the text into trimmed lines, then walks them once: ParseFile handles
 * the package block and ParseObject calls itself for nested objects, with ParseAttributes and
 * ParsePropertyLine taking single lines apart. The first error is stored with its line number and
 * ends the parse, because each caller passes the false result straight up. The name rules here are
 * also open to other code, so that names can be checked against what the parser accepts.
 */
#include "PackageFileFormat.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <initializer_list>

namespace
{
	/** Deeper nesting is a damaged file rather than content; the limit keeps the parser's recursion bounded. */
	constexpr int32 MaxNestingDepth = 200;

	bool IsIdentifierChar(TCHAR Char)
	{
		return FCString::IsAlpha(Char) || FCString::IsDigit(Char) || Char == TEXT('_');
	}

	/** Characters that end or split a name somewhere in a file: values, paths, object references. */
	bool IsNameBreaker(TCHAR Char)
	{
		// The comparison with 0x20 also refuses control characters that do not count as
		// whitespace.
		return Char < 0x20 || FCString::IsWhitespace(Char) || Char == TEXT('.') || Char == TEXT(':') || Char == TEXT('\'') || Char == TEXT('"') || Char == TEXT(',') || Char == TEXT('(') || Char == TEXT(')') || Char == TEXT('=');
	}

	std::vector<FString> SplitWords(const FString& Line)
	{
		std::vector<FString> Words;
		int32 Index = 0;
		while (Index < Line.Len())
		{
			while (Index < Line.Len() && FCString::IsWhitespace(Line[Index]))
			{
				++Index;
			}
			const int32 Start = Index;
			while (Index < Line.Len() && !FCString::IsWhitespace(Line[Index]))
			{
				++Index;
			}
			// False when only trailing whitespace was left, so no empty word is added.
			if (Index > Start)
			{
				Words.push_back(Line.Mid(Start, Index - Start));
			}
		}
		return Words;
	}

	bool IsKeywordLine(const std::vector<FString>& Words, const TCHAR* First, const TCHAR* Second)
	{
		// Further words are allowed, since Begin lines carry attributes. Callers that match an End
		// line check for exactly two words themselves.
		return Words.size() >= 2 && Words[0] == First && Words[1] == Second;
	}

	struct FAttribute
	{
		const TCHAR* Key;
		FString* Value;
	};

	class FParser
	{
	public:
		FParser(const FString& Text, FPackageFileError& InError)
			: Error(InError)
		{
			int32 Start = 0;
			// Runs one step past the last character so that a last line without a newline is still
			// stored. For "A\nB\n" it stores A and B; at index 4 Start is also 4, so no third line
			// appears.
			for (int32 Index = 0; Index <= Text.Len(); ++Index)
			{
				if (Index == Text.Len() || Text[Index] == TEXT('\n'))
				{
					// A final newline ends the last line rather than starting another.
					if (Index < Text.Len() || Index > Start)
					{
						// Blank lines are stored as well, because line numbers in messages are
						// positions in this list. Trimming removes indentation and the carriage
						// return of Windows line ends.
						Lines.push_back(Text.Mid(Start, Index - Start).TrimStartAndEnd());
					}
					Start = Index + 1;
				}
			}
		}

		bool ParseFile(FPackageFileContents& Out)
		{
			if (!NextLine())
			{
				return Fail(1, TEXT("expected Begin Package Name=<package name> but the file is empty"));
			}
			std::vector<FString> Words = SplitWords(Current());
			if (!IsKeywordLine(Words, TEXT("Begin"), TEXT("Package")))
			{
				return Fail(CurrentLine(), FString::Printf(TEXT("expected Begin Package Name=<package name> but found '%s'"), *PackageFileFormat::Excerpt(Current())));
			}
			Out.Line = CurrentLine();
			if (!ParseAttributes(Words, TEXT("Begin Package"), {{TEXT("Name"), &Out.PackageName}}))
			{
				return false;
			}
			if (Out.PackageName.IsEmpty())
			{
				return Fail(Out.Line, TEXT("expected Name=<package name> after Begin Package"));
			}
			if (!PackageFileFormat::IsValidPackageName(Out.PackageName))
			{
				return Fail(Out.Line, FString::Printf(TEXT("invalid package name '%s': expected /Root/Path without whitespace, '.' or ':'"), *Out.PackageName));
			}

			for (;;)
			{
				if (!NextLine())
				{
					return Fail(LastLine(), TEXT("file ends before End Package"));
				}
				Words = SplitWords(Current());
				if (IsKeywordLine(Words, TEXT("Begin"), TEXT("Object")))
				{
					Out.Objects.emplace_back();
					// The reference to the new element stays valid during the call, because
					// ParseObject adds only to vectors inside that element and not to Out.Objects.
					if (!ParseObject(Words, Out.Objects.back(), 1))
					{
						return false;
					}
				}
				else if (Words.size() == 2 && IsKeywordLine(Words, TEXT("End"), TEXT("Package")))
				{
					break;
				}
				else
				{
					return Fail(CurrentLine(), FString::Printf(TEXT("expected Begin Object or End Package but found '%s'"), *PackageFileFormat::Excerpt(Current())));
				}
			}

			if (NextLine())
			{
				return Fail(CurrentLine(), FString::Printf(TEXT("expected nothing after End Package but found '%s'"), *PackageFileFormat::Excerpt(Current())));
			}
			return true;
		}

	private:
		/** Reads the block whose Begin Object line is the current one, up to its End Object. */
		bool ParseObject(const std::vector<FString>& BeginWords, FPackageFileObject& Object, int32 Depth)
		{
			Object.Line = CurrentLine();
			// Objects directly in the package have depth 1, so 200 levels are accepted and the
			// 201st is refused.
			if (Depth > MaxNestingDepth)
			{
				return Fail(Object.Line, FString::Printf(TEXT("objects nest deeper than %d levels"), MaxNestingDepth));
			}
			if (!ParseAttributes(BeginWords, TEXT("Begin Object"), {{TEXT("Class"), &Object.ClassPath}, {TEXT("Name"), &Object.Name}}))
			{
				return false;
			}
			if (Object.ClassPath.IsEmpty())
			{
				return Fail(Object.Line, TEXT("expected Class=<class path> after Begin Object"));
			}
			if (Object.Name.IsEmpty())
			{
				return Fail(Object.Line, TEXT("expected Name=<object name> after Begin Object"));
			}
			if (!PackageFileFormat::IsValidObjectName(Object.Name))
			{
				return Fail(Object.Line, FString::Printf(TEXT("invalid object name '%s': %s"), *Object.Name, PackageFileFormat::GetObjectNameRule()));
			}

			for (;;)
			{
				if (!NextLine())
				{
					return Fail(LastLine(), FString::Printf(TEXT("file ends before End Object of '%s' (begun on line %d)"), *Object.Name, Object.Line));
				}
				const std::vector<FString> Words = SplitWords(Current());
				if (IsKeywordLine(Words, TEXT("Begin"), TEXT("Object")))
				{
					Object.SubObjects.emplace_back();
					if (!ParseObject(Words, Object.SubObjects.back(), Depth + 1))
					{
						return false;
					}
					continue;
				}
				if (Words.size() == 2 && IsKeywordLine(Words, TEXT("End"), TEXT("Object")))
				{
					return true;
				}
				// Caught separately so that the message can name the object left open and the line
				// where it began.
				if (IsKeywordLine(Words, TEXT("End"), TEXT("Package")))
				{
					return Fail(CurrentLine(), FString::Printf(TEXT("expected End Object of '%s' (begun on line %d) before End Package"), *Object.Name, Object.Line));
				}
				// Whatever is not a block keyword pair must be a property. A line such as End
				// Object Extra has three words, so it arrives here and is refused for having no
				// '=' after its first word.
				FPackageFileProperty Property;
				if (!ParsePropertyLine(Current(), Property))
				{
					return Fail(CurrentLine(), FString::Printf(TEXT("expected Name=Value, Begin Object or End Object but found '%s'"), *PackageFileFormat::Excerpt(Current())));
				}
				Property.Line = CurrentLine();
				Object.Properties.push_back(MoveTemp(Property));
			}
		}

		/** "Key=Value" words after the two keywords; a key not listed, or given twice, is an error. */
		bool ParseAttributes(const std::vector<FString>& Words, const TCHAR* What, std::initializer_list<FAttribute> Attributes)
		{
			// Starts at 2 to skip the two keywords. As the words were split at whitespace, an
			// attribute value cannot contain any.
			for (size_t Index = 2; Index < Words.size(); ++Index)
			{
				const FString& Word = Words[Index];
				const int32 Equals = Word.Find(TEXT("="));
				// Covers both a word without '=' and one that starts with it and so has no key.
				if (Equals <= 0)
				{
					return Fail(CurrentLine(), FString::Printf(TEXT("expected Key=Value after %s but found '%s'"), What, *PackageFileFormat::Excerpt(Word)));
				}
				const FString Key = Word.Left(Equals);
				const FAttribute* Match = nullptr;
				for (const FAttribute& Attribute : Attributes)
				{
					if (Key == Attribute.Key)
					{
						Match = &Attribute;
					}
				}
				if (Match == nullptr)
				{
					return Fail(CurrentLine(), FString::Printf(TEXT("unknown attribute '%s' of %s"), *Key, What));
				}
				// A value that is already filled in counts as a repeat, so the target strings must
				// be empty when parsing begins.
				if (!Match->Value->IsEmpty())
				{
					return Fail(CurrentLine(), FString::Printf(TEXT("attribute '%s' of %s is given twice"), Match->Key, What));
				}
				*Match->Value = Word.Mid(Equals + 1);
			}
			return true;
		}

		// Splits one line at its first '=' after the name. "Slots(12) = (X=1)" gives the name
		// Slots, element 12 and the value "(X=1)"; the later '=' belongs to the value. An empty
		// value is accepted here. Out may be partly filled when the result is false.
		static bool ParsePropertyLine(const FString& Line, FPackageFileProperty& Out)
		{
			int32 Index = 0;
			while (Index < Line.Len() && IsIdentifierChar(Line[Index]))
			{
				++Index;
			}
			if (Index == 0)
			{
				return false;
			}
			Out.Name = Line.Left(Index);
			if (Index < Line.Len() && Line[Index] == TEXT('('))
			{
				const int32 DigitsStart = ++Index;
				// Nine digits at most, so the number fits in int32. With a tenth digit the next
				// character is not ')' and the line is refused.
				while (Index < Line.Len() && FCString::IsDigit(Line[Index]) && Index - DigitsStart < 9)
				{
					++Index;
				}
				if (Index == DigitsStart || Index >= Line.Len() || Line[Index] != TEXT(')'))
				{
					return false;
				}
				Out.ArrayIndex = FCString::Atoi(*Line.Mid(DigitsStart, Index - DigitsStart));
				++Index;
			}
			while (Index < Line.Len() && FCString::IsWhitespace(Line[Index]))
			{
				++Index;
			}
			if (Index >= Line.Len() || Line[Index] != TEXT('='))
			{
				return false;
			}
			Out.Value = Line.Mid(Index + 1).TrimStartAndEnd();
			return true;
		}

		/** Moves to the next line that is not blank. */
		bool NextLine()
		{
			while (Next < Lines.size())
			{
				// Advances over blank lines too, which keeps CurrentLine in step with the file.
				// Current may be used only after a call that returned true.
				CurrentIndex = Next++;
				if (!Lines[CurrentIndex].IsEmpty())
				{
					return true;
				}
			}
			return false;
		}

		const FString& Current() const { return Lines[CurrentIndex]; }
		int32 CurrentLine() const { return int32(CurrentIndex) + 1; }
		int32 LastLine() const { return Lines.empty() ? 1 : int32(Lines.size()); }

		bool Fail(int32 Line, const FString& Message)
		{
			Error.Line = Line;
			Error.Message = Message;
			return false;
		}

		FPackageFileError& Error;
		std::vector<FString> Lines;
		size_t Next = 0;
		size_t CurrentIndex = 0;
	};
}

bool PackageFileFormat::IsValidObjectName(const FString& Name)
{
	if (Name.IsEmpty() || Name == TEXT("None"))
	{
		return false;
	}
	for (int32 Index = 0; Index < Name.Len(); ++Index)
	{
		if (IsNameBreaker(Name[Index]) || Name[Index] == TEXT('/'))
		{
			return false;
		}
	}
	return true;
}

bool PackageFileFormat::IsValidPackageName(const FString& Name)
{
	// A lone '/' is too short. Slashes are allowed throughout, unlike in object names, so
	// /Game/Maps/Hall passes while /Game/Hall.Hall fails at the dot.
	if (Name.Len() < 2 || Name[0] != TEXT('/'))
	{
		return false;
	}
	for (int32 Index = 0; Index < Name.Len(); ++Index)
	{
		if (IsNameBreaker(Name[Index]))
		{
			return false;
		}
	}
	return true;
}

const TCHAR* PackageFileFormat::GetObjectNameRule()
{
	return TEXT("a name is not None and holds no whitespace and none of . : ' \" , ( ) = /");
}

// OutContents should come in empty, and on failure it may hold the blocks read up to the error.
bool PackageFileFormat::Parse(const FString& Text, FPackageFileContents& OutContents, FPackageFileError& OutError)
{
	FParser Parser(Text, OutError);
	return Parser.ParseFile(OutContents);
}

FString PackageFileFormat::FormatError(const FString& Filename, const FPackageFileError& Error)
{
	if (Error.Line > 0)
	{
		return FString::Printf(TEXT("%s:%d: %s"), *Filename, Error.Line, *Error.Message);
	}
	return FString::Printf(TEXT("%s: %s"), *Filename, *Error.Message);
}

FString PackageFileFormat::Excerpt(const FString& Text)
{
	constexpr int32 MaxLength = 60;
	// A text of 61 characters comes back as its first 60 plus three dots.
	return Text.Len() <= MaxLength ? Text : Text.Left(MaxLength) + TEXT("...");
}

bool PackageFileFormat::ReadTextFile(const FString& Filename, FString& OutText, FString& OutReason)
{
	FTCHARToUTF8 Path(*Filename);
	FILE* File = std::fopen(Path.Get(), "rb");
	if (File == nullptr)
	{
		OutReason = FString(std::strerror(errno));
		return false;
	}
	std::vector<char> Bytes;
	char Chunk[4096];
	size_t Read;
	while ((Read = std::fread(Chunk, 1, sizeof(Chunk), File)) > 0)
	{
		Bytes.insert(Bytes.end(), Chunk, Chunk + Read);
	}
	// fread returns 0 both at the end of the file and on an error, so the two are told apart here.
	// On Linux, for example, a directory can be opened but fails on the first read.
	const bool bFailed = std::ferror(File) != 0;
	// Saved before fclose, which may change errno.
	const int32 ReadError = errno;
	std::fclose(File);
	if (bFailed)
	{
		OutReason = FString(std::strerror(ReadError));
		return false;
	}
	size_t Start = 0;
	if (Bytes.size() >= 3 && static_cast<unsigned char>(Bytes[0]) == 0xEF && static_cast<unsigned char>(Bytes[1]) == 0xBB && static_cast<unsigned char>(Bytes[2]) == 0xBF)
	{
		// Editors may mark UTF-8 with a byte order mark.
		Start = 3;
	}
	// Reached only after a complete read, so a failure leaves the caller's text untouched.
	OutText.Empty();
	AppendUTF8(OutText, Bytes.data() + Start, int32(Bytes.size() - Start));
	return true;
}

bool PackageFileFormat::WriteTextFile(const FString& Filename, const FString& Text, FString& OutReason)
{
	FTCHARToUTF8 Path(*Filename);
	FTCHARToUTF8 Bytes(*Text, Text.Len());
	FILE* File = std::fopen(Path.Get(), "wb");
	if (File == nullptr)
	{
		OutReason = FString(std::strerror(errno));
		return false;
	}
	// The flush pushes buffered bytes out now, so that a full disk, for example, shows up while
	// its errno can still be saved.
	const bool bWritten = std::fwrite(Bytes.Get(), 1, size_t(Bytes.Length()), File) == size_t(Bytes.Length()) && std::fflush(File) == 0;
	const int32 WriteError = errno;
	const bool bClosed = std::fclose(File) == 0;
	if (!bWritten || !bClosed)
	{
		// If writing succeeded, the close failed and errno is still from fclose; otherwise the
		// earlier saved value is the cause.
		OutReason = FString(std::strerror(bWritten ? errno : WriteError));
		return false;
	}
	return true;
}
