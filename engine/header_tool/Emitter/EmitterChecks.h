#pragma once

#include "Diagnostics.h"
#include "Emitter/ModuleIndex.h"

namespace HeaderTool
{
	// Reports what the parser accepts but the generated code cannot express, each at its declaration,
	// so that it fails here with a message rather than later in the compiler.
	void CheckEmittable(const FModuleIndex& Index, FDiagnostics& Diagnostics);
} // namespace HeaderTool
