#pragma once

#include <string>
#include <string_view>

// The names generated code gives to what it defines. Other modules' generated code links against
// the construct functions by these names, so they follow one scheme everywhere.
namespace HeaderTool::Names
{
	// Every character that cannot stand in an identifier becomes '_'.
	std::string ToIdentifier(std::string_view Text);

	// CURRENT_FILE_ID of a header: "<Module>_<Stem>_h".
	std::string FileId(std::string_view Module, std::string_view Stem);
	std::string GeneratedHeaderGuard(std::string_view Module, std::string_view Stem);
	// What GENERATED_BODY() at that line of the header expands to.
	std::string BodyMacro(std::string_view Module, std::string_view Stem, int Line);

	// "/Script/M" -> "Z_Construct_UPackage__Script_M".
	std::string PackageConstruct(std::string_view Package);
	std::string ClassConstruct(std::string_view CppName);
	std::string ClassNoRegister(std::string_view CppName);
	std::string ClassStatics(std::string_view CppName);
	std::string StructConstruct(std::string_view CppName);
	std::string StructStatics(std::string_view CppName);
	std::string FunctionConstruct(std::string_view ClassCppName, std::string_view Function);

	// The parameter block of a function: "<RegisteredClassName>_event<Function>_Parms".
	std::string ParmsStruct(std::string_view ClassName, std::string_view Function);
	// The FName an event wrapper looks its function up by.
	std::string EventName(std::string_view ClassCppName, std::string_view Function);
	std::string Thunk(std::string_view Function);
	std::string RegisterNatives(std::string_view ClassCppName);
} // namespace HeaderTool::Names
