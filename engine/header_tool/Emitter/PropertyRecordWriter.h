#pragma once

#include "Emitter/CodeWriter.h"
#include "Emitter/FlagRules.h"
#include "Records.h"

#include <string>
#include <vector>

namespace HeaderTool
{
	// Writes the static property records of one struct, class or function, and then the list of
	// pointers to them that its construction walks. An array's element record follows the array's.
	class FPropertyRecordWriter
	{
	public:
		// Owner is the C++ type the offsets are taken in: the struct, the class or the parameter block.
		FPropertyRecordWriter(FCodeWriter& InOut, std::string InOwner)
		    : Out(InOut)
		    , Owner(std::move(InOwner))
		{
		}

		// ElementFlags is used only when Type is an array.
		void Add(const std::string& Name, const FCppType& Type, const FFlagSet& Flags, const FFlagSet& ElementFlags);
		// Writes the pointer list, or nothing when there are no records.
		void WritePointerList();

		// What the construction parameters name: "PropPointers, 3" or "nullptr, 0".
		std::string GetArrayArgument() const;
		std::string GetCountArgument() const;

	private:
		void WriteRecord(const std::string& Variable, const std::string& Name, const FCppType& Type, const FFlagSet& Flags, const std::string& Offset);

		FCodeWriter& Out;
		std::string Owner;
		std::vector<std::string> Variables;
	};
} // namespace HeaderTool
