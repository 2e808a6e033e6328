#pragma once

#include "Diagnostics.h"
#include "Records.h"

#include <string>
#include <string_view>

namespace HeaderTool
{
	// Reads one reflected header: its includes and its UCLASS, USTRUCT and UINTERFACE declarations.
	// Everything else is skipped by bracket balance and never examined. Errors go to Diagnostics; the
	// record holds what could be read and must not be emitted when there were any.
	FHeaderRecord ParseHeader(const std::string& Path, std::string_view Source, FDiagnostics& Diagnostics);
} // namespace HeaderTool
