/*
 * Translates specifiers, access, C++ types and instancing into named engine flags. Each rule
 * starts an FFlagSet of one family and adds flags in whatever order suits the rule, and the set
 * sorts and deduplicates them by their position in that family's table. The tables in GetFamily
 * are therefore what decides the printed order, and a flag that a rule adds must be listed there.
 * Specifiers that map straight to flags are looked up in two further tables, while those that
 * depend on the declaration are handled in code.
 */
#include "Emitter/FlagRules.h"

#include <algorithm>
#include <cassert>

namespace HeaderTool
{
	namespace
	{
		struct FFamilyInfo
		{
			// Printed for an empty set, and not part of Order, so it cannot be added as a flag.
			const char* None;
			std::vector<std::string_view> Order; // every flag the tool writes, lowest bit first
		};

		// The tables are built once and live until the program ends. Flag sets hold views into
		// their literals, so a set can be copied and returned freely.
		const FFamilyInfo& GetFamily(EFlagFamily Family)
		{
			static const FFamilyInfo Property = {"CPF_None",
			                                     {"CPF_Edit", "CPF_ConstParm", "CPF_BlueprintVisible", "CPF_ExportObject", "CPF_BlueprintReadOnly", "CPF_Parm",
			                                      "CPF_OutParm", "CPF_ZeroConstructor", "CPF_ReturnParm", "CPF_DisableEditOnTemplate", "CPF_Transient", "CPF_Config",
			                                      "CPF_DisableEditOnInstance", "CPF_EditConst", "CPF_InstancedReference", "CPF_SaveGame", "CPF_ReferenceParm",
			                                      "CPF_IsPlainOldData", "CPF_NoDestructor", "CPF_ContainsInstancedReference", "CPF_ExposeOnSpawn",
			                                      "CPF_PersistentInstance", "CPF_NativeAccessSpecifierPublic", "CPF_NativeAccessSpecifierProtected",
			                                      "CPF_NativeAccessSpecifierPrivate"}};
			static const FFamilyInfo Function = {"FUNC_None",
			                                     {"FUNC_Final", "FUNC_Exec", "FUNC_Native", "FUNC_Event", "FUNC_Static", "FUNC_Public", "FUNC_Private",
			                                      "FUNC_Protected", "FUNC_HasOutParms", "FUNC_BlueprintCallable", "FUNC_BlueprintEvent", "FUNC_BlueprintPure",
			                                      "FUNC_Const"}};
			static const FFamilyInfo Class = {"CLASS_None",
			                                  {"CLASS_Abstract", "CLASS_Config", "CLASS_Transient", "CLASS_Native", "CLASS_EditInlineNew", "CLASS_CollapseCategories",
			                                   "CLASS_Interface", "CLASS_MinimalAPI", "CLASS_RequiredAPI", "CLASS_DefaultToInstanced", "CLASS_Deprecated",
			                                   "CLASS_HideDropDown"}};
			static const FFamilyInfo Struct = {"STRUCT_NoFlags", {"STRUCT_Native", "STRUCT_HasInstancedReference", "STRUCT_Atomic"}};
			switch (Family)
			{
			case EFlagFamily::Property:
				return Property;
			case EFlagFamily::Function:
				return Function;
			case EFlagFamily::Class:
				return Class;
			default:
				return Struct;
			}
		}

		// The position in the family's table, or the table's size for a flag that is not in it.
		// The search is linear, which suits tables this short.
		std::ptrdiff_t GetRank(EFlagFamily Family, std::string_view Flag)
		{
			const std::vector<std::string_view>& Order = GetFamily(Family).Order;
			return std::find(Order.begin(), Order.end(), Flag) - Order.begin();
		}

		// What the value's C++ type lets the object system assume about its memory.
		FFlagSet GetTypeTraitFlags(const FCppType& Type)
		{
			// An int32 gets all three flags and a string or an array only CPF_ZeroConstructor. A
			// kind not named here, such as a struct, gets none, so nothing is assumed about its
			// memory.
			FFlagSet Flags(EFlagFamily::Property);
			switch (Type.Kind)
			{
			case ETypeKind::Bool:
			case ETypeKind::UInt8:
			case ETypeKind::Int32:
			case ETypeKind::Float:
			case ETypeKind::Name:
			case ETypeKind::Object:
				return Flags.Add("CPF_ZeroConstructor").Add("CPF_IsPlainOldData").Add("CPF_NoDestructor");
			case ETypeKind::String:
			case ETypeKind::Array:
				return Flags.Add("CPF_ZeroConstructor");
			default:
				return Flags;
			}
		}

		// Each edit specifier and the flags it stands for.
		struct FSpecifierFlags
		{
			const char* Specifier;
			std::vector<const char*> Flags;
		};

		const std::vector<FSpecifierFlags>& GetPropertySpecifierFlags()
		{
			// Entries may share flags: EditDefaultsOnly with BlueprintReadOnly gives CPF_Edit,
			// CPF_BlueprintVisible, CPF_BlueprintReadOnly and CPF_DisableEditOnInstance. A flag
			// added here must also stand in the Property order of GetFamily.
			static const std::vector<FSpecifierFlags> Table = {
			    {"EditAnywhere", {"CPF_Edit"}},
			    {"EditDefaultsOnly", {"CPF_Edit", "CPF_DisableEditOnInstance"}},
			    {"EditInstanceOnly", {"CPF_Edit", "CPF_DisableEditOnTemplate"}},
			    {"VisibleAnywhere", {"CPF_Edit", "CPF_EditConst"}},
			    {"VisibleDefaultsOnly", {"CPF_Edit", "CPF_EditConst", "CPF_DisableEditOnInstance"}},
			    {"VisibleInstanceOnly", {"CPF_Edit", "CPF_EditConst", "CPF_DisableEditOnTemplate"}},
			    {"BlueprintReadWrite", {"CPF_BlueprintVisible"}},
			    {"BlueprintReadOnly", {"CPF_BlueprintVisible", "CPF_BlueprintReadOnly"}},
			    {"Transient", {"CPF_Transient"}},
			    {"ExposeOnSpawn", {"CPF_ExposeOnSpawn"}},
			    {"SaveGame", {"CPF_SaveGame"}},
			    {"Config", {"CPF_Config"}},
			};
			return Table;
		}

		const std::vector<FSpecifierFlags>& GetClassSpecifierFlags()
		{
			// The specifier and its flag may differ in case, as HideDropdown and
			// CLASS_HideDropDown do, so one cannot be derived from the other by adding a prefix.
			static const std::vector<FSpecifierFlags> Table = {
			    {"Abstract", {"CLASS_Abstract"}},
			    {"EditInlineNew", {"CLASS_EditInlineNew"}},
			    {"CollapseCategories", {"CLASS_CollapseCategories"}},
			    {"DefaultToInstanced", {"CLASS_DefaultToInstanced"}},
			    {"Transient", {"CLASS_Transient"}},
			    {"Config", {"CLASS_Config"}},
			    {"Deprecated", {"CLASS_Deprecated"}},
			    {"HideDropdown", {"CLASS_HideDropDown"}},
			    {"MinimalAPI", {"CLASS_MinimalAPI"}},
			};
			return Table;
		}

		// Adds the flags of every entry whose specifier the record has. Specifiers without an
		// entry are passed over silently, as the rules elsewhere may deal with them.
		void AddSpecifierFlags(FFlagSet& Flags, const FReflectedRecord& Record, const std::vector<FSpecifierFlags>& Table)
		{
			for (const FSpecifierFlags& Entry : Table)
			{
				if (Record.HasSpecifier(Entry.Specifier))
				{
					for (const char* Flag : Entry.Flags)
					{
						Flags.Add(Flag);
					}
				}
			}
		}

		const char* GetAccessFlag(EAccessSpecifier Access)
		{
			switch (Access)
			{
			case EAccessSpecifier::Protected:
				return "CPF_NativeAccessSpecifierProtected";
			case EAccessSpecifier::Private:
				return "CPF_NativeAccessSpecifierPrivate";
			default:
				return "CPF_NativeAccessSpecifierPublic";
			}
		}

		// The flags of a single instanced object pointer, used both for a property that is one and
		// for the element of an array of them.
		void AddInstancedObjectFlags(FFlagSet& Flags)
		{
			Flags.Add("CPF_ExportObject").Add("CPF_InstancedReference").Add("CPF_PersistentInstance");
		}
	} // namespace

	// Inserts the flag at its place in bit order, whatever the order of the calls. Adding
	// CPF_ConstParm (rank 1) to a set that holds CPF_Parm (rank 5) puts it in front, giving
	// "CPF_ConstParm | CPF_Parm".
	FFlagSet& FFlagSet::Add(std::string_view Flag)
	{
		const std::vector<std::string_view>& Order = GetFamily(Family).Order;
		const std::size_t Rank = static_cast<std::size_t>(GetRank(Family, Flag));
		// A rank equal to the size means the flag is unknown. Debug builds stop at the assertion;
		// with assertions off the flag is dropped and the set stays as it was, and Order is not
		// read past its end.
		if (Rank == Order.size())
		{
			assert(!"flag missing from its family's order");
			return *this;
		}
		// Kept as the table's own view, which outlives the caller's text.
		const std::string_view Known = Order[Rank];
		// The binary search relies on Flags already being sorted by rank, which holds because this
		// is the one place that inserts.
		const auto At = std::lower_bound(Flags.begin(), Flags.end(), Known, [this](std::string_view A, std::string_view B)
		                                 { return GetRank(Family, A) < GetRank(Family, B); });
		// A flag already present is found at its own position and not inserted again, so rules may
		// overlap.
		if (At == Flags.end() || *At != Known)
		{
			Flags.insert(At, Known);
		}
		return *this;
	}

	FFlagSet& FFlagSet::Add(const FFlagSet& Other)
	{
		// Ranks mean something only within one family, so sets of different families must not be
		// merged.
		assert(Other.Family == Family);
		for (std::string_view Flag : Other.Flags)
		{
			Add(Flag);
		}
		return *this;
	}

	bool FFlagSet::Has(std::string_view Flag) const
	{
		// A flag that the family does not know is simply not found, without the assertion that Add
		// makes.
		return std::find(Flags.begin(), Flags.end(), Flag) != Flags.end();
	}

	std::string FFlagSet::ToString() const
	{
		if (Flags.empty())
		{
			return GetFamily(Family).None;
		}
		std::string Text;
		for (std::string_view Flag : Flags)
		{
			Text += (Text.empty() ? "" : " | ") + std::string(Flag);
		}
		return Text;
	}

	namespace FlagRules
	{
		FFlagSet GetPropertyFlags(const FPropertyRecord& Property, const FModuleIndex& Index)
		{
			FFlagSet Flags(EFlagFamily::Property);
			AddSpecifierFlags(Flags, Property, GetPropertySpecifierFlags());
			// ExposeOnSpawn is also written as metadata.
			const std::optional<std::string> ExposeMeta = Property.GetMetaValue("ExposeOnSpawn");
			// Any value but "false", in whatever case, turns the flag on. The metadata can only
			// add it: "false" does not take back what the specifier has already set.
			if (ExposeMeta && !EqualsIgnoreCase(*ExposeMeta, "false"))
			{
				Flags.Add("CPF_ExposeOnSpawn");
			}
			if (IsInstancedProperty(Property))
			{
				// The array's own record says only that it holds instanced references. The flags
				// of the pointers themselves go on the element record, through GetElementFlags
				// with bInstanced set.
				if (Property.Type.IsArray())
				{
					Flags.Add("CPF_ExportObject").Add("CPF_ContainsInstancedReference");
				}
				else
				{
					AddInstancedObjectFlags(Flags);
				}
			}
			// Covers a type that carries instanced references inside a struct, where the property
			// itself has no Instanced specifier.
			if (Index.ContainsInstancedStruct(Property.Type))
			{
				Flags.Add("CPF_ContainsInstancedReference");
			}
			// Exactly one access flag is added, so a property's set is never empty.
			Flags.Add(GetAccessFlag(Property.Access));
			return Flags.Add(GetTypeTraitFlags(Property.Type));
		}

		FFlagSet GetElementFlags(const FCppType& Type, bool bInstanced, const FModuleIndex& Index)
		{
			// Callers can pass any type without testing it first.
			if (!Type.IsArray())
			{
				return FFlagSet(EFlagFamily::Property);
			}
			const FCppType& Element = Type.GetElement();
			// The traits are those of the element, not of the array: for an array of int32 the
			// element has all three trait flags while the array has only CPF_ZeroConstructor.
			FFlagSet Flags = GetTypeTraitFlags(Element);
			if (bInstanced)
			{
				AddInstancedObjectFlags(Flags);
			}
			if (Index.ContainsInstancedStruct(Element))
			{
				Flags.Add("CPF_ContainsInstancedReference");
			}
			return Flags;
		}

		// A parameter carries what kind of parameter it is and nothing of its type: a non-constant reference
		// is an output, a constant reference an input passed by reference.
		FFlagSet GetParamFlags(const FParamRecord& Param, const FModuleIndex& Index)
		{
			FFlagSet Flags(EFlagFamily::Property);
			Flags.Add("CPF_Parm");
			if (Param.Type.bConst)
			{
				Flags.Add("CPF_ConstParm");
			}
			// By value, FString gives CPF_Parm; FString& gives CPF_Parm and CPF_OutParm; const
			// FString& gives CPF_ConstParm, CPF_Parm, CPF_OutParm and CPF_ReferenceParm. Both
			// kinds of reference thus carry CPF_OutParm, and CPF_ReferenceParm tells the constant
			// one apart.
			if (Param.Type.bReference)
			{
				Flags.Add("CPF_OutParm");
				if (Param.Type.bConst)
				{
					Flags.Add("CPF_ReferenceParm");
				}
			}
			if (Index.ContainsInstancedStruct(Param.Type))
			{
				Flags.Add("CPF_ContainsInstancedReference");
			}
			return Flags;
		}

		FFlagSet GetReturnFlags(const FCppType& Type, const FModuleIndex& Index)
		{
			FFlagSet Flags(EFlagFamily::Property);
			// A return value is recorded as one more output parameter, told from the others by
			// CPF_ReturnParm.
			Flags.Add("CPF_Parm").Add("CPF_OutParm").Add("CPF_ReturnParm");
			if (Index.ContainsInstancedStruct(Type))
			{
				Flags.Add("CPF_ContainsInstancedReference");
			}
			return Flags;
		}

		FFlagSet GetFunctionFlags(const FFunctionRecord& Function)
		{
			FFlagSet Flags(EFlagFamily::Function);
			switch (Function.Access)
			{
			case EAccessSpecifier::Protected:
				Flags.Add("FUNC_Protected");
				break;
			case EAccessSpecifier::Private:
				Flags.Add("FUNC_Private");
				break;
			default:
				Flags.Add("FUNC_Public");
				break;
			}
			if (Function.HasSpecifier("BlueprintCallable"))
			{
				Flags.Add("FUNC_BlueprintCallable");
			}
			if (Function.HasSpecifier("BlueprintPure"))
			{
				// Pure implies callable, so BlueprintPure alone is enough to get both flags.
				Flags.Add("FUNC_BlueprintCallable").Add("FUNC_BlueprintPure");
			}
			// The three branches exclude each other. A native event has both a native body and an
			// event, an implementable event has no native body and so no FUNC_Native, and any
			// other function is plain native code.
			if (Function.HasSpecifier("BlueprintNativeEvent"))
			{
				Flags.Add("FUNC_Native").Add("FUNC_Event").Add("FUNC_BlueprintEvent");
			}
			else if (Function.HasSpecifier("BlueprintImplementableEvent"))
			{
				Flags.Add("FUNC_Event").Add("FUNC_BlueprintEvent");
			}
			else
			{
				Flags.Add("FUNC_Native");
				// A virtual function can be overridden in C++, so it is not marked final.
				if (!Function.bVirtual)
				{
					Flags.Add("FUNC_Final");
				}
			}
			if (Function.bStatic)
			{
				Flags.Add("FUNC_Static");
			}
			if (Function.HasSpecifier("Exec"))
			{
				Flags.Add("FUNC_Exec");
			}
			if (Function.bConst)
			{
				Flags.Add("FUNC_Const");
			}
			for (const FParamRecord& Param : Function.Params)
			{
				// Constant references count too, in line with the CPF_OutParm that GetParamFlags
				// gives them.
				if (Param.Type.bReference)
				{
					Flags.Add("FUNC_HasOutParms");
				}
			}
			return Flags;
		}

		// Starts from the static flags, so the set given when the class object is created is
		// always a subset of the one its construction records. Abstract is added by both, which
		// the set tolerates.
		FFlagSet GetClassFlags(const FTypeRecord& Class)
		{
			FFlagSet Flags = GetStaticClassFlags(Class);
			AddSpecifierFlags(Flags, Class, GetClassSpecifierFlags());
			if (!Class.ApiMacro.empty())
			{
				// A class with an API macro exports its symbols from the module.
				Flags.Add("CLASS_RequiredAPI");
			}
			return Flags.Add("CLASS_Native");
		}

		FFlagSet GetStaticClassFlags(const FTypeRecord& Class)
		{
			FFlagSet Flags(EFlagFamily::Class);
			if (Class.HasSpecifier("Abstract"))
			{
				Flags.Add("CLASS_Abstract");
			}
			// An interface is never instantiated itself: only the classes that implement it are.
			if (Class.IsInterface())
			{
				Flags.Add("CLASS_Abstract").Add("CLASS_Interface");
			}
			return Flags;
		}

		// STRUCT_Native is always present, so the zero flag is never printed for a struct.
		FFlagSet GetStructFlags(const FTypeRecord& Struct, const FModuleIndex& Index)
		{
			FFlagSet Flags(EFlagFamily::Struct);
			Flags.Add("STRUCT_Native");
			// The index is asked rather than the struct's own specifiers.
			if (Index.HasInstancedReference(Struct))
			{
				Flags.Add("STRUCT_HasInstancedReference");
			}
			if (Struct.HasSpecifier("Atomic"))
			{
				Flags.Add("STRUCT_Atomic");
			}
			return Flags;
		}
	} // namespace FlagRules
} // namespace HeaderTool
