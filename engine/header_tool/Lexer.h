#pragma once

#include "Diagnostics.h"
#include "Token.h"

#include <string>
#include <string_view>

namespace HeaderTool
{
	// Splits a header into tokens. Comments vanish, each preprocessor line becomes one Directive token.
	// On an unterminated comment or literal it reports the line where it started and returns the
	// tokens read so far; the caller should not parse them.
	FTokenList Tokenize(const std::string& File, std::string_view Source, FDiagnostics& Diagnostics);
} // namespace HeaderTool
