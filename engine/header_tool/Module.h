#pragma once

#include "Diagnostics.h"
#include "Records.h"

#include <string>
#include <vector>

namespace HeaderTool
{
	// Reads every header of a module, in registration order, and checks what only the whole module
	// shows: generated file names and registered type names must be unique.
	FModuleRecord ParseModule(const std::string& Name, const std::string& Package, const std::vector<std::string>& HeaderPaths,
	                          FDiagnostics& Diagnostics);

	// The same checks, for a module whose headers were parsed from memory.
	void ValidateModule(const FModuleRecord& Module, FDiagnostics& Diagnostics);
} // namespace HeaderTool
