#pragma once

#include "Emitter.h"

namespace HeaderTool
{
	// The registration code generator: <Stem>.generated.h for every header of the module and one
	// <Module>.gen.cpp for all of them.
	class FCodeEmitter : public IEmitter
	{
	public:
		std::vector<FGeneratedFile> Emit(const FModuleRecord& Module, FDiagnostics& Diagnostics) const override;
	};
} // namespace HeaderTool
