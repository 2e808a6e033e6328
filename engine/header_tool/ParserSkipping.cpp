#include "HeaderParser.h"

namespace HeaderTool::Private
{
	// Consumes one declaration up to its ';' or the end of its {...} body. Stops before a '}' that
	// closes the enclosing body, a directive or a reflection macro.
	void FHeaderParser::SkipDeclaration(FTokenList* Captured, bool bReportMacros)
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
	void FHeaderParser::SkipGroup(FTokenList* Captured, bool bReportMacros)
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

	void FHeaderParser::ReportMisplacedMacro(const FToken& Macro)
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
	void FHeaderParser::SkipMisplacedMacro()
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
	FTokenList FHeaderParser::CollectDeclarator(std::initializer_list<std::string_view> Terminators)
	{
		FTokenList Tokens;
		int AngleDepth = 0;
		while (true)
		{
			const FToken& Token = Cursor.Peek();
			if (Token.Kind == ETokenKind::EndOfFile || Token.Kind == ETokenKind::Directive || IsAnyOf(Token, {";", "}", ")", "]"}) || IsReflectionMacro(Token) || (AngleDepth == 0 && IsAnyOf(Token, Terminators)))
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
} // namespace HeaderTool::Private
