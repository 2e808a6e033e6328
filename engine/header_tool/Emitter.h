#pragma once

#include "Diagnostics.h"
#include "Records.h"

#include <string>
#include <vector>

namespace HeaderTool
{
	struct FGeneratedFile
	{
		std::string Name; // relative to the output folder
		std::string Content;
	};

	// The last stage: turns the parsed module into generated sources. It writes no files itself, so
	// the tool can keep unchanged outputs untouched and write nothing at all after an error.
	class IEmitter
	{
	public:
		virtual ~IEmitter() = default;

		// Returns every file the module needs; problems go to Diagnostics and stop the run.
		virtual std::vector<FGeneratedFile> Emit(const FModuleRecord& Module, FDiagnostics& Diagnostics) const = 0;
	};
} // namespace HeaderTool
