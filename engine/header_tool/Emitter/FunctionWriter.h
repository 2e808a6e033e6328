#pragma once

#include "Emitter/CodeWriter.h"
#include "Emitter/ModuleIndex.h"
#include "Records.h"

#include <vector>

namespace HeaderTool
{
	// The parts of a class's generated code that come from its reflected functions: parameter blocks,
	// function construction, native entries (thunks), their registration, and the event wrappers that
	// call through the script side by name.
	class FFunctionWriter
	{
	public:
		FFunctionWriter(FCodeWriter& InOut, const FTypeRecord& InClass, const FModuleIndex& InIndex)
		    : Out(InOut)
		    , Class(InClass)
		    , Index(InIndex)
		{
		}

		void WriteParmsStructs();
		void WriteConstructFunctions();
		void WriteThunks();
		void WriteRegisterNatives();
		// Written just before the class's registration objects, so the wrappers that follow can use them.
		void WriteEventNames();
		void WriteEventWrappers();

		// The class's functions in ascending order of name, as its function table lists them.
		std::vector<const FFunctionRecord*> GetSortedFunctions() const;

	private:
		void WriteConstructFunction(const FFunctionRecord& Function);
		void WriteThunk(const FFunctionRecord& Function);
		void WriteEventWrapper(const FFunctionRecord& Function);

		FCodeWriter& Out;
		const FTypeRecord& Class;
		const FModuleIndex& Index;
	};

	// Whether the function passes anything at all; one that does not has no parameter block.
	bool HasParms(const FFunctionRecord& Function);
} // namespace HeaderTool
