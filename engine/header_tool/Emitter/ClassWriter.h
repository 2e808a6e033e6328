#pragma once

#include "Emitter/CodeWriter.h"
#include "Emitter/ModuleIndex.h"
#include "Records.h"

#include <cstdint>

namespace HeaderTool
{
	// A UCLASS's (or UINTERFACE's) registration: its functions, its class object and construction, and its
	// places in the compiled-in class queues. DeclarationCrc identifies the declaration it was made from.
	void WriteClass(FCodeWriter& Out, const FTypeRecord& Class, const FModuleIndex& Index, std::uint32_t DeclarationCrc);
} // namespace HeaderTool
