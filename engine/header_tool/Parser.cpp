/*
 * Turns the text of one header into a record of its includes and reflected types. ParseHeader
 * tokenizes first and runs FHeaderParser only if that added no diagnostics. The parser's loop
 * hands each item at file scope to a handler, and ParseReflectedType reads a type's head, lets
 * ParseBody fill in the members and appends the record to Header.Types. An interface is also noted
 * in PendingInterfaces, so that a native class further down can be matched to it and complete the
 * same record. The checks on the whole header come last and are left out when FParseAbort ends the
 * loop.
 */
#include "HeaderParser.h"

#include "Lexer.h"
#include "Parser.h"
#include "SpecifierRules.h"

#include <cctype>
#include <cstring>
#include <filesystem>

namespace HeaderTool::Private
{
	namespace
	{
		// Whatever is neither the struct nor the interface macro counts as a class, so callers
		// must have checked with IsTypeMacro before.
		ERecordKind GetRecordKind(const FToken& Macro)
		{
			if (Macro.Is("USTRUCT"))
			{
				return ERecordKind::Struct;
			}
			return Macro.Is("UINTERFACE") ? ERecordKind::Interface : ERecordKind::Class;
		}

		// The engine tells a type's kind by the first letter of its name.
		struct FPrefixRule
		{
			// A set of single letters, not one prefix: "UA" accepts a name that starts with
			// either.
			const char* Prefixes;
			const char* What;
			const char* Allowed;
		};

		FPrefixRule GetPrefixRule(ERecordKind Kind)
		{
			switch (Kind)
			{
			case ERecordKind::Struct:
				return {"F", "struct", "an 'F'"};
			case ERecordKind::Interface:
				return {"U", "interface", "a 'U'"};
			default:
				return {"UA", "class", "a 'U' or 'A'"};
			}
		}

		ESpecifierTarget GetSpecifierTarget(ERecordKind Kind)
		{
			switch (Kind)
			{
			case ERecordKind::Interface:
				return ESpecifierTarget::Interface;
			case ERecordKind::Struct:
				return ESpecifierTarget::Struct;
			default:
				return ESpecifierTarget::Class;
			}
		}
	} // namespace

	void FHeaderParser::Parse()
	{
		try
		{
			while (!Cursor.AtEnd())
			{
				// Every handler has to consume at least one token, or the loop would never end.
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

	void FHeaderParser::ParseFileScopeItem()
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

	// Records an include and ignores other directives. For include "A.h" the text left after the
	// keyword and spaces is "A.h" with its quotes; the closing quote is found at 4, so substr(1,
	// 3) gives A.h. An include_next also starts with the keyword, but its rest begins with '_' and
	// is dropped by the quote test.
	void FHeaderParser::ReadDirective(const FToken& Directive)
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
		// An include through a macro names no file we could check.
		const bool bAngled = StartsWith(Text, "<");
		if (!bAngled && !StartsWith(Text, "\""))
		{
			return;
		}
		const std::size_t End = Text.find(bAngled ? '>' : '"', 1);
		if (End != std::string_view::npos)
		{
			Header.Includes.push_back({std::string(Text.substr(1, End - 1)), Directive.Line, bAngled});
		}
	}

	void FHeaderParser::ParseReflectedType()
	{
		const FToken& Macro = Cursor.Next();
		FTypeRecord Record;
		Record.File = Header.Path;
		Record.Line = Macro.Line;
		Record.Kind = GetRecordKind(Macro);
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
		// Drops the prefix letter, so 'UDoor' registers as 'Door'. A one-letter name leaves this
		// empty, which CheckTypePrefix reports.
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

		// The error strings set below switch members off: BeginMember rejects a UPROPERTY or
		// UFUNCTION when the string for its kind is not empty. A class sets neither.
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
			// This is the index the record gets from the push_back below, so it must be taken
			// before it. An index stays good when Header.Types grows and moves its records; a
			// pointer would not.
			PendingInterfaces.push_back(Header.Types.size());
		}
		Header.Types.push_back(std::move(Record));
	}

	void FHeaderParser::CheckTypePrefix(const FTypeRecord& Record, int Line)
	{
		const FPrefixRule Rule = GetPrefixRule(Record.Kind);
		if (Record.CppName.size() < 2 || !std::strchr(Rule.Prefixes, Record.CppName[0]))
		{
			// A wrong prefix is reported without ending the parse, so the members are still read
			// and checked.
			Error(Line, std::string(Rule.What) + " '" + Record.CppName + "' must be named with " + Rule.Allowed + " prefix");
		}
	}

	// Reads the list after ':' until no comma follows. The first base becomes SuperName whatever
	// its name, so 'public UObject, public IDoor' gives the super 'UObject' and the interface
	// 'IDoor'.
	void FHeaderParser::ParseBases(FTypeRecord& Record)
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
				// Only names like 'IDoor', an 'I' and then a capital, are recorded. Any other
				// extra base of a class is passed over without an error.
				Record.InterfaceNames.push_back(Base);
			}
			bFirst = false;
		} while (Cursor.Test(","));
	}

	void FHeaderParser::ExpectSemicolonAfter(const std::string& CppName)
	{
		if (!Cursor.Test(";"))
		{
			Error(Cursor.Peek().Line, "expected ';' after the body of '" + CppName + "'");
		}
	}

	// Only peeks, so that when the answer is no the cursor still stands on 'class' and the caller
	// can skip the whole declaration. The match needs the UINTERFACE type to have been parsed
	// already: 'UDoor' is registered as 'Door' and pairs with 'IDoor'.
	std::optional<std::size_t> FHeaderParser::FindNativeInterfaceStart() const
	{
		if (!Cursor.Peek().Is("class"))
		{
			return std::nullopt;
		}
		const std::size_t NameAhead = IsApiMacro(Cursor.Peek(1)) ? 2 : 1;
		const FToken& Name = Cursor.Peek(NameAhead);
		// The token after the name tells a definition from a forward declaration: 'class IDoor;'
		// has ';' there and is not taken for the native class.
		if (!Name.IsIdentifier() || !IsAnyOf(Cursor.Peek(NameAhead + 1), {"{", ":", "final"}))
		{
			return std::nullopt;
		}
		for (std::size_t Index : PendingInterfaces)
		{
			const FTypeRecord& Interface = Header.Types[Index];
			// A filled NativeInterfaceName marks the interface as paired, so its entry can stay in
			// PendingInterfaces without matching again.
			if (Interface.NativeInterfaceName.empty() && "I" + Interface.Name == Name.Text)
			{
				return Index;
			}
		}
		return std::nullopt;
	}

	void FHeaderParser::ParseNativeInterface(std::size_t InterfaceIndex)
	{
		// Consumes the head that FindNativeInterfaceStart only looked at, so the two must agree on
		// where the name stands.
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

		// The reference is held across ParseBody and would dangle if a type were added to
		// Header.Types in the meantime.
		FTypeRecord& Record = Header.Types[InterfaceIndex];
		Record.NativeInterfaceName = Name.Text;
		Record.NativeInterfaceLine = Name.Line;
		FBodyContext Context(Record, Name.Text, Name.Line);
		// Only properties are refused here. Functions of the native class go into the record of
		// its UINTERFACE type, so both bodies share one list of names.
		Context.PropertyError = "UPROPERTY is not allowed in interface '" + Name.Text + "'";
		ParseBody(Context);
		Record.NativeGeneratedBodyLine = Context.GeneratedBodyLine;
		ExpectSemicolonAfter(Name.Text);
	}

	void FHeaderParser::CheckNativeInterfaces()
	{
		for (std::size_t Index : PendingInterfaces)
		{
			const FTypeRecord& Interface = Header.Types[Index];
			if (Interface.NativeInterfaceName.empty())
			{
				Error(Interface.Line, "interface '" + Interface.CppName + "' needs its native class 'I" + Interface.Name + "' declared after it in this header");
			}
		}
	}

	void FHeaderParser::CheckGeneratedInclude()
	{
		if (!Header.HasReflectedTypes())
		{
			return;
		}
		const std::string Expected = Header.GetGeneratedIncludeName();
		const int FirstTypeLine = Header.Types.front().Line;
		std::size_t Found = 0;
		// Finds the first include with the expected name. If it is the second of three, Found is 1
		// and 1 + 1 < 3, so the third is named as the one that follows it.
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
			Error(Generated.Line, "#include \"" + Expected + "\" must be the last include (\"" + Following.Path + "\" follows it at line " + std::to_string(Following.Line) + ")");
		}
		else if (Generated.Line > FirstTypeLine)
		{
			Error(Generated.Line, "#include \"" + Expected + "\" must come before the first reflected type (line " + std::to_string(FirstTypeLine) + ")");
		}
	}
} // namespace HeaderTool::Private

namespace HeaderTool
{
	FHeaderRecord ParseHeader(const std::string& Path, std::string_view Source, FDiagnostics& Diagnostics)
	{
		FHeaderRecord Header;
		Header.Path = Path;
		Header.Stem = std::filesystem::path(Path).stem().string();

		// Diagnostics is shared with headers parsed earlier, so the count before and after is
		// compared: two old entries and still two afterwards means this header was split without
		// errors. Otherwise the record returns with only Path and Stem set.
		const std::size_t ErrorsBefore = Diagnostics.GetEntries().size();
		FTokenList Tokens = Tokenize(Path, Source, Diagnostics);
		if (Diagnostics.GetEntries().size() == ErrorsBefore)
		{
			Private::FHeaderParser(Header, std::move(Tokens), Diagnostics).Parse();
		}
		return Header;
	}
} // namespace HeaderTool
