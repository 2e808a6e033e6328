/*
 * Writes the registration code of one struct. In the output, StaticStruct forwards to the
 * construct function, which caches its result and on first use calls Construct in the Statics
 * struct, where the property records and struct parameters stand. Two static objects follow and
 * act during static initialisation: one queues the construct function, the other hands over the
 * C++ operations.
 */
#include "Emitter/StructWriter.h"

#include "Emitter/FlagRules.h"
#include "Emitter/Naming.h"
#include "Emitter/PropertyRecordWriter.h"

namespace HeaderTool
{
	void WriteStruct(FCodeWriter& Out, const FTypeRecord& Struct, const FModuleIndex& Index)
	{
		const FModuleRecord& Module = Index.GetModule();
		const std::string& CppName = Struct.CppName;
		const std::string Construct = Names::StructConstruct(CppName);
		const std::string Package = "TEXT(\"" + Module.Package + "\")";

		Out.Line("class UScriptStruct* " + CppName + "::StaticStruct()");
		Out.Open();
		Out.Line("return " + Construct + "();");
		Out.Close();

		// Built in a member of the friend the struct declares, so offsets of members of any access compile.
		Out.Line("struct " + Names::StructStatics(CppName));
		Out.Open();
		Out.Line("static void Construct(UScriptStruct*& ReturnStruct)");
		Out.Open();
		// Shares Out, so its records land wherever Add is called. That has to be between the
		// opening and closing of Construct.
		FPropertyRecordWriter Records(Out, CppName);
		for (const FPropertyRecord& Property : Struct.Properties)
		{
			// Instanced is written on the property, so it is passed on here for the elements of an
			// array.
			Records.Add(Property.Name, Property.Type, FlagRules::GetPropertyFlags(Property, Index), FlagRules::GetElementFlags(Property.Type, IsInstancedProperty(Property), Index));
		}
		Records.WritePointerList();
		// The base is given as a function's address and not as a call, so filling in the
		// parameters doesn't itself construct the base.
		const std::string Super = Struct.SuperName.empty() ? "nullptr" : "&" + Names::StructConstruct(Struct.SuperName);
		// The lambda wraps the package function, which returns UPackage*, in one that returns
		// UObject*. Size and alignment are left as expressions for the compiler of the generated
		// code, since the tool doesn't work out layouts.
		Out.Line("static const UE4CodeGen_Private::FStructParams StructParams = { []() -> UObject* { return " + Names::PackageConstruct(Module.Package) + "(); }, " + Super + ", nullptr, \"" +
		         Struct.Name + "\", sizeof(" + CppName + "), alignof(" + CppName + "), " + Records.GetArrayArgument() + ", " + Records.GetCountArgument() +
		         ", RF_Public | RF_Transient | RF_MarkAsNative, EStructFlags(" + FlagRules::GetStructFlags(Struct, Index).ToString() + ") };");
		Out.Line("UE4CodeGen_Private::ConstructUScriptStruct(ReturnStruct, StructParams);");
		Out.Close();
		Out.Close(";");

		Out.Line("UScriptStruct* " + Construct + "()");
		Out.Open();
		Out.Line("static UScriptStruct* ReturnStruct = nullptr;");
		Out.Line("if (!ReturnStruct)");
		Out.Open();
		Out.Line(Names::StructStatics(CppName) + "::Construct(ReturnStruct);");
		Out.Close();
		Out.Line("return ReturnStruct;");
		Out.Close();

		Out.Line("static FCompiledInDeferStruct Z_CompiledInDeferStruct_UScriptStruct_" + CppName + "(&" + Construct + ", " + Package + ", TEXT(\"" + Struct.Name + "\"), false, nullptr, nullptr);");
		const std::string Registrar = "FScriptStruct_" + Names::ToIdentifier(Module.Name) + "_StaticRegisterNatives" + CppName;
		Out.Line("static struct " + Registrar);
		Out.Open();
		Out.Line(Registrar + "()");
		Out.Open();
		Out.Line("UScriptStruct::DeferCppStructOps(FName(TEXT(\"" + Struct.Name + "\")), new UScriptStruct::TCppStructOps<" + CppName + ">);");
		Out.Close();
		// Dropping the leading F names the object differently from its type: type
		// FScriptStruct_Game_StaticRegisterNativesFItem, object
		// ScriptStruct_Game_StaticRegisterNativesFItem.
		Out.Close(" " + Registrar.substr(1) + ";");
	}
} // namespace HeaderTool
