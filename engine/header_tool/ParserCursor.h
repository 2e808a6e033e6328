#pragma once

#include "Token.h"

#include <cstddef>
#include <string_view>

namespace HeaderTool
{
	// Walks a token list. Reading past the end keeps returning the end-of-file token, so callers only
	// ever need to check for it where they loop.
	class FParserCursor
	{
	public:
		explicit FParserCursor(FTokenList InTokens);

		const FToken& Peek(std::size_t Ahead = 0) const;
		const FToken& Next();
		// Consumes the next token when it is the identifier or punctuation Text.
		bool Test(std::string_view Text);
		bool AtEnd() const { return Peek().Kind == ETokenKind::EndOfFile; }

	private:
		FTokenList Tokens;
		std::size_t Pos = 0;
	};
} // namespace HeaderTool
