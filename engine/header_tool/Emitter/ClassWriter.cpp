#include "Emitter/ClassWriter.h"

#include "Emitter/Checksum.h"
#include "Emitter/FlagRules.h"
#include "Emitter/FunctionWriter.h"
#include "Emitter/Naming.h"
#include "Emitter/PropertyRecordWriter.h"

namespace HeaderTool
{
	namespace
	{
		// Where the interface's part of an object starts, from a made-up address: the classes involved have
		// no virtual bases, so the offset is the same for every object.
		std::string GetInterfaceOffset(const FTypeRecord& Class, const std::string& InterfaceName)
		{
			return "int32(reinterpret_cast<UPTRINT>(static_cast<" + InterfaceName + "*>(reinterpret_cast<" + Class.CppName + "*>(0x1000))) - 0x1000)";
		}

		// "INamedSlotInterface" is implemented through the class object of "UNamedSlotInterface".
		std::string GetInterfaceClassName(const std::string& InterfaceName)
		{
			return "U" + InterfaceName.substr(1);
		}

		void WriteConstructStatics(FCodeWriter& Out, const FTypeRecord& Class, const FModuleIndex& Index, FFunctionWriter& Functions)
		{
			const std::string& CppName = Class.CppName;
			const FModuleRecord& Module = Index.GetModule();

			// Built in a member of the friend the class declares, so offsets of members of any access compile.
			Out.Line("struct " + Names::ClassStatics(CppName));
			Out.Open();
			Out.Line("static void Construct(UClass*& OuterClass)");
			Out.Open();
			Out.Line("static UObject* (*const DependentSingletons[])() = { []() -> UObject* { return " + Names::ClassConstruct(Class.SuperName) + "(); }, []() -> UObject* { return " +
			         Names::PackageConstruct(Module.Package) + "(); } };");

			std::string Links;
			for (const FFunctionRecord* Function : Functions.GetSortedFunctions())
			{
				Links += std::string(Links.empty() ? "" : ", ") + "{ &" + Names::FunctionConstruct(CppName, Function->Name) + ", \"" + Function->Name + "\" }";
			}
			if (!Links.empty())
			{
				Out.Line("static const UE4CodeGen_Private::FClassFunctionLinkInfo FuncInfo[] = { " + Links + " };");
			}

			FPropertyRecordWriter Records(Out, CppName);
			for (const FPropertyRecord& Property : Class.Properties)
			{
				Records.Add(Property.Name, Property.Type, FlagRules::GetPropertyFlags(Property, Index), FlagRules::GetElementFlags(Property.Type, IsInstancedProperty(Property), Index));
			}
			Records.WritePointerList();

			std::string Interfaces;
			for (const std::string& Interface : Class.InterfaceNames)
			{
				Interfaces += std::string(Interfaces.empty() ? "" : ", ") + "{ &" + Names::ClassNoRegister(GetInterfaceClassName(Interface)) + ", " + GetInterfaceOffset(Class, Interface) + ", false }";
			}
			if (!Interfaces.empty())
			{
				Out.Line("static const UE4CodeGen_Private::FImplementedInterfaceParams InterfaceParams[] = { " + Interfaces + " };");
			}

			const std::optional<std::string> Config = Class.GetSpecifierValue("Config");
			Out.Line("static const UE4CodeGen_Private::FCppClassTypeInfoStatic StaticCppClassTypeInfo = { std::is_abstract<" + CppName + ">::value };");
			Out.Line("static const UE4CodeGen_Private::FClassParams ClassParams = { &" + CppName + "::StaticClass, " + (Config ? "\"" + *Config + "\"" : "nullptr") +
			         ", &StaticCppClassTypeInfo, DependentSingletons, " + (Links.empty() ? "nullptr" : "FuncInfo") + ", " + Records.GetArrayArgument() + ", " +
			         (Interfaces.empty() ? "nullptr" : "InterfaceParams") + ", 2, " + std::to_string(Class.Functions.size()) + ", " + Records.GetCountArgument() + ", " +
			         std::to_string(Class.InterfaceNames.size()) + ", EClassFlags(" + FlagRules::GetClassFlags(Class).ToString() + ") };");
			Out.Line("UE4CodeGen_Private::ConstructUClass(OuterClass, ClassParams);");
			Out.Close();
			Out.Close(";");
		}

		void WriteConstructFunctions(FCodeWriter& Out, const FTypeRecord& Class)
		{
			const std::string& CppName = Class.CppName;
			Out.Line("UClass* " + Names::ClassNoRegister(CppName) + "()");
			Out.Open();
			Out.Line("return " + CppName + "::StaticClass();");
			Out.Close();

			Out.Line("UClass* " + Names::ClassConstruct(CppName) + "()");
			Out.Open();
			Out.Line("static UClass* OuterClass = nullptr;");
			Out.Line("if (!OuterClass)");
			Out.Open();
			Out.Line(Names::ClassStatics(CppName) + "::Construct(OuterClass);");
			Out.Close();
			Out.Line("return OuterClass;");
			Out.Close();
		}

		void WriteGetPrivateStaticClass(FCodeWriter& Out, const FTypeRecord& Class)
		{
			const std::string& CppName = Class.CppName;
			Out.Line("UClass* " + CppName + "::GetPrivateStaticClass()");
			Out.Open();
			Out.Line("static UClass* PrivateStaticClass = nullptr;");
			Out.Line("if (!PrivateStaticClass)");
			Out.Open();
			Out.Line("GetPrivateStaticClassBody(StaticPackage(), TEXT(\"" + Class.Name + "\"), PrivateStaticClass, &" + CppName + "::" + Names::RegisterNatives(CppName) + ", sizeof(" + CppName +
			         "), alignof(" + CppName + "), " + CppName + "::StaticClassFlags, " + CppName + "::StaticClassCastFlags(), " + CppName + "::StaticConfigName(), &InternalConstructor<" + CppName +
			         ">, &" + CppName + "::AddReferencedObjects, &" + CppName + "::Super::StaticClass, &" + CppName + "::WithinClass::StaticClass);");
			Out.Close();
			Out.Line("return PrivateStaticClass;");
			Out.Close();
		}
	} // namespace

	void WriteClass(FCodeWriter& Out, const FTypeRecord& Class, const FModuleIndex& Index, std::uint32_t DeclarationCrc)
	{
		const std::string& CppName = Class.CppName;
		FFunctionWriter Functions(Out, Class, Index);
		Functions.WriteParmsStructs();
		Functions.WriteConstructFunctions();
		Functions.WriteThunks();
		Functions.WriteRegisterNatives();
		WriteConstructStatics(Out, Class, Index, Functions);
		WriteConstructFunctions(Out, Class);
		WriteGetPrivateStaticClass(Out, Class);
		Functions.WriteEventNames();
		Functions.WriteEventWrappers();
		Out.Line("static TClassCompiledInDefer<" + CppName + "> AutoInitialize" + CppName + "(TEXT(\"" + CppName + "\"), sizeof(" + CppName + "), " + FormatHex32(DeclarationCrc) + ");");
		Out.Line("static FCompiledInDefer Z_CompiledInDefer_UClass_" + CppName + "(&" + Names::ClassConstruct(CppName) + ", &" + CppName + "::StaticClass, TEXT(\"" + Index.GetModule().Package +
		         "\"), TEXT(\"" + CppName + "\"), false, nullptr, nullptr, nullptr);");
	}
} // namespace HeaderTool
