/*
 * Checks how source text is cut into tokens with the right text, line and kind, and how JoinTokens
 * spells a token list as C++ again. The table test goes through Lex, which flattens tokens to
 * strings and also expects no errors. The other tests call Tokenize directly, as they need the
 * kinds or the list itself.
 */
#include "Lexer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace HeaderTool::Test
{
	namespace
	{
		// Each token's text with its line, "text@line", so one comparison shows both.
		std::vector<std::string> Lex(const std::string& Source)
		{
			FDiagnostics Diagnostics;
			std::vector<std::string> Result;
			for (const FToken& Token : Tokenize("T.h", Source, Diagnostics))
			{
				Result.push_back(Token.Text + "@" + std::to_string(Token.Line));
			}
			EXPECT_FALSE(Diagnostics.HasErrors());
			return Result;
		}

		struct FLexCase
		{
			const char* Source;
			std::vector<std::string> Tokens;
		};
	} // namespace

	TEST(Lexer, SplitsTokensAndKeepsLines)
	{
		const FLexCase Cases[] = {
		    {"a::b >> c", {"a@1", "::@1", "b@1", ">@1", ">@1", "c@1"}},
		    {"x = 1.5e-3f + 0x1F + 1'000;", {"x@1", "=@1", "1.5e-3f@1", "+@1", "0x1F@1", "+@1", "1'000@1", ";@1"}},
		    {"TEXT(\"a \\\" // b\") 'x' '\\''", {"TEXT@1", "(@1", "\"a \\\" // b\"@1", ")@1", "'x'@1", "'\\''@1"}},
		    {"a // UCLASS()\nb /* one\ntwo */ c", {"a@1", "b@2", "c@3"}},
		    {"  #  include  \"A B.h\"  // why\nx", {"include \"A B.h\"@1", "x@2"}},
		    {"#define M(x) \\\n\tUCLASS() x\ny", {"define M(x) UCLASS() x@1", "y@3"}},
		    {"#if 0 /* spans\nlines */ && 1\nz", {"if 0 && 1@1", "z@3"}},
		    {"a # b", {"a@1", "#@1", "b@1"}},
		    {"a\r\nb", {"a@1", "b@2"}},
		};
		for (const FLexCase& Case : Cases)
		{
			SCOPED_TRACE(Case.Source);
			EXPECT_EQ(Lex(Case.Source), Case.Tokens);
		}
	}

	TEST(Lexer, ClassifiesTokens)
	{
		FDiagnostics Diagnostics;
		const FTokenList Tokens = Tokenize("T.h", "#pragma once\nName 42 \"s\" 'c' ;", Diagnostics);
		// The loop below indexes Expected by token, so the count has to match its six entries
		// first.
		ASSERT_EQ(Tokens.size(), 6u);
		const ETokenKind Expected[] = {ETokenKind::Directive, ETokenKind::Identifier, ETokenKind::Number, ETokenKind::String,
		                               ETokenKind::Character, ETokenKind::Punctuation};
		for (std::size_t Index = 0; Index < Tokens.size(); ++Index)
		{
			EXPECT_EQ(Tokens[Index].Kind, Expected[Index]) << Tokens[Index].Text;
		}
		// A string that spells a keyword never matches it.
		EXPECT_FALSE(Tokens[3].Is("s"));
		EXPECT_FALSE(Tokens[3].Is("\"s\""));
		EXPECT_TRUE(Tokens[5].Is(";"));
	}

	// Spacing is rebuilt from the tokens and not kept from the source: " ,FString" becomes ",
	// FString", and "* *" closes up to "**".
	TEST(Lexer, JoinsTokensBackAsCpp)
	{
		FDiagnostics Diagnostics;
		EXPECT_EQ(JoinTokens(Tokenize("T.h", "TMap < int32 ,FString >", Diagnostics)), "TMap<int32, FString>");
		EXPECT_EQ(JoinTokens(Tokenize("T.h", "const   FText &", Diagnostics)), "const FText&");
		EXPECT_EQ(JoinTokens(Tokenize("T.h", "class UObject * *", Diagnostics)), "class UObject**");
	}
} // namespace HeaderTool::Test
