#include "Parser.h"

#include "Lexer.h"
#include "ParserCursor.h"
#include "SpecifierRules.h"
#include "TypeParser.h"

#include <cctype>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <optional>

namespace HeaderTool
{
	namespace
	{
		// Thrown after a diagnostic when the rest of the header can no longer be read reliably.
		struct FParseAbort
		{
		};

		bool StartsWith(std::string_view Text, std::string_view Prefix)
		{
			return Text.substr(0, Prefix.size()) == Prefix;
		}

		bool IsApiMacro(const FToken& Token)
		{
			const std::string_view Suffix = "_API";
			return Token.IsIdentifier() && Token.Text.size() > Suffix.size()
				&& std::string_view(Token.Text).substr(Token.Text.size() - Suffix.size()) == Suffix;
		}

		bool IsAnyOf(const FToken& Token, std::initializer_list<std::string_view> Texts)
		{
			for (std::string_view Text : Texts)
			{
				if (Token.Is(Text))
				{
					return true;
				}
			}
			return false;
		}

		bool IsTypeMacro(const FToken& Token)
		{
			return IsAnyOf(Token, {"UCLASS", "USTRUCT", "UINTERFACE"});
		}

		bool IsUnsupportedMacro(const FToken& Token)
		{
			return Token.Is("UENUM") || Token.Is("UDELEGATE") || (Token.IsIdentifier() && StartsWith(Token.Text, "DECLARE_DYNAMIC_"));
		}

		bool IsLegacyBodyMacro(const FToken& Token)
		{
			return IsAnyOf(Token, {"GENERATED_UCLASS_BODY", "GENERATED_USTRUCT_BODY", "GENERATED_UINTERFACE_BODY", "GENERATED_IINTERFACE_BODY"});
		}

		// A reflection macro always starts a declaration of its own, so skipping never runs past one.
		bool IsReflectionMacro(const FToken& Token)
		{
			return IsTypeMacro(Token) || IsAnyOf(Token, {"UPROPERTY", "UFUNCTION", "GENERATED_BODY"}) || IsLegacyBodyMacro(Token)
				|| IsUnsupportedMacro(Token);
		}

		bool IsOpener(const FToken& Token)
		{
			return IsAnyOf(Token, {"(", "[", "{"});
		}

		bool IsCloser(const FToken& Token)
		{
			return IsAnyOf(Token, {")", "]", "}"});
		}

		std::string GetPartner(const std::string& Bracket)
		{
			static const char Pairs[] = "()[]{}";
			const char* Found = std::strchr(Pairs, Bracket[0]);
			const std::ptrdiff_t Index = Found - Pairs;
			return std::string(1, Pairs[Index % 2 == 0 ? Index + 1 : Index - 1]);
		}

		std::string UnbalancedMessage(const FToken& Bracket)
		{
			return "unbalanced '" + Bracket.Text + "': no matching '" + GetPartner(Bracket.Text) + "'";
		}

		std::string Unquote(const std::string& Literal)
		{
			std::string Text;
			for (std::size_t Index = 1; Index + 1 < Literal.size(); ++Index)
			{
				char Character = Literal[Index];
				if (Character == '\\' && Index + 2 < Literal.size())
				{
					Character = Literal[++Index];
					Character = Character == 'n' ? '\n' : Character == 't' ? '\t' : Character;
				}
				Text += Character;
			}
			return Text;
		}

		ESpecifierTarget GetSpecifierTarget(ERecordKind Kind)
		{
			switch (Kind)
			{
			case ERecordKind::Interface: return ESpecifierTarget::Interface;
			case ERecordKind::Struct: return ESpecifierTarget::Struct;
			default: return ESpecifierTarget::Class;
			}
		}

		// The body being read: a reflected type's, or the native I class of an interface.
		struct FBodyContext
		{
			FBodyContext(FTypeRecord& InRecord, std::string InCppName, int InDeclarationLine)
				: Record(InRecord)
				, CppName(std::move(InCppName))
				, DeclarationLine(InDeclarationLine)
			{
			}

			FTypeRecord& Record;
			std::string CppName;
			int DeclarationLine = 0;
			std::string PropertyError;	// why UPROPERTY is refused here; empty when allowed
			std::string FunctionError;
			int GeneratedBodyLine = 0;
		};

		class FHeaderParser
		{
		public:
			FHeaderParser(FHeaderRecord& InHeader, FTokenList Tokens, FDiagnostics& InDiagnostics)
				: Header(InHeader)
				, Cursor(std::move(Tokens))
				, Diagnostics(InDiagnostics)
			{
			}

			void Parse()
			{
				try
				{
					while (!Cursor.AtEnd())
					{
						ParseFileScopeItem();
					}
				}
				catch (const FParseAbort&)
				{
					// The whole-file checks below would only add noise about a file we could not read.
					return;
				}
				CheckNativeInterfaces();
				CheckGeneratedInclude();
			}

		private:
			void Error(int Line, std::string Message)
			{
				Diagnostics.Error(Header.Path, Line, std::move(Message));
			}

			[[noreturn]] void Fail(int Line, std::string Message)
			{
				Error(Line, std::move(Message));
				throw FParseAbort();
			}

			void ParseFileScopeItem()
			{
				const FToken& Token = Cursor.Peek();
				if (Token.Kind == ETokenKind::Directive)
				{
					ReadDirective(Cursor.Next());
				}
				else if (IsTypeMacro(Token))
				{
					ParseReflectedType();
				}
				else if (IsReflectionMacro(Token))
				{
					SkipMisplacedMacro();
				}
				else if (IsCloser(Token))
				{
					Fail(Token.Line, UnbalancedMessage(Token));
				}
				else if (const std::optional<std::size_t> Interface = FindNativeInterfaceStart())
				{
					ParseNativeInterface(*Interface);
				}
				else
				{
					SkipDeclaration(nullptr, true);
				}
			}

			void ReadDirective(const FToken& Directive)
			{
				const std::string_view Keyword = "include";
				std::string_view Text = Directive.Text;
				if (!StartsWith(Text, Keyword))
				{
					return;
				}
				Text.remove_prefix(Keyword.size());
				while (!Text.empty() && Text.front() == ' ')
				{
					Text.remove_prefix(1);
				}
				const char Close = Text.empty() ? '\0' : Text.front() == '"' ? '"' : Text.front() == '<' ? '>' : '\0';
				const std::size_t End = Close ? Text.find(Close, 1) : std::string_view::npos;
				if (End != std::string_view::npos)
				{
					Header.Includes.push_back({std::string(Text.substr(1, End - 1)), Directive.Line, Close == '>'});
				}
			}

			// --- Skipping what is not reflected ---

			// Consumes one declaration up to its ';' or the end of its {...} body. Stops before a '}' that
			// closes the enclosing body, a directive or a reflection macro.
			void SkipDeclaration(FTokenList* Captured, bool bReportMacros)
			{
				while (true)
				{
					const FToken& Token = Cursor.Peek();
					if (Token.Kind == ETokenKind::EndOfFile || Token.Kind == ETokenKind::Directive || Token.Is("}") || IsReflectionMacro(Token))
					{
						return;
					}
					if (IsCloser(Token))
					{
						Fail(Token.Line, UnbalancedMessage(Token));
					}
					if (IsOpener(Token))
					{
						const bool bBody = Token.Is("{");
						SkipGroup(Captured, bReportMacros);
						if (bBody)
						{
							return;
						}
						continue;
					}
					const FToken& Consumed = Cursor.Next();
					if (Captured)
					{
						Captured->push_back(Consumed);
					}
					if (Consumed.Is(";"))
					{
						return;
					}
				}
			}

			// Consumes a bracket group from its opener to the matching closer.
			void SkipGroup(FTokenList* Captured, bool bReportMacros)
			{
				std::vector<const FToken*> Open;
				do
				{
					const FToken& Token = Cursor.Next();
					if (Token.Kind == ETokenKind::EndOfFile)
					{
						Fail(Open.front()->Line, UnbalancedMessage(*Open.front()));
					}
					if (IsOpener(Token))
					{
						Open.push_back(&Token);
					}
					else if (IsCloser(Token))
					{
						if (Token.Text != GetPartner(Open.back()->Text))
						{
							Fail(Open.back()->Line, UnbalancedMessage(*Open.back()));
						}
						Open.pop_back();
					}
					else if (bReportMacros && IsReflectionMacro(Token))
					{
						ReportMisplacedMacro(Token);
					}
					if (Captured && Token.Kind != ETokenKind::Directive)
					{
						Captured->push_back(Token);
					}
				} while (!Open.empty());
			}

			void ReportMisplacedMacro(const FToken& Macro)
			{
				if (IsTypeMacro(Macro))
				{
					Error(Macro.Line, Macro.Text + " is only allowed at file scope");
				}
				else if (IsUnsupportedMacro(Macro))
				{
					Error(Macro.Line, Macro.Text + " is not supported: only classes, structs and interfaces are reflected");
				}
				else if (IsLegacyBodyMacro(Macro))
				{
					Error(Macro.Line, Macro.Text + "() is not supported; use GENERATED_BODY()");
				}
				else
				{
					const char* Parens = Macro.Is("GENERATED_BODY") ? "()" : "";
					Error(Macro.Line, Macro.Text + Parens + " is only allowed directly inside a UCLASS, USTRUCT or UINTERFACE");
				}
			}

			// Reports a macro found where it does not belong and skips what it introduces, quietly, so one
			// mistake gives one error.
			void SkipMisplacedMacro()
			{
				const FToken& Macro = Cursor.Next();
				ReportMisplacedMacro(Macro);
				if (Cursor.Peek().Is("("))
				{
					SkipGroup(nullptr, false);
				}
				// UDELEGATE() introduces a DECLARE_DYNAMIC_... that is part of the same mistake.
				if (IsUnsupportedMacro(Macro) && IsUnsupportedMacro(Cursor.Peek()))
				{
					Cursor.Next();
				}
				if (!Macro.Is("GENERATED_BODY") && !IsLegacyBodyMacro(Macro))
				{
					SkipDeclaration(nullptr, false);
				}
			}

			// Collects a declaration's tokens up to one of Terminators outside template brackets, or up to
			// anything that ends a declaration. The terminator is left for the caller.
			FTokenList CollectDeclarator(std::initializer_list<std::string_view> Terminators)
			{
				FTokenList Tokens;
				int AngleDepth = 0;
				while (true)
				{
					const FToken& Token = Cursor.Peek();
					if (Token.Kind == ETokenKind::EndOfFile || Token.Kind == ETokenKind::Directive || IsAnyOf(Token, {";", "}", ")", "]"})
						|| IsReflectionMacro(Token) || (AngleDepth == 0 && IsAnyOf(Token, Terminators)))
					{
						return Tokens;
					}
					if (IsOpener(Token))
					{
						SkipGroup(&Tokens, false);
						continue;
					}
					if (Token.Is("<"))
					{
						++AngleDepth;
					}
					else if (Token.Is(">") && AngleDepth > 0)
					{
						--AngleDepth;
					}
					Tokens.push_back(Cursor.Next());
				}
			}

			// --- Specifiers ---

			FSpecifierList ParseSpecifiers(const FToken& Macro)
			{
				if (!Cursor.Peek().Is("("))
				{
					Fail(Macro.Line, "expected '(' after " + Macro.Text);
				}
				const FToken& Open = Cursor.Next();
				FSpecifierList List;
				while (!Cursor.Test(")"))
				{
					const FToken& Key = ReadSpecifierKey(Open, Macro.Text);
					FSpecifier Specifier{Key.Text, std::string(), Key.Line};
					const bool bMeta = EqualsIgnoreCase(Key.Text, "meta");
					if (bMeta && !(Cursor.Test("=") && Cursor.Peek().Is("(")))
					{
						Fail(Key.Line, "expected meta=(...) in " + Macro.Text);
					}
					if (bMeta)
					{
						ParseMeta(List.Meta, Macro.Text);
					}
					else
					{
						if (Cursor.Test("="))
						{
							Specifier.Value = ReadSpecifierValue(Key);
						}
						List.Items.push_back(std::move(Specifier));
					}
					ExpectListSeparator(Open, Macro.Text);
				}
				return List;
			}

			void ParseMeta(std::vector<FSpecifier>& Meta, const std::string& Macro)
			{
				const FToken& Open = Cursor.Next();
				while (!Cursor.Test(")"))
				{
					const FToken& Key = ReadSpecifierKey(Open, Macro + " meta");
					FSpecifier Entry{Key.Text, std::string(), Key.Line};
					if (Cursor.Test("="))
					{
						Entry.Value = ReadSpecifierValue(Key);
					}
					Meta.push_back(std::move(Entry));
					ExpectListSeparator(Open, Macro + " meta");
				}
			}

			const FToken& ReadSpecifierKey(const FToken& Open, const std::string& Where)
			{
				const FToken& Key = Cursor.Next();
				if (Key.Kind == ETokenKind::EndOfFile)
				{
					Fail(Open.Line, UnbalancedMessage(Open));
				}
				if (!Key.IsIdentifier())
				{
					Fail(Key.Line, "expected a specifier in " + Where + "(...), found '" + Key.Text + "'");
				}
				return Key;
			}

			std::string ReadSpecifierValue(const FToken& Key)
			{
				FTokenList Value;
				while (!Cursor.AtEnd() && !Cursor.Peek().Is(",") && !Cursor.Peek().Is(")"))
				{
					if (IsOpener(Cursor.Peek()))
					{
						SkipGroup(&Value, false);
					}
					else
					{
						Value.push_back(Cursor.Next());
					}
				}
				if (Value.empty())
				{
					Fail(Key.Line, "missing value for '" + Key.Text + "'");
				}

				bool bAllStrings = true;
				std::string Joined;
				for (const FToken& Token : Value)
				{
					bAllStrings = bAllStrings && Token.Kind == ETokenKind::String;
					Joined += Unquote(Token.Text);
				}
				return bAllStrings ? Joined : JoinTokens(Value);
			}

			void ExpectListSeparator(const FToken& Open, const std::string& Where)
			{
				if (Cursor.Test(",") || Cursor.Peek().Is(")"))
				{
					return;
				}
				if (Cursor.AtEnd())
				{
					Fail(Open.Line, UnbalancedMessage(Open));
				}
				Fail(Cursor.Peek().Line, "expected ',' or ')' in " + Where + "(...), found '" + Cursor.Peek().Text + "'");
			}

			// --- Reflected types ---

			void ParseReflectedType()
			{
				const FToken& Macro = Cursor.Next();
				FTypeRecord Record;
				Record.File = Header.Path;
				Record.Line = Macro.Line;
				Record.Kind = Macro.Is("USTRUCT") ? ERecordKind::Struct : Macro.Is("UINTERFACE") ? ERecordKind::Interface : ERecordKind::Class;
				Record.Specifiers = ParseSpecifiers(Macro);
				ValidateSpecifiers(Record.Specifiers, GetSpecifierTarget(Record.Kind), Header.Path, Diagnostics);

				const std::string Keyword = Record.IsStruct() ? "struct" : "class";
				if (!Cursor.Test(Keyword))
				{
					Fail(Cursor.Peek().Line, Macro.Text + " must be followed by a " + Keyword + " declaration");
				}
				if (IsApiMacro(Cursor.Peek()))
				{
					Record.ApiMacro = Cursor.Next().Text;
				}
				const FToken& Name = Cursor.Next();
				if (!Name.IsIdentifier())
				{
					Fail(Name.Line, "expected a name after '" + Keyword + "'");
				}
				Record.CppName = Name.Text;
				Record.Name = Name.Text.substr(1);
				CheckTypePrefix(Record, Name.Line);
				Cursor.Test("final");
				if (Cursor.Test(":"))
				{
					ParseBases(Record);
				}
				if (!Cursor.Peek().Is("{"))
				{
					Fail(Cursor.Peek().Line, "expected '{' to open the body of '" + Record.CppName + "'");
				}

				FBodyContext Context(Record, Record.CppName, Record.Line);
				if (Record.IsStruct())
				{
					Context.FunctionError = "UFUNCTION is not allowed in struct '" + Record.CppName + "'";
				}
				else if (Record.IsInterface())
				{
					const std::string NativeName = "I" + Record.Name;
					Context.PropertyError = "UPROPERTY is not allowed in interface '" + Record.CppName + "'";
					Context.FunctionError = "declare the functions of interface '" + Record.CppName + "' in '" + NativeName + "'";
				}
				ParseBody(Context);
				Record.GeneratedBodyLine = Context.GeneratedBodyLine;
				ExpectSemicolonAfter(Record.CppName);

				if (Record.IsInterface())
				{
					PendingInterfaces.push_back(Header.Types.size());
				}
				Header.Types.push_back(std::move(Record));
			}

			void CheckTypePrefix(const FTypeRecord& Record, int Line)
			{
				const char* Prefixes = Record.IsStruct() ? "F" : Record.IsInterface() ? "U" : "UA";
				const char* Rule = Record.IsStruct() ? "struct '%' must be named with an 'F' prefix"
					: Record.IsInterface()			 ? "interface '%' must be named with a 'U' prefix"
													 : "class '%' must be named with a 'U' or 'A' prefix";
				if (Record.CppName.size() < 2 || !std::strchr(Prefixes, Record.CppName[0]))
				{
					std::string Message = Rule;
					Message.replace(Message.find('%'), 1, Record.CppName);
					Error(Line, Message);
				}
			}

			void ParseBases(FTypeRecord& Record)
			{
				bool bFirst = true;
				do
				{
					Cursor.Test("virtual");
					std::string Access;
					if (IsAnyOf(Cursor.Peek(), {"public", "protected", "private"}))
					{
						Access = Cursor.Next().Text;
					}
					const FToken& BaseToken = Cursor.Next();
					if (!BaseToken.IsIdentifier())
					{
						Fail(BaseToken.Line, "expected a base class name for '" + Record.CppName + "'");
					}
					std::string Base = BaseToken.Text;
					while (Cursor.Test("::"))
					{
						const FToken& Part = Cursor.Next();
						if (!Part.IsIdentifier())
						{
							Fail(Part.Line, "expected a base class name for '" + Record.CppName + "'");
						}
						Base += "::" + Part.Text;
					}
					if (Cursor.Peek().Is("<"))
					{
						Fail(BaseToken.Line, "template base class '" + Base + "' is not supported");
					}

					// A class inherits privately unless told otherwise, which reflection cannot see through.
					if (Access != "public" && !(Access.empty() && Record.IsStruct()))
					{
						Error(BaseToken.Line, "base class '" + Base + "' of '" + Record.CppName + "' must be inherited as public");
					}
					if (bFirst)
					{
						Record.SuperName = Base;
					}
					else if (Record.IsStruct())
					{
						Error(BaseToken.Line, "struct '" + Record.CppName + "' may have only one base");
					}
					else if (Base.size() > 1 && Base[0] == 'I' && std::isupper(static_cast<unsigned char>(Base[1])))
					{
						Record.InterfaceNames.push_back(Base);
					}
					bFirst = false;
				} while (Cursor.Test(","));
			}

			void ExpectSemicolonAfter(const std::string& CppName)
			{
				if (!Cursor.Test(";"))
				{
					Error(Cursor.Peek().Line, "expected ';' after the body of '" + CppName + "'");
				}
			}

			std::optional<std::size_t> FindNativeInterfaceStart() const
			{
				if (!Cursor.Peek().Is("class"))
				{
					return std::nullopt;
				}
				const std::size_t NameAhead = IsApiMacro(Cursor.Peek(1)) ? 2 : 1;
				const FToken& Name = Cursor.Peek(NameAhead);
				if (!Name.IsIdentifier() || !IsAnyOf(Cursor.Peek(NameAhead + 1), {"{", ":", "final"}))
				{
					return std::nullopt;
				}
				for (std::size_t Index : PendingInterfaces)
				{
					const FTypeRecord& Interface = Header.Types[Index];
					if (Interface.NativeInterfaceName.empty() && "I" + Interface.Name == Name.Text)
					{
						return Index;
					}
				}
				return std::nullopt;
			}

			void ParseNativeInterface(std::size_t InterfaceIndex)
			{
				Cursor.Next();
				if (IsApiMacro(Cursor.Peek()))
				{
					Cursor.Next();
				}
				const FToken& Name = Cursor.Next();
				Cursor.Test("final");
				// The native class's own bases are plain C++ and not reflected.
				while (!Cursor.Peek().Is("{"))
				{
					if (Cursor.AtEnd() || Cursor.Peek().Is(";"))
					{
						Fail(Name.Line, "expected '{' to open the body of '" + Name.Text + "'");
					}
					Cursor.Next();
				}

				FTypeRecord& Record = Header.Types[InterfaceIndex];
				Record.NativeInterfaceName = Name.Text;
				Record.NativeInterfaceLine = Name.Line;
				FBodyContext Context(Record, Name.Text, Name.Line);
				Context.PropertyError = "UPROPERTY is not allowed in interface '" + Name.Text + "'";
				ParseBody(Context);
				Record.NativeGeneratedBodyLine = Context.GeneratedBodyLine;
				ExpectSemicolonAfter(Name.Text);
			}

			void CheckNativeInterfaces()
			{
				for (std::size_t Index : PendingInterfaces)
				{
					const FTypeRecord& Interface = Header.Types[Index];
					if (Interface.NativeInterfaceName.empty())
					{
						Error(Interface.Line, "interface '" + Interface.CppName + "' needs its native class 'I" + Interface.Name
							+ "' declared after it in this header");
					}
				}
			}

			void CheckGeneratedInclude()
			{
				if (!Header.HasReflectedTypes())
				{
					return;
				}
				const std::string Expected = Header.GetGeneratedIncludeName();
				const int FirstTypeLine = Header.Types.front().Line;
				std::size_t Found = 0;
				while (Found < Header.Includes.size() && Header.Includes[Found].Path != Expected)
				{
					++Found;
				}
				if (Found == Header.Includes.size())
				{
					Error(FirstTypeLine, "missing #include \"" + Expected + "\": a header that declares reflected types must include it last");
					return;
				}

				const FIncludeRecord& Generated = Header.Includes[Found];
				if (Found + 1 < Header.Includes.size())
				{
					const FIncludeRecord& Following = Header.Includes[Found + 1];
					Error(Generated.Line, "#include \"" + Expected + "\" must be the last include (\"" + Following.Path + "\" follows it at line "
						+ std::to_string(Following.Line) + ")");
				}
				else if (Generated.Line > FirstTypeLine)
				{
					Error(Generated.Line, "#include \"" + Expected + "\" must come before the first reflected type (line "
						+ std::to_string(FirstTypeLine) + ")");
				}
			}

			// --- Members ---

			void ParseBody(FBodyContext& Context)
			{
				const FToken& Open = Cursor.Next();
				while (!Cursor.Test("}"))
				{
					const FToken& Token = Cursor.Peek();
					if (Token.Kind == ETokenKind::EndOfFile)
					{
						Fail(Open.Line, UnbalancedMessage(Open));
					}
					else if (Token.Kind == ETokenKind::Directive || Token.Is(";"))
					{
						Cursor.Next();
					}
					else if (IsAnyOf(Token, {"public", "protected", "private"}) && Cursor.Peek(1).Is(":"))
					{
						Cursor.Next();
						Cursor.Next();
					}
					else if (Token.Is("GENERATED_BODY") || IsLegacyBodyMacro(Token))
					{
						ParseGeneratedBody(Context);
					}
					else if (Token.Is("UPROPERTY"))
					{
						ParseProperty(Context);
					}
					else if (Token.Is("UFUNCTION"))
					{
						ParseFunction(Context);
					}
					else if (IsReflectionMacro(Token))
					{
						SkipMisplacedMacro();
					}
					else
					{
						FTokenList Member;
						SkipDeclaration(&Member, true);
						NoteNativeMember(Context, Member);
					}
				}
				if (!Context.GeneratedBodyLine)
				{
					Error(Context.DeclarationLine, "'" + Context.CppName + "' has no GENERATED_BODY()");
				}
			}

			void ParseGeneratedBody(FBodyContext& Context)
			{
				const FToken& Macro = Cursor.Next();
				if (IsLegacyBodyMacro(Macro))
				{
					// Reported, but still taken as the body marker so that one mistake gives one error.
					ReportMisplacedMacro(Macro);
				}
				if (!Cursor.Test("(") || !Cursor.Test(")"))
				{
					Fail(Macro.Line, "expected '()' after " + Macro.Text);
				}
				if (Context.GeneratedBodyLine)
				{
					Error(Macro.Line, "duplicate GENERATED_BODY() in '" + Context.CppName + "' (first at line "
						+ std::to_string(Context.GeneratedBodyLine) + ")");
				}
				else
				{
					Context.GeneratedBodyLine = Macro.Line;
				}
				Cursor.Test(";");
			}

			// Reflection names are case-insensitive, so 'Data' and 'data' would collide at run time.
			bool CheckUniqueMember(const FBodyContext& Context, const std::string& Name, int Line)
			{
				int PreviousLine = 0;
				for (const FPropertyRecord& Property : Context.Record.Properties)
				{
					PreviousLine = EqualsIgnoreCase(Property.Name, Name) ? Property.Line : PreviousLine;
				}
				for (const FFunctionRecord& Function : Context.Record.Functions)
				{
					PreviousLine = EqualsIgnoreCase(Function.Name, Name) ? Function.Line : PreviousLine;
				}
				if (PreviousLine)
				{
					Error(Line, "'" + Name + "' is already declared in '" + Context.CppName + "' at line " + std::to_string(PreviousLine));
				}
				return PreviousLine == 0;
			}

			void ParseProperty(FBodyContext& Context)
			{
				const FToken& Macro = Cursor.Next();
				FPropertyRecord Property;
				Property.File = Header.Path;
				Property.Line = Macro.Line;
				Property.Specifiers = ParseSpecifiers(Macro);
				if (!Context.PropertyError.empty())
				{
					Error(Macro.Line, Context.PropertyError);
					SkipDeclaration(nullptr, false);
					return;
				}
				ValidateSpecifiers(Property.Specifiers, ESpecifierTarget::Property, Header.Path, Diagnostics);

				const FTokenList Declarator = CollectDeclarator({"=", "{", ":", "[", ",", "("});
				const FToken& Stop = Cursor.Peek();
				if (Declarator.empty() || !Declarator.back().IsIdentifier())
				{
					Error(Declarator.empty() ? Stop.Line : Declarator.front().Line, "expected a property declaration after UPROPERTY");
					SkipDeclaration(nullptr, false);
					return;
				}

				Property.Name = Declarator.back().Text;
				const std::size_t TypeEnd = Declarator.size() - 1;
				const std::optional<FCppType> Type = ParseCppType(Declarator, 0, TypeEnd, ETypeContext::Property);
				std::string Problem;
				if (Stop.Is("("))
				{
					Problem = "UPROPERTY must be followed by a property, not function '" + Property.Name + "'; use UFUNCTION";
				}
				else if (TypeEnd == 0)
				{
					Problem = "expected a type before property '" + Property.Name + "'";
				}
				else if (!Type)
				{
					Problem = "unsupported property type '" + JoinTokens(Declarator, 0, TypeEnd) + "'";
				}
				else if (Stop.Is(":"))
				{
					Problem = "bit field property '" + Property.Name + "' is not supported";
				}
				else if (Stop.Is("["))
				{
					Problem = "fixed-size array property '" + Property.Name + "' is not supported; use TArray";
				}
				else if (Stop.Is(","))
				{
					Problem = "only one property may follow a UPROPERTY ('" + Property.Name + "')";
				}
				else if (!IsAnyOf(Stop, {";", "=", "{"}))
				{
					Problem = "expected ';' after property '" + Property.Name + "'";
				}

				// Also skips a default member initialiser.
				SkipDeclaration(nullptr, false);
				if (!Problem.empty())
				{
					Error(Declarator.front().Line, Problem);
					return;
				}
				Property.Type = *Type;
				if (CheckUniqueMember(Context, Property.Name, Property.Line))
				{
					Context.Record.Properties.push_back(std::move(Property));
				}
			}

			void ParseFunction(FBodyContext& Context)
			{
				const FToken& Macro = Cursor.Next();
				FFunctionRecord Function;
				Function.File = Header.Path;
				Function.Line = Macro.Line;
				Function.Specifiers = ParseSpecifiers(Macro);
				if (!Context.FunctionError.empty())
				{
					Error(Macro.Line, Context.FunctionError);
					SkipDeclaration(nullptr, false);
					return;
				}
				ValidateSpecifiers(Function.Specifiers, ESpecifierTarget::Function, Header.Path, Diagnostics);

				while (true)
				{
					const FToken& Token = Cursor.Peek();
					if (Token.Is("virtual"))
					{
						Function.bVirtual = true;
					}
					else if (Token.Is("static"))
					{
						Function.bStatic = true;
					}
					else if (!Token.Is("inline") && !Token.Is("FORCEINLINE") && !IsApiMacro(Token))
					{
						break;
					}
					Cursor.Next();
				}

				const FTokenList Head = CollectDeclarator({"(", "=", "{"});
				if (!Cursor.Peek().Is("(") || Head.empty() || !Head.back().IsIdentifier())
				{
					Error(Macro.Line, "UFUNCTION must be followed by a function declaration");
					SkipDeclaration(nullptr, false);
					return;
				}
				Function.Name = Head.back().Text;
				bool bValid = true;
				const std::size_t ReturnEnd = Head.size() - 1;
				if (ReturnEnd == 0 || Head[ReturnEnd - 1].Is("~"))
				{
					Error(Head.front().Line, "UFUNCTION cannot be used on constructor or destructor '" + Function.Name + "'");
					bValid = false;
				}
				else if (const std::optional<FCppType> ReturnType = ParseCppType(Head, 0, ReturnEnd, ETypeContext::Return))
				{
					Function.ReturnType = *ReturnType;
				}
				else
				{
					Error(Head.front().Line, "unsupported return type '" + JoinTokens(Head, 0, ReturnEnd) + "'");
					bValid = false;
				}

				bValid = ParseParameters(Function) && bValid;
				bValid = ParseFunctionTrailer(Function) && bValid;

				if (Function.bStatic)
				{
					for (const char* Event : {"BlueprintNativeEvent", "BlueprintImplementableEvent"})
					{
						if (Function.HasSpecifier(Event))
						{
							Error(Macro.Line, std::string(Event) + " function '" + Function.Name + "' cannot be static");
							bValid = false;
						}
					}
				}
				if (bValid && CheckUniqueMember(Context, Function.Name, Function.Line))
				{
					Context.Record.Functions.push_back(std::move(Function));
				}
			}

			// Reads "(...)" and reports every parameter that can't be reflected.
			bool ParseParameters(FFunctionRecord& Function)
			{
				const FToken& Open = Cursor.Next();
				std::vector<FTokenList> Params(1);
				int AngleDepth = 0;
				bool bInDefault = false;	// a '<' in a default value is a comparison, not a template
				while (!Cursor.Test(")"))
				{
					const FToken& Token = Cursor.Peek();
					if (Token.Kind == ETokenKind::EndOfFile || Token.Is("}") || Token.Is("]"))
					{
						Fail(Open.Line, UnbalancedMessage(Open));
					}
					if (Token.Is(",") && AngleDepth == 0)
					{
						Cursor.Next();
						Params.emplace_back();
						bInDefault = false;
						continue;
					}
					if (IsOpener(Token))
					{
						SkipGroup(&Params.back(), false);
						continue;
					}
					if (Token.Is("=") && AngleDepth == 0)
					{
						bInDefault = true;
					}
					else if (!bInDefault && Token.Is("<"))
					{
						++AngleDepth;
					}
					else if (!bInDefault && Token.Is(">") && AngleDepth > 0)
					{
						--AngleDepth;
					}
					Params.back().push_back(Cursor.Next());
				}

				const bool bNoParams = Params.size() == 1 && (Params[0].empty() || (Params[0].size() == 1 && Params[0][0].Is("void")));
				if (bNoParams)
				{
					return true;
				}
				bool bValid = true;
				for (std::size_t Index = 0; Index < Params.size(); ++Index)
				{
					bValid = ParseParameter(Function, Params[Index], Index + 1, Open.Line) && bValid;
				}
				return bValid;
			}

			bool ParseParameter(FFunctionRecord& Function, const FTokenList& Tokens, std::size_t Position, int ListLine)
			{
				FParamRecord Param;
				Param.Line = Tokens.empty() ? ListLine : Tokens.front().Line;
				std::size_t DeclEnd = 0;
				while (DeclEnd < Tokens.size() && !Tokens[DeclEnd].Is("="))
				{
					++DeclEnd;
				}
				if (DeclEnd < Tokens.size())
				{
					Param.DefaultValue = JoinTokens(Tokens, DeclEnd + 1, Tokens.size());
				}

				const bool bNamed = DeclEnd >= 2 && Tokens[DeclEnd - 1].IsIdentifier();
				if (bNamed)
				{
					if (const std::optional<FCppType> Type = ParseCppType(Tokens, 0, DeclEnd - 1, ETypeContext::Parameter))
					{
						Param.Name = Tokens[DeclEnd - 1].Text;
						Param.Type = *Type;
						Function.Params.push_back(std::move(Param));
						return true;
					}
				}

				const std::string Which = "parameter " + std::to_string(Position) + " of '" + Function.Name + "'";
				if (DeclEnd == 0)
				{
					Error(Param.Line, "expected " + Which);
				}
				else if (ParseCppType(Tokens, 0, DeclEnd, ETypeContext::Parameter))
				{
					Error(Param.Line, Which + " has no name");
				}
				else
				{
					Error(Param.Line, "unsupported parameter type '" + JoinTokens(Tokens, 0, bNamed ? DeclEnd - 1 : DeclEnd) + "'");
				}
				return false;
			}

			// Reads what follows the parameters: qualifiers, "= 0", then ';' or an inline body.
			bool ParseFunctionTrailer(FFunctionRecord& Function)
			{
				while (true)
				{
					const FToken& Token = Cursor.Peek();
					if (Token.Is("{"))
					{
						SkipGroup(nullptr, true);
						return true;
					}
					if (Token.Is(";"))
					{
						Cursor.Next();
						return true;
					}
					if (Token.Is("const"))
					{
						Function.bConst = true;
					}
					else if (Token.Is("=") && Cursor.Peek(1).Kind == ETokenKind::Number && Cursor.Peek(1).Text == "0")
					{
						Cursor.Next();
						Function.bPureVirtual = true;
					}
					else if (Token.Kind == ETokenKind::EndOfFile || Token.Is("}"))
					{
						Error(Token.Line, "expected ';' after function '" + Function.Name + "'");
						return false;
					}
					else if (!IsAnyOf(Token, {"override", "final", "noexcept"}))
					{
						Error(Token.Line, "unexpected '" + Token.Text + "' after the parameters of '" + Function.Name + "'");
						SkipDeclaration(nullptr, false);
						return false;
					}
					Cursor.Next();
				}
			}

			// Notes what a plain member tells the emitter: constructors, and the names of native functions.
			void NoteNativeMember(FBodyContext& Context, const FTokenList& Member)
			{
				int AngleDepth = 0;
				for (std::size_t Index = 0; Index < Member.size(); ++Index)
				{
					const FToken& Token = Member[Index];
					if (IsAnyOf(Token, {"=", "{", ";"}))
					{
						return;
					}
					if (Token.Is("<"))
					{
						++AngleDepth;
					}
					else if (Token.Is(">") && AngleDepth > 0)
					{
						--AngleDepth;
					}
					if (!Token.Is("(") || AngleDepth > 0)
					{
						continue;
					}
					if (Index == 0 || !Member[Index - 1].IsIdentifier() || Member[Index - 1].Is("operator")
						|| (Index >= 2 && IsAnyOf(Member[Index - 2], {"~", "operator"})))
					{
						return;
					}
					const std::string& Name = Member[Index - 1].Text;
					if (Name == Context.Record.CppName)
					{
						NoteConstructor(Context.Record, Member, Index);
					}
					else if (Name != Context.CppName)
					{
						Context.Record.NativeFunctionNames.push_back(Name);
					}
					return;
				}
			}

			static void NoteConstructor(FTypeRecord& Record, const FTokenList& Member, std::size_t Open)
			{
				std::size_t Close = Open + 1;
				for (int Depth = 1; Close < Member.size(); ++Close)
				{
					Depth += Member[Close].Is("(") ? 1 : Member[Close].Is(")") ? -1 : 0;
					if (Depth == 0)
					{
						break;
					}
				}
				const std::size_t Count = Close - Open - 1;
				const FToken* Params = Member.data() + Open + 1;
				if (Count == 0 || (Count == 1 && Params[0].Is("void")))
				{
					Record.bHasDefaultConstructor = true;
				}
				else if (Count >= 3 && Params[0].Is("const") && Params[1].Is("FObjectInitializer") && Params[2].Is("&")
					&& (Count == 3 || (Params[3].IsIdentifier() && (Count == 4 || Params[4].Is("=")))))
				{
					Record.bHasObjectInitializerConstructor = true;
				}
			}

			FHeaderRecord& Header;
			FParserCursor Cursor;
			FDiagnostics& Diagnostics;
			std::vector<std::size_t> PendingInterfaces;	// indices in Header.Types
		};
	}

	FHeaderRecord ParseHeader(const std::string& Path, std::string_view Source, FDiagnostics& Diagnostics)
	{
		FHeaderRecord Header;
		Header.Path = Path;
		Header.Stem = std::filesystem::path(Path).stem().string();

		const std::size_t ErrorsBefore = Diagnostics.GetEntries().size();
		FTokenList Tokens = Tokenize(Path, Source, Diagnostics);
		if (Diagnostics.GetEntries().size() == ErrorsBefore)
		{
			FHeaderParser(Header, std::move(Tokens), Diagnostics).Parse();
		}
		return Header;
	}
}
