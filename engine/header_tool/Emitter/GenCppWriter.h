#pragma once

#include "Emitter/ModuleIndex.h"

#include <string>
#include <vector>

namespace HeaderTool
{
	// <Module>.gen.cpp: the whole module's registration in one file, so that static initialisation runs
	// in declaration order: the package, then every struct, then every class, each in header order.
	// GeneratedHeaders are the texts of the module's generated headers, for the package's checksum.
	std::string WriteGenCpp(const FModuleIndex& Index, const std::vector<std::string>& GeneratedHeaders);

	// How the generated source includes a header: relative to its module's Public or Private folder
	// where it lies in one, else by the path it was given.
	std::string GetIncludePath(const std::string& HeaderPath);

	// The class's declaration as text: what its registration checksum is taken over.
	std::string DescribeDeclaration(const FTypeRecord& Type);
} // namespace HeaderTool
