/*
 * Turns a range of tokens into a structured C++ type, or nothing if the spelling is outside the
 * supported set. A small reader walks the range from left to right, advancing only over tokens it
 * accepts, and the entry point adds the rules that depend on context: void for returns, const and
 * '&' for parameters. The range must hold the type alone, as leftover tokens make the parse fail.
 */
#include "TypeParser.h"

#include <cctype>
#include <memory>

namespace HeaderTool
{
	namespace
	{
		struct FBuiltinType
		{
			const char* Name;
			ETypeKind Kind;
		};

		// These names are tried before the prefix rules, because FName, FString and FText would
		// otherwise pass as structs.
		const FBuiltinType BuiltinTypes[] = {
		    {"bool", ETypeKind::Bool},
		    {"int32", ETypeKind::Int32},
		    {"uint8", ETypeKind::UInt8},
		    {"float", ETypeKind::Float},
		    {"FName", ETypeKind::Name},
		    {"FString", ETypeKind::String},
		    {"FText", ETypeKind::Text},
		};

		bool HasPrefix(const std::string& Name, const char* Prefixes)
		{
			// The capital after the prefix separates FItem from an ordinary word such as Foo. The
			// cast matters because isupper is undefined for negative char values.
			if (Name.size() < 2 || !std::isupper(static_cast<unsigned char>(Name[1])))
			{
				return false;
			}
			for (const char* Prefix = Prefixes; *Prefix; ++Prefix)
			{
				if (Name[0] == *Prefix)
				{
					return true;
				}
			}
			return false;
		}

		class FTypeReader
		{
		public:
			// Reads the half-open range from Begin to InEnd, cut to the list's size. The list is
			// held by reference and must outlive the reader.
			FTypeReader(const FTokenList& InTokens, std::size_t Begin, std::size_t InEnd)
			    : Tokens(InTokens)
			    , Pos(Begin)
			    , End(InEnd < InTokens.size() ? InEnd : InTokens.size())
			{
			}

			bool AtEnd() const { return Pos >= End; }

			bool Test(std::string_view Text)
			{
				if (!AtEnd() && Tokens[Pos].Is(Text))
				{
					++Pos;
					return true;
				}
				return false;
			}

			const FToken* NextIdentifier()
			{
				return !AtEnd() && Tokens[Pos].IsIdentifier() ? &Tokens[Pos++] : nullptr;
			}

			// A builtin, a struct by value, an object pointer or TSubclassOf: anything an array may hold.
			std::optional<FCppType> ReadElementType()
			{
				// An elaborated keyword narrows what may follow: either one rules out builtins and
				// TSubclassOf, class also rules out a struct by value, and struct rules out an
				// object pointer.
				const bool bClassKeyword = Test("class");
				const bool bStructKeyword = !bClassKeyword && Test("struct");
				const FToken* Name = NextIdentifier();
				if (!Name)
				{
					return std::nullopt;
				}

				FCppType Type;
				if (!bClassKeyword && !bStructKeyword)
				{
					for (const FBuiltinType& Builtin : BuiltinTypes)
					{
						if (Name->Text == Builtin.Name)
						{
							Type.Kind = Builtin.Kind;
							return Type;
						}
					}
					if (Name->Text == "TSubclassOf")
					{
						const FToken* MetaClass = nullptr;
						if (Test("<"))
						{
							Test("class");
							MetaClass = NextIdentifier();
						}
						if (!MetaClass || !HasPrefix(MetaClass->Text, "UA") || !Test(">"))
						{
							return std::nullopt;
						}
						Type.Kind = ETypeKind::SubclassOf;
						Type.ClassName = MetaClass->Text;
						return Type;
					}
				}
				if (!bClassKeyword && HasPrefix(Name->Text, "F"))
				{
					Type.Kind = ETypeKind::Struct;
					Type.ClassName = Name->Text;
					return Type;
				}
				// The '*' is required, so a U or A class by value is rejected.
				if (!bStructKeyword && HasPrefix(Name->Text, "UA") && Test("*"))
				{
					Type.Kind = ETypeKind::Object;
					Type.ClassName = Name->Text;
					Type.bPointer = true;
					return Type;
				}
				return std::nullopt;
			}

			std::optional<FCppType> ReadType()
			{
				if (!Test("TArray"))
				{
					return ReadElementType();
				}
				if (!Test("<"))
				{
					return std::nullopt;
				}
				// Calling ReadElementType instead of ReadType is what bars nested arrays: an inner
				// TArray matches no element rule. TArray<TSubclassOf<UItem>> needs its two '>' as
				// separate tokens, since each level consumes one.
				std::optional<FCppType> Element = ReadElementType();
				if (!Element || !Test(">"))
				{
					return std::nullopt;
				}
				FCppType Type;
				Type.Kind = ETypeKind::Array;
				Type.Element = std::make_shared<const FCppType>(std::move(*Element));
				return Type;
			}

		private:
			const FTokenList& Tokens;
			std::size_t Pos;
			std::size_t End;
		};
	} // namespace

	std::optional<FCppType> ParseCppType(const FTokenList& Tokens, std::size_t Begin, std::size_t End, ETypeContext Context)
	{
		FTypeReader Reader(Tokens, Begin, End);
		if (Context == ETypeContext::Return && Reader.Test("void"))
		{
			// A default FCppType has kind Void. With void* the '*' is left over, so the result is
			// nothing.
			return Reader.AtEnd() ? std::optional<FCppType>(FCppType()) : std::nullopt;
		}

		const bool bParameter = Context == ETypeContext::Parameter;
		// Outside a parameter const is not consumed, so ReadType meets it as a name and fails.
		const bool bConst = bParameter && Reader.Test("const");
		std::optional<FCppType> Type = Reader.ReadType();
		if (!Type)
		{
			return std::nullopt;
		}
		Type->bConst = bConst;
		Type->bReference = bParameter && Reader.Test("&");
		// This also rejects a reference outside a parameter, where '&' is left unread. For the
		// parameter const FText& both flags are set and nothing remains.
		if (!Reader.AtEnd())
		{
			return std::nullopt;
		}
		return Type;
	}
} // namespace HeaderTool
