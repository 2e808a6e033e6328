/*
 * Checks a parsed specifier list against a fixed table for the kind of declaration it belongs to.
 * Each written specifier is first looked up among the known names, then compared with those before
 * it for repeats and contradictions. Problems go to the diagnostics object and checking carries
 * on, so one call can report several mistakes. The entries of meta=(...) are not examined here.
 */
#include "SpecifierRules.h"

#include <string_view>
#include <vector>

namespace HeaderTool
{
	namespace
	{
		using FNameList = std::vector<std::string_view>;

		// The vocabulary for one kind of declaration. A name in an exclusive group must also be in
		// Known, because an unknown name is rejected before the groups are consulted.
		struct FSpecifierRules
		{
			const char* What;
			FNameList Known;
			std::vector<FNameList> ExclusiveGroups; // at most one specifier of each group
		};

		const FSpecifierRules& GetRules(ESpecifierTarget Target)
		{
			// The tables are built on the first call and live until the program ends, so the
			// returned reference stays valid. Their string views point at literals, which live as
			// long.
			static const FSpecifierRules ClassRules = {"class",
			                                           {"Abstract", "EditInlineNew", "NotEditInlineNew", "CollapseCategories", "DefaultToInstanced", "Blueprintable",
			                                            "NotBlueprintable", "BlueprintType", "NotBlueprintType", "MinimalAPI", "Transient", "Config", "Within",
			                                            "Deprecated", "HideDropdown", "meta"},
			                                           {{"EditInlineNew", "NotEditInlineNew"}, {"Blueprintable", "NotBlueprintable"}, {"BlueprintType", "NotBlueprintType"}}};
			static const FSpecifierRules InterfaceRules = {"interface",
			                                               {"MinimalAPI", "Blueprintable", "NotBlueprintable", "BlueprintType", "meta"},
			                                               {{"Blueprintable", "NotBlueprintable"}}};
			static const FSpecifierRules StructRules = {"struct", {"BlueprintType", "Atomic", "meta"}, {}};
			static const FSpecifierRules PropertyRules = {"property",
			                                              {"EditAnywhere", "EditDefaultsOnly", "EditInstanceOnly", "VisibleAnywhere", "VisibleDefaultsOnly",
			                                               "VisibleInstanceOnly", "BlueprintReadOnly", "BlueprintReadWrite", "Instanced", "Transient", "ExposeOnSpawn",
			                                               "Category", "SaveGame", "Config", "meta"},
			                                              {{"BlueprintReadOnly", "BlueprintReadWrite"},
			                                               {"EditAnywhere", "EditDefaultsOnly", "EditInstanceOnly", "VisibleAnywhere", "VisibleDefaultsOnly",
			                                                "VisibleInstanceOnly"}}};
			static const FSpecifierRules FunctionRules = {"function",
			                                              {"BlueprintCallable", "BlueprintPure", "BlueprintNativeEvent", "BlueprintImplementableEvent", "Exec", "Category",
			                                               "meta"},
			                                              {{"BlueprintNativeEvent", "BlueprintImplementableEvent"}}};

			switch (Target)
			{
			case ESpecifierTarget::Class:
				return ClassRules;
			case ESpecifierTarget::Interface:
				return InterfaceRules;
			case ESpecifierTarget::Struct:
				return StructRules;
			case ESpecifierTarget::Property:
				return PropertyRules;
			// Function has no case of its own and lands here, as would a target added to the enum
			// without a case.
			default:
				return FunctionRules;
			}
		}

		bool Contains(const FNameList& Names, std::string_view Name)
		{
			for (std::string_view Candidate : Names)
			{
				if (EqualsIgnoreCase(Candidate, Name))
				{
					return true;
				}
			}
			return false;
		}

		// Returns the first group that holds the name, or null if it excludes nothing. One lookup
		// is enough because no name appears in two groups of the same table; a name in two would
		// be checked against the first only.
		const FNameList* FindGroup(const FSpecifierRules& Rules, std::string_view Name)
		{
			for (const FNameList& Group : Rules.ExclusiveGroups)
			{
				if (Contains(Group, Name))
				{
					return &Group;
				}
			}
			return nullptr;
		}
	} // namespace

	void ValidateSpecifiers(const FSpecifierList& Specifiers, ESpecifierTarget Target, const std::string& File, FDiagnostics& Diagnostics)
	{
		const FSpecifierRules& Rules = GetRules(Target);
		const std::vector<FSpecifier>& Items = Specifiers.Items;
		for (std::size_t Index = 0; Index < Items.size(); ++Index)
		{
			const FSpecifier& Specifier = Items[Index];
			if (!Contains(Rules.Known, Specifier.Key))
			{
				Diagnostics.Error(File, Specifier.Line, std::string("unknown ") + Rules.What + " specifier '" + Specifier.Key + "'");
				// An unknown name skips the comparisons below, so writing it twice gives two
				// unknown errors and no duplicate error.
				continue;
			}

			const FNameList* Group = FindGroup(Rules, Specifier.Key);
			// Looking only backwards reports a clash once, at the later specifier. For
			// EditAnywhere, BlueprintReadOnly, VisibleAnywhere, the third entry meets EditAnywhere
			// at index 0 and the error names those two.
			for (std::size_t Earlier = 0; Earlier < Index; ++Earlier)
			{
				const std::string& Other = Items[Earlier].Key;
				// This test must come before the group test: a repeated name is in its own group
				// too, so Blueprintable given twice would otherwise be called a conflict with
				// itself.
				if (EqualsIgnoreCase(Other, Specifier.Key))
				{
					Diagnostics.Error(File, Specifier.Line, "duplicate specifier '" + Specifier.Key + "'");
					break;
				}
				if (Group && Contains(*Group, Other))
				{
					Diagnostics.Error(File, Specifier.Line, "conflicting specifiers '" + Other + "' and '" + Specifier.Key + "'");
					// Stopping at the first hit limits a specifier to one error, even if it
					// clashes with several earlier ones.
					break;
				}
			}
		}
	}
} // namespace HeaderTool
