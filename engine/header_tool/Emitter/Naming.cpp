/*
 * Builds the identifiers of generated code by joining strings, without any state. The NoRegister
 * and Statics names extend the matching construct name, so a change to its prefix carries through
 * to them. Module, stem and package texts pass through ToIdentifier, whereas class, struct and
 * function names are pasted as given and must already be valid identifiers.
 */
#include "Emitter/Naming.h"

#include <cctype>

namespace HeaderTool::Names
{
	namespace
	{
		std::string Join(std::initializer_list<std::string_view> Parts)
		{
			std::string Text;
			for (std::string_view Part : Parts)
			{
				Text += Part;
			}
			return Text;
		}
	} // namespace

	std::string ToIdentifier(std::string_view Text)
	{
		std::string Result(Text);
		for (char& Character : Result)
		{
			// The cast is needed because isalnum is undefined for negative values, which bytes
			// above 127 have where char is signed. "My-Game" becomes "My_Game".
			if (!std::isalnum(static_cast<unsigned char>(Character)) && Character != '_')
			{
				Character = '_';
			}
		}
		return Result;
	}

	std::string FileId(std::string_view Module, std::string_view Stem)
	{
		return ToIdentifier(Join({Module, "_", Stem, "_h"}));
	}

	std::string GeneratedHeaderGuard(std::string_view Module, std::string_view Stem)
	{
		return ToIdentifier(Join({Module, "_", Stem, "_generated_h"}));
	}

	std::string BodyMacro(std::string_view Module, std::string_view Stem, int Line)
	{
		return FileId(Module, Stem) + "_" + std::to_string(Line) + "_GENERATED_BODY";
	}

	std::string PackageConstruct(std::string_view Package)
	{
		return "Z_Construct_UPackage_" + ToIdentifier(Package);
	}

	std::string ClassConstruct(std::string_view CppName)
	{
		return Join({"Z_Construct_UClass_", CppName});
	}

	std::string ClassNoRegister(std::string_view CppName)
	{
		return ClassConstruct(CppName) + "_NoRegister";
	}

	std::string ClassStatics(std::string_view CppName)
	{
		return ClassConstruct(CppName) + "_Statics";
	}

	std::string StructConstruct(std::string_view CppName)
	{
		return Join({"Z_Construct_UScriptStruct_", CppName});
	}

	std::string StructStatics(std::string_view CppName)
	{
		return StructConstruct(CppName) + "_Statics";
	}

	std::string FunctionConstruct(std::string_view ClassCppName, std::string_view Function)
	{
		return Join({"Z_Construct_UFunction_", ClassCppName, "_", Function});
	}

	// Takes the class name without its prefix, unlike the functions around it that take the C++
	// name: "Hero" and "Fire" give "Hero_eventFire_Parms".
	std::string ParmsStruct(std::string_view ClassName, std::string_view Function)
	{
		return Join({ClassName, "_event", Function, "_Parms"});
	}

	std::string EventName(std::string_view ClassCppName, std::string_view Function)
	{
		return Join({"NAME_", ClassCppName, "_", Function});
	}

	std::string Thunk(std::string_view Function)
	{
		return Join({"exec", Function});
	}

	std::string RegisterNatives(std::string_view ClassCppName)
	{
		return Join({"StaticRegisterNatives", ClassCppName});
	}
} // namespace HeaderTool::Names
