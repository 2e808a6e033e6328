/*
 * Turns one module's records into its generated files. The whole module is indexed and checked
 * first, so an error found in Diagnostics means no files at all.
 */
#include "Emitter/CodeEmitter.h"

#include "Emitter/EmitterChecks.h"
#include "Emitter/GenCppWriter.h"
#include "Emitter/GeneratedHeaderWriter.h"
#include "Emitter/ModuleIndex.h"

namespace HeaderTool
{
	std::vector<FGeneratedFile> FCodeEmitter::Emit(const FModuleRecord& Module, FDiagnostics& Diagnostics) const
	{
		const FModuleIndex Index(Module);
		CheckEmittable(Index, Diagnostics);
		if (Diagnostics.HasErrors())
		{
			return {};
		}

		std::vector<FGeneratedFile> Files;
		std::vector<std::string> Headers;
		for (const FHeaderRecord& Header : Module.Headers)
		{
			// Kept as well as emitted, since the .gen.cpp is written from all the header texts.
			Headers.push_back(WriteGeneratedHeader(Header, Index));
			Files.push_back({Header.GetGeneratedIncludeName(), Headers.back()});
		}
		Files.push_back({Module.Name + ".gen.cpp", WriteGenCpp(Index, Headers)});
		return Files;
	}
} // namespace HeaderTool
