#pragma once

#include "Emitter/ModuleIndex.h"
#include "Records.h"

#include <string>
#include <string_view>
#include <vector>

namespace HeaderTool
{
	enum class EFlagFamily
	{
		Property, // CPF_
		Function, // FUNC_
		Class,    // CLASS_
		Struct    // STRUCT_
	};

	// A set of flags of one family, written out by name in the order of their bits, so the generated
	// code says which flags a record has rather than a number.
	class FFlagSet
	{
	public:
		explicit FFlagSet(EFlagFamily InFamily)
		    : Family(InFamily)
		{
		}

		FFlagSet& Add(std::string_view Flag);
		FFlagSet& Add(const FFlagSet& Other);
		bool Has(std::string_view Flag) const;
		bool IsEmpty() const { return Flags.empty(); }
		// "CPF_Edit | CPF_Transient"; the family's zero flag ("CPF_None") when empty.
		std::string ToString() const;

	private:
		EFlagFamily Family;
		std::vector<std::string_view> Flags; // in bit order
	};

	// What the specifiers and the C++ declaration mean to the object system.
	namespace FlagRules
	{
		// A member of a class or struct.
		FFlagSet GetPropertyFlags(const FPropertyRecord& Property, const FModuleIndex& Index);
		// The element record that follows an array's record; no flags for a type that is not an array.
		FFlagSet GetElementFlags(const FCppType& Type, bool bInstanced, const FModuleIndex& Index);
		FFlagSet GetParamFlags(const FParamRecord& Param, const FModuleIndex& Index);
		FFlagSet GetReturnFlags(const FCppType& Type, const FModuleIndex& Index);
		FFlagSet GetFunctionFlags(const FFunctionRecord& Function);
		// The flags a class declares, as its construction records them.
		FFlagSet GetClassFlags(const FTypeRecord& Class);
		// The flags known when the class object is created (its DECLARE_CLASS).
		FFlagSet GetStaticClassFlags(const FTypeRecord& Class);
		FFlagSet GetStructFlags(const FTypeRecord& Struct, const FModuleIndex& Index);
	} // namespace FlagRules
} // namespace HeaderTool
