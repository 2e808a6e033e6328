#pragma once

#include "Diagnostics.h"

#include <optional>
#include <string>
#include <vector>

namespace HeaderTool
{
	extern const char* const ToolName;

	struct FCommandLine
	{
		std::string ModuleName;
		std::string Package;
		std::string OutputDir;
		std::vector<std::string> Headers; // in registration order
	};

	// Args excludes the program name:
	//   --module <Name> --package /Script/<Name> --output <dir> <header.h>...
	std::optional<FCommandLine> ParseCommandLine(const std::vector<std::string>& Args, FDiagnostics& Diagnostics);

	std::string GetUsage();
} // namespace HeaderTool
