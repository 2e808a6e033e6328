#pragma once

#include "Emitter.h"

#include <ostream>
#include <string>
#include <vector>

namespace HeaderTool
{
	// The whole tool: reads the command line and the headers, runs Emitter, writes the changed files.
	// Returns the process exit code; every error has been printed to Errors by then, and after any
	// error no file has been written.
	int RunHeaderTool(const std::vector<std::string>& Args, const IEmitter& Emitter, std::ostream& Errors);
} // namespace HeaderTool
