#pragma once

#include "Emitter.h"

namespace HeaderTool
{
	// Writes the files the build expects, <Stem>.generated.h and <Stem>.gen.cpp for each header and
	// <Module>.init.gen.cpp, each holding only the banner that says where it came from.
	class FStubEmitter : public IEmitter
	{
	public:
		std::vector<FGeneratedFile> Emit(const FModuleRecord& Module, FDiagnostics& Diagnostics) const override;
	};

	// The comment that opens every generated file.
	std::string MakeGeneratedBanner(const std::string& Source);
} // namespace HeaderTool
