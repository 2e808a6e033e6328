#pragma once

#include "Records.h"

#include <map>
#include <string>
#include <string_view>

namespace HeaderTool
{
	// What the emitter asks about the module as a whole: which types it declares, and which of its
	// structs hold instanced objects somewhere inside.
	class FModuleIndex
	{
	public:
		explicit FModuleIndex(const FModuleRecord& InModule);

		const FModuleRecord& GetModule() const { return Module; }
		// A struct of this module by C++ name; none for structs declared elsewhere.
		const FTypeRecord* FindStruct(std::string_view CppName) const;
		// The C++ name of a class named without its prefix (as Within= names it).
		std::string GetClassCppName(std::string_view RegisteredName) const;

		bool HasInstancedReference(const FTypeRecord& Struct) const;
		// True for a struct of this module, or an array of one, that holds instanced objects. Structs of
		// other modules are not known here; the object system completes those flags itself.
		bool ContainsInstancedStruct(const FCppType& Type) const;

	private:
		bool ComputeInstanced(const FTypeRecord& Struct) const;

		const FModuleRecord& Module;
		// 0 being computed, 1 no, 2 yes: a struct that reaches itself does not loop.
		mutable std::map<std::string, int> InstancedState;
	};

	bool IsInstancedProperty(const FPropertyRecord& Property);
} // namespace HeaderTool
