/*
 * Implements the lookups and type spelling that later stages use on parsed records. Searches are
 * linear and return the first match as a pointer into the record's own vectors, or null, so a
 * result lasts only as long as the record stays alive and those vectors are not changed. Specifier
 * and metadata keys are compared without regard to case, while C++ names must match exactly.
 * Spelling a type recurses once for an array's element.
 */
#include "Records.h"

#include <cassert>

namespace HeaderTool
{
	namespace
	{
		char FoldAscii(char Character)
		{
			// Folding covers A to Z alone and ignores the locale, so 'Q' becomes 'q' and bytes
			// outside that range must match exactly.
			return Character >= 'A' && Character <= 'Z' ? static_cast<char>(Character - 'A' + 'a') : Character;
		}

		// When a key occurs twice, the entry written first wins.
		const FSpecifier* FindIn(const std::vector<FSpecifier>& Specifiers, std::string_view Key)
		{
			for (const FSpecifier& Specifier : Specifiers)
			{
				if (EqualsIgnoreCase(Specifier.Key, Key))
				{
					return &Specifier;
				}
			}
			return nullptr;
		}

		template <typename RecordType>
		const RecordType* FindByName(const std::vector<RecordType>& Records, std::string_view Name)
		{
			for (const RecordType& Record : Records)
			{
				if (Record.Name == Name)
				{
					return &Record;
				}
			}
			return nullptr;
		}

		const char* GetBuiltinName(ETypeKind Kind)
		{
			switch (Kind)
			{
			case ETypeKind::Void:
				return "void";
			case ETypeKind::Bool:
				return "bool";
			case ETypeKind::Int32:
				return "int32";
			case ETypeKind::UInt8:
				return "uint8";
			case ETypeKind::Float:
				return "float";
			case ETypeKind::Name:
				return "FName";
			case ETypeKind::String:
				return "FString";
			case ETypeKind::Text:
				return "FText";
			default:
				// Null tells ToString that the spelling needs more than the kind, such as a class
				// name or an element type.
				return nullptr;
			}
		}
	} // namespace

	bool EqualsIgnoreCase(std::string_view A, std::string_view B)
	{
		if (A.size() != B.size())
		{
			return false;
		}
		for (std::size_t Index = 0; Index < A.size(); ++Index)
		{
			if (FoldAscii(A[Index]) != FoldAscii(B[Index]))
			{
				return false;
			}
		}
		return true;
	}

	const FSpecifier* FSpecifierList::Find(std::string_view Key) const
	{
		return FindIn(Items, Key);
	}

	const FSpecifier* FSpecifierList::FindMeta(std::string_view Key) const
	{
		return FindIn(Meta, Key);
	}

	bool FReflectedRecord::HasSpecifier(std::string_view Key) const
	{
		return Specifiers.Find(Key) != nullptr;
	}

	std::optional<std::string> FReflectedRecord::GetSpecifierValue(std::string_view Key) const
	{
		const FSpecifier* Specifier = Specifiers.Find(Key);
		// The two empty cases differ: nullopt means the key is absent, while an engaged empty
		// string means it was written as a bare word or with empty text.
		return Specifier ? std::optional<std::string>(Specifier->Value) : std::nullopt;
	}

	bool FReflectedRecord::HasMeta(std::string_view Key) const
	{
		return Specifiers.FindMeta(Key) != nullptr;
	}

	std::optional<std::string> FReflectedRecord::GetMetaValue(std::string_view Key) const
	{
		const FSpecifier* Entry = Specifiers.FindMeta(Key);
		return Entry ? std::optional<std::string>(Entry->Value) : std::nullopt;
	}

	const FCppType& FCppType::GetElement() const
	{
		// Callers must check for an array first, since the assert disappears in builds that define
		// NDEBUG and the dereference then has no check.
		assert(Kind == ETypeKind::Array && Element);
		return *Element;
	}

	std::string FCppType::ToString(bool bWithQualifiers) const
	{
		std::string Text;
		if (const char* Builtin = GetBuiltinName(Kind))
		{
			Text = Builtin;
		}
		else if (Kind == ETypeKind::Struct)
		{
			Text = ClassName;
		}
		else if (Kind == ETypeKind::Object)
		{
			Text = ClassName + "*";
		}
		else if (Kind == ETypeKind::SubclassOf)
		{
			Text = "TSubclassOf<" + ClassName + ">";
		}
		else
		{
			// Array is the one kind left here. A new ETypeKind needs its own branch above, or it
			// would reach GetElement and break its precondition. The element is spelled without
			// qualifiers because those belong to the whole type.
			Text = "TArray<" + GetElement().ToString(false) + ">";
		}

		if (bWithQualifiers)
		{
			// Both qualifiers wrap the finished spelling: an array of FName with both set becomes
			// const TArray<FName>&.
			if (bConst)
			{
				Text = "const " + Text;
			}
			if (bReference)
			{
				Text += "&";
			}
		}
		return Text;
	}

	bool FFunctionRecord::IsEvent() const
	{
		return HasSpecifier("BlueprintNativeEvent") || HasSpecifier("BlueprintImplementableEvent");
	}

	const FPropertyRecord* FTypeRecord::FindProperty(std::string_view PropertyName) const
	{
		return FindByName(Properties, PropertyName);
	}

	const FFunctionRecord* FTypeRecord::FindFunction(std::string_view FunctionName) const
	{
		return FindByName(Functions, FunctionName);
	}

	bool FTypeRecord::DeclaresNativeFunction(std::string_view FunctionName) const
	{
		for (const std::string& Name : NativeFunctionNames)
		{
			if (Name == FunctionName)
			{
				return true;
			}
		}
		return false;
	}

	const FTypeRecord* FModuleRecord::FindType(std::string_view CppName) const
	{
		for (const FHeaderRecord& Header : Headers)
		{
			for (const FTypeRecord& Type : Header.Types)
			{
				// Only CppName is compared, so an interface is not found by its
				// NativeInterfaceName. If two headers declare the same name, the earlier header
				// wins.
				if (Type.CppName == CppName)
				{
					return &Type;
				}
			}
		}
		return nullptr;
	}
} // namespace HeaderTool
