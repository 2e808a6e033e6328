/*
 * Classifies tokens by their text for the header parser, and supplies its bracket and
 * string-literal helpers. The tests keep no state and consume nothing, so the skipping code can
 * run them on a peeked token before deciding whether to take it. The broad reflection-macro test,
 * which stops a skip, is built from the narrower ones that choose the error text.
 */
#include "HeaderParser.h"

#include <cstring>

namespace HeaderTool::Private
{
	bool StartsWith(std::string_view Text, std::string_view Prefix)
	{
		return Text.substr(0, Prefix.size()) == Prefix;
	}

	bool IsApiMacro(const FToken& Token)
	{
		// A name must precede the suffix: GAME_API passes because its last 4 of 8 characters
		// match, while a bare _API is too short.
		const std::string_view Suffix = "_API";
		return Token.IsIdentifier() && Token.Text.size() > Suffix.size() && std::string_view(Token.Text).substr(Token.Text.size() - Suffix.size()) == Suffix;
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
		return IsTypeMacro(Token) || IsAnyOf(Token, {"UPROPERTY", "UFUNCTION", "GENERATED_BODY"}) || IsLegacyBodyMacro(Token) || IsUnsupportedMacro(Token);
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
		// Openers sit at even positions with their closer right after: '[' at 2 gives ']' at 3,
		// and '}' at 5 gives '{' at 4. The argument must start with a bracket.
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
			// The bound keeps an escape from taking the closing quote. Apart from n and t, an
			// escaped character stands for itself, so \" gives a plain quote.
			if (Character == '\\' && Index + 2 < Literal.size())
			{
				Character = Literal[++Index];
				if (Character == 'n')
				{
					Character = '\n';
				}
				else if (Character == 't')
				{
					Character = '\t';
				}
			}
			Text += Character;
		}
		return Text;
	}
} // namespace HeaderTool::Private
