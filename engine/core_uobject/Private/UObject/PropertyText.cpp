#include "UObject/UnrealType.h"

#include "UObject/UObjectGlobals.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

// The text forms of property values, shared by packages and by calls with arguments given as text.

namespace
{
	void ReportError(FOutputDevice* ErrorText, const FString& Message)
	{
		if (ErrorText)
		{
			ErrorText->Serialize(*Message, ELogVerbosity::Warning, NAME_None);
		}
	}

	bool IsDelimiter(TCHAR Char)
	{
		return Char == 0 || Char == TEXT(',') || Char == TEXT(')') || FCString::IsWhitespace(Char);
	}

	const TCHAR* SkipWhitespace(const TCHAR* Buffer)
	{
		while (*Buffer == TEXT(' ') || *Buffer == TEXT('\t'))
		{
			++Buffer;
		}
		return Buffer;
	}

	void AppendQuoted(FString& Out, const FString& Value)
	{
		Out += TEXT("\"");
		for (const TCHAR* Char = *Value; *Char; ++Char)
		{
			switch (*Char)
			{
			case TEXT('"'):
				Out += TEXT("\\\"");
				break;
			case TEXT('\\'):
				Out += TEXT("\\\\");
				break;
			case TEXT('\n'):
				Out += TEXT("\\n");
				break;
			case TEXT('\r'):
				Out += TEXT("\\r");
				break;
			case TEXT('\t'):
				Out += TEXT("\\t");
				break;
			default:
				Out.AppendChar(*Char);
			}
		}
		Out += TEXT("\"");
	}

	/** Reads "..." with escapes; returns where reading stopped, or null when the closing quote is missing. */
	const TCHAR* ReadQuoted(const TCHAR* Buffer, FString& Out)
	{
		check(*Buffer == TEXT('"'));
		++Buffer;
		Out.Empty();
		while (*Buffer && *Buffer != TEXT('"'))
		{
			if (*Buffer == TEXT('\\') && Buffer[1])
			{
				++Buffer;
				switch (*Buffer)
				{
				case TEXT('n'):
					Out.AppendChar(TEXT('\n'));
					break;
				case TEXT('r'):
					Out.AppendChar(TEXT('\r'));
					break;
				case TEXT('t'):
					Out.AppendChar(TEXT('\t'));
					break;
				default:
					Out.AppendChar(*Buffer);
				}
				++Buffer;
				continue;
			}
			Out.AppendChar(*Buffer++);
		}
		return *Buffer == TEXT('"') ? Buffer + 1 : nullptr;
	}

	/** An unquoted token: up to whitespace, ',' or ')'. */
	const TCHAR* ReadToken(const TCHAR* Buffer, FString& Out)
	{
		const TCHAR* Start = Buffer;
		while (!IsDelimiter(*Buffer))
		{
			++Buffer;
		}
		Out = FString(int32(Buffer - Start), Start);
		return Buffer;
	}

	/** Quoted, or else a token when delimited, or else the whole rest of the text; null when a quote is left open. */
	const TCHAR* ReadStringValue(const TCHAR* Buffer, FString& Out, uint32 PortFlags)
	{
		if (*Buffer == TEXT('"'))
		{
			return ReadQuoted(Buffer, Out);
		}
		if (PortFlags & PPF_Delimited)
		{
			return ReadToken(Buffer, Out);
		}
		Out = Buffer;
		return Buffer + Out.Len();
	}

	/** Raw text reads back as itself unless import would take a leading quote or space for something else. */
	void AppendStringValue(FString& Out, const FString& Value, uint32 PortFlags)
	{
		const TCHAR First = Value.IsEmpty() ? TEXT('\0') : Value[0];
		if ((PortFlags & PPF_Delimited) || First == TEXT('"') || First == TEXT(' ') || First == TEXT('\t'))
		{
			AppendQuoted(Out, Value);
		}
		else
		{
			Out += Value;
		}
	}

	const TCHAR* ReadInteger(const TCHAR* Buffer, int64 Min, int64 Max, int64& OutValue, FOutputDevice* ErrorText, const TCHAR* TypeName)
	{
		const TCHAR* Cursor = Buffer;
		bool bNegative = false;
		if (*Cursor == TEXT('-') || *Cursor == TEXT('+'))
		{
			bNegative = *Cursor == TEXT('-');
			++Cursor;
		}
		if (!FCString::IsDigit(*Cursor))
		{
			ReportError(ErrorText, FString::Printf(TEXT("expected %s but found '%s'"), TypeName, *FString(int32(FCString::Strlen(Buffer) < 32 ? FCString::Strlen(Buffer) : 32), Buffer)));
			return nullptr;
		}
		int64 Value = 0;
		while (FCString::IsDigit(*Cursor))
		{
			Value = Value * 10 + (*Cursor - TEXT('0'));
			if (Value > Max + 1)
			{
				break;
			}
			++Cursor;
		}
		Value = bNegative ? -Value : Value;
		if (FCString::IsDigit(*Cursor) || Value < Min || Value > Max)
		{
			ReportError(ErrorText, FString::Printf(TEXT("%s value out of range in '%s'"), TypeName, Buffer));
			return nullptr;
		}
		if (!IsDelimiter(*Cursor))
		{
			ReportError(ErrorText, FString::Printf(TEXT("expected %s but found '%s'"), TypeName, Buffer));
			return nullptr;
		}
		OutValue = Value;
		return Cursor;
	}
}

const TCHAR* UProperty::ImportText(const TCHAR* Buffer, void* Data, uint32 PortFlags, UObject* OwnerObject, FOutputDevice* ErrorText) const
{
	if (Buffer == nullptr)
	{
		ReportError(ErrorText, TEXT("missing value"));
		return nullptr;
	}
	return ImportText_Internal(SkipWhitespace(Buffer), Data, PortFlags, OwnerObject, ErrorText);
}

void UBoolProperty::ExportTextItem(FString& ValueStr, const void* PropertyValue, const void*, UObject*, uint32, UObject*) const
{
	ValueStr += *static_cast<const bool*>(PropertyValue) ? TEXT("True") : TEXT("False");
}

const TCHAR* UBoolProperty::ImportText_Internal(const TCHAR* Buffer, void* Data, uint32, UObject*, FOutputDevice* ErrorText) const
{
	FString Token;
	const TCHAR* End = ReadToken(Buffer, Token);
	if (Token == TEXT("True") || Token == TEXT("Yes") || Token == TEXT("1"))
	{
		*static_cast<bool*>(Data) = true;
		return End;
	}
	if (Token == TEXT("False") || Token == TEXT("No") || Token == TEXT("0"))
	{
		*static_cast<bool*>(Data) = false;
		return End;
	}
	ReportError(ErrorText, FString::Printf(TEXT("expected True or False but found '%s'"), *Token));
	return nullptr;
}

void UByteProperty::ExportTextItem(FString& ValueStr, const void* PropertyValue, const void*, UObject*, uint32, UObject*) const
{
	ValueStr += FString::Printf(TEXT("%u"), unsigned(*static_cast<const uint8*>(PropertyValue)));
}

const TCHAR* UByteProperty::ImportText_Internal(const TCHAR* Buffer, void* Data, uint32, UObject*, FOutputDevice* ErrorText) const
{
	int64 Value = 0;
	const TCHAR* End = ReadInteger(Buffer, 0, 255, Value, ErrorText, TEXT("a byte"));
	if (End)
	{
		*static_cast<uint8*>(Data) = uint8(Value);
	}
	return End;
}

void UIntProperty::ExportTextItem(FString& ValueStr, const void* PropertyValue, const void*, UObject*, uint32, UObject*) const
{
	ValueStr += FString::Printf(TEXT("%d"), *static_cast<const int32*>(PropertyValue));
}

const TCHAR* UIntProperty::ImportText_Internal(const TCHAR* Buffer, void* Data, uint32, UObject*, FOutputDevice* ErrorText) const
{
	int64 Value = 0;
	const TCHAR* End = ReadInteger(Buffer, INT32_MIN, INT32_MAX, Value, ErrorText, TEXT("an integer"));
	if (End)
	{
		*static_cast<int32*>(Data) = int32(Value);
	}
	return End;
}

void UFloatProperty::ExportTextItem(FString& ValueStr, const void* PropertyValue, const void*, UObject*, uint32, UObject*) const
{
	// The fewest digits that read back as this float; the double it widens to would need many more.
	const float Value = *static_cast<const float*>(PropertyValue);
	char Number[32];
	for (int32 Digits = 6; Digits <= 9; ++Digits)
	{
		std::snprintf(Number, sizeof(Number), "%.*g", Digits, double(Value));
		if (std::strtof(Number, nullptr) == Value)
		{
			break;
		}
	}
	ValueStr += FString::SanitizeFloat(std::isfinite(Value) ? std::strtod(Number, nullptr) : double(Value));
}

const TCHAR* UFloatProperty::ImportText_Internal(const TCHAR* Buffer, void* Data, uint32, UObject*, FOutputDevice* ErrorText) const
{
	FString Token;
	const TCHAR* End = ReadToken(Buffer, Token);
	FTCHARToUTF8 Narrow(*Token);
	char* ParseEnd = nullptr;
	errno = 0;
	const double Value = std::strtod(Narrow.Get(), &ParseEnd);
	if (Token.IsEmpty() || ParseEnd != Narrow.Get() + Narrow.Length() || errno == ERANGE || !std::isfinite(Value))
	{
		ReportError(ErrorText, FString::Printf(TEXT("expected a number but found '%s'"), *Token));
		return nullptr;
	}
	*static_cast<float*>(Data) = float(Value);
	return End;
}

void UNameProperty::ExportTextItem(FString& ValueStr, const void* PropertyValue, const void*, UObject*, uint32 PortFlags, UObject*) const
{
	AppendStringValue(ValueStr, static_cast<const FName*>(PropertyValue)->ToString(), PortFlags);
}

const TCHAR* UNameProperty::ImportText_Internal(const TCHAR* Buffer, void* Data, uint32 PortFlags, UObject*, FOutputDevice* ErrorText) const
{
	FString Value;
	const TCHAR* End = ReadStringValue(Buffer, Value, PortFlags);
	if (End == nullptr)
	{
		ReportError(ErrorText, TEXT("a quoted name is missing its closing quote"));
		return nullptr;
	}
	*static_cast<FName*>(Data) = FName(Value);
	return End;
}

void UStrProperty::ExportTextItem(FString& ValueStr, const void* PropertyValue, const void*, UObject*, uint32 PortFlags, UObject*) const
{
	AppendStringValue(ValueStr, *static_cast<const FString*>(PropertyValue), PortFlags);
}

const TCHAR* UStrProperty::ImportText_Internal(const TCHAR* Buffer, void* Data, uint32 PortFlags, UObject*, FOutputDevice* ErrorText) const
{
	FString Value;
	const TCHAR* End = ReadStringValue(Buffer, Value, PortFlags);
	if (End == nullptr)
	{
		ReportError(ErrorText, TEXT("a quoted string is missing its closing quote"));
		return nullptr;
	}
	*static_cast<FString*>(Data) = MoveTemp(Value);
	return End;
}

void UTextProperty::ExportTextItem(FString& ValueStr, const void* PropertyValue, const void*, UObject*, uint32, UObject*) const
{
	const FTextData& Data = static_cast<const FText*>(PropertyValue)->GetData();
	if (Data.bLocalizable)
	{
		ValueStr += TEXT("NSLOCTEXT(");
		AppendQuoted(ValueStr, Data.Namespace);
		ValueStr += TEXT(", ");
		AppendQuoted(ValueStr, Data.Key);
		ValueStr += TEXT(", ");
		AppendQuoted(ValueStr, Data.Source);
		ValueStr += TEXT(")");
	}
	else if (Data.bCultureInvariant)
	{
		ValueStr += TEXT("INVTEXT(");
		AppendQuoted(ValueStr, Data.Source);
		ValueStr += TEXT(")");
	}
	else
	{
		AppendQuoted(ValueStr, Data.Source);
	}
}

const TCHAR* UTextProperty::ImportText_Internal(const TCHAR* Buffer, void* Data, uint32 PortFlags, UObject*, FOutputDevice* ErrorText) const
{
	FText& Text = *static_cast<FText*>(Data);
	auto ReadArgument = [&](const TCHAR*& Cursor, FString& Out, bool bLast)
	{
		Cursor = SkipWhitespace(Cursor);
		if (*Cursor != TEXT('"') || (Cursor = ReadQuoted(Cursor, Out)) == nullptr)
		{
			return false;
		}
		Cursor = SkipWhitespace(Cursor);
		if (*Cursor != (bLast ? TEXT(')') : TEXT(',')))
		{
			return false;
		}
		++Cursor;
		return true;
	};

	const TCHAR* Cursor = Buffer;
	if (FCString::Strncmp(Cursor, TEXT("NSLOCTEXT("), 10) == 0)
	{
		Cursor += 10;
		FString Namespace, Key, Source;
		if (!ReadArgument(Cursor, Namespace, false) || !ReadArgument(Cursor, Key, false) || !ReadArgument(Cursor, Source, true))
		{
			ReportError(ErrorText, TEXT("expected NSLOCTEXT(\"Namespace\", \"Key\", \"Source\")"));
			return nullptr;
		}
		Text = FText::AsLocalizable(Namespace, Key, Source);
		return Cursor;
	}
	if (FCString::Strncmp(Cursor, TEXT("INVTEXT("), 8) == 0)
	{
		Cursor += 8;
		FString Source;
		if (!ReadArgument(Cursor, Source, true))
		{
			ReportError(ErrorText, TEXT("expected INVTEXT(\"Source\")"));
			return nullptr;
		}
		Text = FText::AsCultureInvariant(Source);
		return Cursor;
	}
	FString Source;
	const TCHAR* End = ReadStringValue(Cursor, Source, PortFlags);
	if (End == nullptr)
	{
		ReportError(ErrorText, TEXT("a quoted text is missing its closing quote"));
		return nullptr;
	}
	Text = Source.IsEmpty() ? FText() : FText::FromString(Source);
	return End;
}

void UObjectProperty::ExportTextItem(FString& ValueStr, const void* PropertyValue, const void*, UObject*, uint32, UObject*) const
{
	const UObject* Object = *static_cast<UObject* const*>(PropertyValue);
	if (Object == nullptr)
	{
		ValueStr += TEXT("None");
		return;
	}
	ValueStr += Object->GetClass()->GetPathName();
	ValueStr += TEXT("'");
	ValueStr += Object->GetPathName();
	ValueStr += TEXT("'");
}

const TCHAR* UObjectProperty::ImportText_Internal(const TCHAR* Buffer, void* Data, uint32, UObject*, FOutputDevice* ErrorText) const
{
	const TCHAR* Cursor = Buffer;
	const TCHAR* Start = Cursor;
	while (!IsDelimiter(*Cursor) && *Cursor != TEXT('\''))
	{
		++Cursor;
	}
	FString ClassPath;
	FString ObjectPath(int32(Cursor - Start), Start);
	if (*Cursor == TEXT('\''))
	{
		// Class'Path': the class names what the path must be.
		ClassPath = ObjectPath;
		const TCHAR* PathStart = ++Cursor;
		while (*Cursor && *Cursor != TEXT('\''))
		{
			++Cursor;
		}
		if (*Cursor != TEXT('\''))
		{
			ReportError(ErrorText, FString::Printf(TEXT("object reference %s is missing its closing quote"), *ClassPath));
			return nullptr;
		}
		ObjectPath = FString(int32(Cursor - PathStart), PathStart);
		++Cursor;
	}
	if (ClassPath.IsEmpty() && ObjectPath == TEXT("None"))
	{
		*static_cast<UObject**>(Data) = nullptr;
		return Cursor;
	}
	UObject* Found = StaticFindObject(UObject::StaticClass(), nullptr, *ObjectPath);
	if (Found == nullptr)
	{
		ReportError(ErrorText, FString::Printf(TEXT("unknown object '%s'"), *ObjectPath));
		return nullptr;
	}
	if (!ClassPath.IsEmpty() && Found->GetClass()->GetPathName() != ClassPath)
	{
		ReportError(ErrorText, FString::Printf(TEXT("object '%s' is a %s, not a %s"), *ObjectPath, *Found->GetClass()->GetPathName(), *ClassPath));
		return nullptr;
	}
	if (!Found->IsA(PropertyClass))
	{
		ReportError(ErrorText, FString::Printf(TEXT("object '%s' is not a %s"), *ObjectPath, *PropertyClass->GetName()));
		return nullptr;
	}
	*static_cast<UObject**>(Data) = Found;
	return Cursor;
}

void UStructProperty::ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, uint32 PortFlags, UObject* ExportRootScope) const
{
	// Members that equal the default are left out; importing starts from the default, so nothing is lost.
	uint8* StructDefault = nullptr;
	if (DefaultValue == nullptr)
	{
		StructDefault = static_cast<uint8*>(FMemory::Malloc(Struct->GetStructureSize(), Struct->GetMinAlignment()));
		Struct->InitializeStruct(StructDefault);
		DefaultValue = StructDefault;
	}
	ValueStr += TEXT("(");
	bool bFirst = true;
	for (TFieldIterator<UProperty> It(Struct); It; ++It)
	{
		UProperty* Member = *It;
		for (int32 Index = 0; Index < Member->ArrayDim; ++Index)
		{
			const void* MemberValue = Member->ContainerPtrToValuePtr(PropertyValue, Index);
			const void* MemberDefault = Member->ContainerPtrToValuePtr(DefaultValue, Index);
			if (Member->Identical(MemberValue, MemberDefault, PortFlags))
			{
				continue;
			}
			if (!bFirst)
			{
				ValueStr += TEXT(",");
			}
			bFirst = false;
			ValueStr += Member->GetName();
			if (Member->ArrayDim > 1)
			{
				ValueStr += FString::Printf(TEXT("[%d]"), Index);
			}
			ValueStr += TEXT("=");
			Member->ExportTextItem(ValueStr, MemberValue, MemberDefault, Parent, PortFlags | PPF_Delimited, ExportRootScope);
		}
	}
	ValueStr += TEXT(")");
	if (StructDefault)
	{
		Struct->DestroyStruct(StructDefault);
		FMemory::Free(StructDefault);
	}
}

const TCHAR* UStructProperty::ImportText_Internal(const TCHAR* Buffer, void* Data, uint32 PortFlags, UObject* OwnerObject, FOutputDevice* ErrorText) const
{
	const TCHAR* Cursor = Buffer;
	if (*Cursor != TEXT('('))
	{
		ReportError(ErrorText, FString::Printf(TEXT("expected '(' to open a %s value"), *GetCPPType()));
		return nullptr;
	}
	Cursor = SkipWhitespace(Cursor + 1);
	while (*Cursor != TEXT(')'))
	{
		const TCHAR* NameStart = Cursor;
		while (*Cursor && *Cursor != TEXT('=') && *Cursor != TEXT('[') && !IsDelimiter(*Cursor))
		{
			++Cursor;
		}
		const FString MemberName(int32(Cursor - NameStart), NameStart);
		int32 Index = 0;
		if (*Cursor == TEXT('['))
		{
			Index = FCString::Atoi(Cursor + 1);
			while (*Cursor && *Cursor != TEXT(']'))
			{
				++Cursor;
			}
			Cursor += *Cursor ? 1 : 0;
		}
		if (*Cursor != TEXT('='))
		{
			ReportError(ErrorText, FString::Printf(TEXT("expected Member=Value inside a %s value"), *GetCPPType()));
			return nullptr;
		}
		UProperty* Member = Struct->FindPropertyByName(FName(MemberName, FNAME_Find));
		if (Member == nullptr || MemberName.IsEmpty())
		{
			ReportError(ErrorText, FString::Printf(TEXT("%s has no member '%s'"), *GetCPPType(), *MemberName));
			return nullptr;
		}
		if (Index < 0 || Index >= Member->ArrayDim)
		{
			ReportError(ErrorText, FString::Printf(TEXT("index %d out of range for member '%s'"), Index, *MemberName));
			return nullptr;
		}
		Cursor = Member->ImportText(Cursor + 1, Member->ContainerPtrToValuePtr(Data, Index), PortFlags | PPF_Delimited, OwnerObject, ErrorText);
		if (Cursor == nullptr)
		{
			return nullptr;
		}
		Cursor = SkipWhitespace(Cursor);
		if (*Cursor == TEXT(','))
		{
			Cursor = SkipWhitespace(Cursor + 1);
		}
		else if (*Cursor != TEXT(')'))
		{
			ReportError(ErrorText, FString::Printf(TEXT("expected ',' or ')' after member '%s'"), *MemberName));
			return nullptr;
		}
	}
	return Cursor + 1;
}

void UArrayProperty::ExportTextItem(FString& ValueStr, const void* PropertyValue, const void*, UObject* Parent, uint32 PortFlags, UObject* ExportRootScope) const
{
	FScriptArrayHelper Array(this, PropertyValue);
	ValueStr += TEXT("(");
	for (int32 Index = 0; Index < Array.Num(); ++Index)
	{
		if (Index > 0)
		{
			ValueStr += TEXT(",");
		}
		Inner->ExportTextItem(ValueStr, Array.GetRawPtr(Index), nullptr, Parent, PortFlags | PPF_Delimited, ExportRootScope);
	}
	ValueStr += TEXT(")");
}

const TCHAR* UArrayProperty::ImportText_Internal(const TCHAR* Buffer, void* Data, uint32 PortFlags, UObject* OwnerObject, FOutputDevice* ErrorText) const
{
	const TCHAR* Cursor = Buffer;
	if (*Cursor != TEXT('('))
	{
		ReportError(ErrorText, FString::Printf(TEXT("expected '(' to open a %s value"), *GetCPPType()));
		return nullptr;
	}
	FScriptArrayHelper Array(this, Data);
	Array.EmptyValues();
	Cursor = SkipWhitespace(Cursor + 1);
	while (*Cursor != TEXT(')'))
	{
		const int32 Index = Array.AddValue();
		Cursor = Inner->ImportText(Cursor, Array.GetRawPtr(Index), PortFlags | PPF_Delimited, OwnerObject, ErrorText);
		if (Cursor == nullptr)
		{
			return nullptr;
		}
		Cursor = SkipWhitespace(Cursor);
		if (*Cursor == TEXT(','))
		{
			Cursor = SkipWhitespace(Cursor + 1);
		}
		else if (*Cursor != TEXT(')'))
		{
			ReportError(ErrorText, FString::Printf(TEXT("expected ',' or ')' after element %d of a %s value"), Index, *GetCPPType()));
			return nullptr;
		}
	}
	return Cursor + 1;
}
