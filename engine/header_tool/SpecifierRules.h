#pragma once

#include "Diagnostics.h"
#include "Records.h"

#include <string>

namespace HeaderTool
{
	enum class ESpecifierTarget
	{
		Class,
		Interface,
		Struct,
		Property,
		Function
	};

	// Reports specifiers the engine would not understand, the same specifier given twice, and
	// specifiers that contradict each other.
	void ValidateSpecifiers(const FSpecifierList& Specifiers, ESpecifierTarget Target, const std::string& File, FDiagnostics& Diagnostics);
} // namespace HeaderTool
