#pragma once

#include "Diagnostics.h"
#include "ParserCursor.h"
#include "Records.h"
#include "SpecifierRules.h"
#include "Token.h"

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Internals of the parser, shared by the files that each read one part of a header. Not for the
// emitter: it sees only Records.h.
namespace HeaderTool::Private
{
	// What tokens mean to the parser (ParserRules.cpp)
	bool StartsWith(std::string_view Text, std::string_view Prefix);
	bool IsApiMacro(const FToken& Token);
	bool IsAnyOf(const FToken& Token, std::initializer_list<std::string_view> Texts);
	bool IsTypeMacro(const FToken& Token);
	bool IsUnsupportedMacro(const FToken& Token);
	bool IsLegacyBodyMacro(const FToken& Token);
	bool IsReflectionMacro(const FToken& Token);
	bool IsOpener(const FToken& Token);
	bool IsCloser(const FToken& Token);
	std::string GetPartner(const std::string& Bracket);
	std::string UnbalancedMessage(const FToken& Bracket);
	std::string Unquote(const std::string& Literal);

	// Thrown after a diagnostic when the rest of the header can no longer be read reliably.
	struct FParseAbort
	{
	};

	// The body being read: a reflected type's, or the native I class of an interface.
	struct FBodyContext
	{
		FBodyContext(FTypeRecord& InRecord, std::string InCppName, int InDeclarationLine)
		    : Record(InRecord)
		    , CppName(std::move(InCppName))
		    , DeclarationLine(InDeclarationLine)
		    , bStruct(InRecord.IsStruct())
		    , Access(bStruct ? EAccessSpecifier::Public : EAccessSpecifier::Private)
		{
		}

		FTypeRecord& Record;
		std::string CppName;
		int DeclarationLine = 0;
		std::string PropertyError; // why UPROPERTY is refused here; empty when allowed
		std::string FunctionError;
		int GeneratedBodyLine = 0;
		bool bStruct = false; // members of a struct are public until told otherwise
		EAccessSpecifier Access;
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

		void Parse();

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

		// File scope and reflected types (Parser.cpp)
		void ParseFileScopeItem();
		void ReadDirective(const FToken& Directive);
		void ParseReflectedType();
		void CheckTypePrefix(const FTypeRecord& Record, int Line);
		void ParseBases(FTypeRecord& Record);
		void ExpectSemicolonAfter(const std::string& CppName);
		std::optional<std::size_t> FindNativeInterfaceStart() const;
		void ParseNativeInterface(std::size_t InterfaceIndex);
		void CheckNativeInterfaces();
		void CheckGeneratedInclude();

		// Skipping what is not reflected (ParserSkipping.cpp)
		void SkipDeclaration(FTokenList* Captured, bool bReportMacros);
		void SkipGroup(FTokenList* Captured, bool bReportMacros);
		void ReportMisplacedMacro(const FToken& Macro);
		void SkipMisplacedMacro();
		FTokenList CollectDeclarator(std::initializer_list<std::string_view> Terminators);

		// Specifier lists (ParserSpecifiers.cpp)
		FSpecifierList ParseSpecifiers(const FToken& Macro);
		void ParseMeta(std::vector<FSpecifier>& Meta, const std::string& Macro);
		const FToken& ReadSpecifierKey(const FToken& Open, const std::string& Where);
		std::string ReadSpecifierValue(const FToken& Key);
		void ExpectListSeparator(const FToken& Open, const std::string& Where);

		// Members of a reflected body (ParserMembers.cpp)
		void ParseBody(FBodyContext& Context);
		void ParseGeneratedBody(FBodyContext& Context);
		bool CheckUniqueMember(const FBodyContext& Context, const std::string& Name, int Line);
		bool BeginMember(FReflectedRecord& Record, EAccessSpecifier& Access, const FBodyContext& Context, const std::string& ContextError, ESpecifierTarget Target);
		void ParseProperty(FBodyContext& Context);
		void ParseFunction(FBodyContext& Context);
		bool ParseParameters(FFunctionRecord& Function);
		bool ParseParameter(FFunctionRecord& Function, const FTokenList& Tokens, std::size_t Position, int ListLine);
		bool ParseFunctionTrailer(FFunctionRecord& Function);
		void NoteNativeMember(FBodyContext& Context, const FTokenList& Member);
		static void NoteConstructor(FTypeRecord& Record, const FTokenList& Member, std::size_t Open);

		FHeaderRecord& Header;
		FParserCursor Cursor;
		FDiagnostics& Diagnostics;
		std::vector<std::size_t> PendingInterfaces; // indices in Header.Types
	};
} // namespace HeaderTool::Private
