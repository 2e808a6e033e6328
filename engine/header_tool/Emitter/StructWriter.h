#pragma once

#include "Emitter/CodeWriter.h"
#include "Emitter/ModuleIndex.h"
#include "Records.h"

namespace HeaderTool
{
	// A USTRUCT's registration: StaticStruct, its construct function, its place in the compiled-in
	// struct queue, and its C++ operations handed over before the struct object exists.
	void WriteStruct(FCodeWriter& Out, const FTypeRecord& Struct, const FModuleIndex& Index);
} // namespace HeaderTool
