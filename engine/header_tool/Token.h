#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace HeaderTool
{
	enum class ETokenKind
	{
		Identifier,
		Number,
		String, // text keeps its quotes
		Character,
		Punctuation,
		Directive, // a whole preprocessor line without the '#', comments removed
		EndOfFile
	};

	struct FToken
	{
		ETokenKind Kind = ETokenKind::EndOfFile;
		std::string Text;
		int Line = 0;

		// Only identifiers and punctuation match, so a string literal never passes for a keyword.
		bool Is(std::string_view Expected) const;
		bool IsIdentifier() const { return Kind == ETokenKind::Identifier; }
	};

	using FTokenList = std::vector<FToken>;

	// Spells tokens back as C++ for messages: "TMap<int32, FString>", "const FText&".
	std::string JoinTokens(const FTokenList& Tokens, std::size_t Begin, std::size_t End);
	std::string JoinTokens(const FTokenList& Tokens);
} // namespace HeaderTool
