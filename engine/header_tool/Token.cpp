/*
 * Matches tokens against expected text and spells token ranges back as compact C++, deciding each
 * space from the two neighbouring tokens alone.
 */
#include "Token.h"

namespace HeaderTool
{
	namespace
	{
		bool IsWordLike(const FToken& Token)
		{
			return Token.Kind != ETokenKind::Punctuation && Token.Kind != ETokenKind::Directive;
		}
	} // namespace

	bool FToken::Is(std::string_view Expected) const
	{
		return (Kind == ETokenKind::Identifier || Kind == ETokenKind::Punctuation) && Text == Expected;
	}

	std::string JoinTokens(const FTokenList& Tokens, std::size_t Begin, std::size_t End)
	{
		std::string Text;
		for (std::size_t Index = Begin; Index < End && Index < Tokens.size(); ++Index)
		{
			if (Index > Begin)
			{
				const FToken& Previous = Tokens[Index - 1];
				// Two words need a space or they would fuse: const FText& keeps one after const
				// and none before '&'. A comma is followed by a space whatever comes next.
				if ((IsWordLike(Previous) && IsWordLike(Tokens[Index])) || Previous.Is(","))
				{
					Text += ' ';
				}
			}
			Text += Tokens[Index].Text;
		}
		return Text;
	}

	std::string JoinTokens(const FTokenList& Tokens)
	{
		return JoinTokens(Tokens, 0, Tokens.size());
	}
} // namespace HeaderTool
