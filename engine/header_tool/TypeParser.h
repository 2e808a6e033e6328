#pragma once

#include "Records.h"
#include "Token.h"

#include <cstddef>
#include <optional>

namespace HeaderTool
{
	enum class ETypeContext
	{
		Property,  // T
		Parameter, // T, const T, T&, const T&
		Return     // void or T
	};

	// Reads Tokens[Begin, End) as one complete type. Returns nothing when those tokens are not a type
	// that can be reflected in that position; the caller words the error.
	std::optional<FCppType> ParseCppType(const FTokenList& Tokens, std::size_t Begin, std::size_t End, ETypeContext Context);
} // namespace HeaderTool
