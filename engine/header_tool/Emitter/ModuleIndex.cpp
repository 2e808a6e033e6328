/*
 * Answers questions about the module by scanning its records, and works out whether a struct holds
 * instanced objects directly, in a nested struct or through its base. For the latter,
 * HasInstancedReference, ComputeInstanced and ContainsInstancedStruct call one another, sharing
 * InstancedState as a cache that also stops endless recursion.
 */
#include "Emitter/ModuleIndex.h"

namespace HeaderTool
{
	bool IsInstancedProperty(const FPropertyRecord& Property)
	{
		return Property.HasSpecifier("Instanced");
	}

	// Keeps a reference, so the module record must outlive the index.
	FModuleIndex::FModuleIndex(const FModuleRecord& InModule)
	    : Module(InModule)
	{
	}

	const FTypeRecord* FModuleIndex::FindStruct(std::string_view CppName) const
	{
		const FTypeRecord* Type = Module.FindType(CppName);
		return Type && Type->IsStruct() ? Type : nullptr;
	}

	std::string FModuleIndex::GetClassCppName(std::string_view RegisteredName) const
	{
		for (const FHeaderRecord& Header : Module.Headers)
		{
			for (const FTypeRecord& Type : Header.Types)
			{
				if (!Type.IsStruct() && Type.Name == RegisteredName)
				{
					return Type.CppName;
				}
			}
		}
		// A name this module doesn't declare gets a plain U: "Widget" gives "UWidget".
		return "U" + std::string(RegisteredName);
	}

	bool FModuleIndex::HasInstancedReference(const FTypeRecord& Struct) const
	{
		const auto Found = InstancedState.find(Struct.CppName);
		if (Found != InstancedState.end())
		{
			return Found->second == 2;
		}
		// Must be set before the computation. A struct holding an array of itself comes back here,
		// finds 0 and takes it as no; without the entry it would recurse forever.
		InstancedState[Struct.CppName] = 0;
		const bool bInstanced = ComputeInstanced(Struct);
		InstancedState[Struct.CppName] = bInstanced ? 2 : 1;
		return bInstanced;
	}

	bool FModuleIndex::ContainsInstancedStruct(const FCppType& Type) const
	{
		const FCppType& Value = Type.IsArray() ? Type.GetElement() : Type;
		if (Value.Kind != ETypeKind::Struct)
		{
			return false;
		}
		const FTypeRecord* Struct = FindStruct(Value.ClassName);
		return Struct && HasInstancedReference(*Struct);
	}

	bool FModuleIndex::ComputeInstanced(const FTypeRecord& Struct) const
	{
		for (const FPropertyRecord& Property : Struct.Properties)
		{
			if (IsInstancedProperty(Property) || ContainsInstancedStruct(Property.Type))
			{
				return true;
			}
		}
		const FTypeRecord* Super = Struct.SuperName.empty() ? nullptr : FindStruct(Struct.SuperName);
		return Super && HasInstancedReference(*Super);
	}
} // namespace HeaderTool
