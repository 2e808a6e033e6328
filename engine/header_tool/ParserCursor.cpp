/*
 * Hands out tokens by reference from a list that doesn't change after construction, so a token
 * stays valid while the cursor moves on.
 */
#include "ParserCursor.h"

namespace HeaderTool
{
	FParserCursor::FParserCursor(FTokenList InTokens)
	    : Tokens(std::move(InTokens))
	{
		// The added end token keeps back() valid for empty input, and its line lets errors at the
		// end point to the last token.
		const int LastLine = Tokens.empty() ? 1 : Tokens.back().Line;
		Tokens.push_back({ETokenKind::EndOfFile, std::string(), LastLine});
	}

	const FToken& FParserCursor::Peek(std::size_t Ahead) const
	{
		const std::size_t Index = Pos + Ahead;
		return Index < Tokens.size() ? Tokens[Index] : Tokens.back();
	}

	const FToken& FParserCursor::Next()
	{
		const FToken& Token = Peek();
		if (Pos + 1 < Tokens.size())
		{
			++Pos;
		}
		return Token;
	}

	bool FParserCursor::Test(std::string_view Text)
	{
		if (Peek().Is(Text))
		{
			Next();
			return true;
		}
		return false;
	}
} // namespace HeaderTool
