/*
 * Builds, as text, the single source file that registers a module. Struct bodies and then class
 * bodies go into a buffer of their own first, because the package function that stands before them
 * in the output carries a CRC of that text. A further walk over the same records collects the
 * forward declarations the bodies need. The final pass joins banner, includes, declarations,
 * package function and bodies in that order.
 */
#include "Emitter/GenCppWriter.h"

#include "Emitter/Checksum.h"
#include "Emitter/ClassWriter.h"
#include "Emitter/CodeWriter.h"
#include "Emitter/GeneratedHeaderWriter.h"
#include "Emitter/Naming.h"
#include "Emitter/StructWriter.h"

#include <filesystem>
#include <set>

namespace HeaderTool
{
	namespace
	{
		// The construct functions the module's code calls, each declared once, in order of first use.
		class FForwardDeclarations
		{
		public:
			void AddPackage(const std::string& Package) { Add("UPackage* " + Names::PackageConstruct(Package) + "();"); }

			void AddClass(const std::string& CppName)
			{
				// The object system declares its own root classes' functions.
				if (CppName == "UObject" || CppName == "UInterface")
				{
					return;
				}
				Add("UClass* " + Names::ClassConstruct(CppName) + "();");
				// Object property records name this form as their target, see
				// TypeRules::GetRecordTarget.
				Add("UClass* " + Names::ClassNoRegister(CppName) + "();");
			}

			void AddStruct(const std::string& CppName) { Add("UScriptStruct* " + Names::StructConstruct(CppName) + "();"); }

			// Arrays are unwrapped by recursion, so an array of FItem declares FItem's construct
			// function. Kinds without a construct function, such as Bool or Int32, add nothing.
			void AddType(const FCppType& Type)
			{
				if (Type.IsArray())
				{
					AddType(Type.GetElement());
				}
				else if (Type.Kind == ETypeKind::Object)
				{
					AddClass(Type.ClassName);
				}
				else if (Type.Kind == ETypeKind::Struct)
				{
					AddStruct(Type.ClassName);
				}
			}

			void AddRecord(const FTypeRecord& Type)
			{
				if (Type.IsStruct())
				{
					AddStruct(Type.CppName);
					if (!Type.SuperName.empty())
					{
						AddStruct(Type.SuperName);
					}
				}
				else
				{
					AddClass(Type.CppName);
					AddClass(Type.SuperName);
					for (const std::string& Interface : Type.InterfaceNames)
					{
						// The first letter of the listed name is swapped for U, since the class
						// object goes by that name: "IUsable" gives "UUsable". The name must not
						// be empty, or substr throws.
						AddClass("U" + Interface.substr(1));
					}
				}
				for (const FPropertyRecord& Property : Type.Properties)
				{
					AddType(Property.Type);
				}
				for (const FFunctionRecord& Function : Type.Functions)
				{
					for (const FParamRecord& Param : Function.Params)
					{
						AddType(Param.Type);
					}
					AddType(Function.ReturnType);
				}
			}

			const std::vector<std::string>& GetLines() const { return Lines; }

		private:
			void Add(std::string Line)
			{
				// The set tells whether a line is new, while the vector keeps the order of first
				// use that a sorted set would lose. insert copies Line, so it can still be moved
				// below.
				if (Seen.insert(Line).second)
				{
					Lines.push_back(std::move(Line));
				}
			}

			std::set<std::string> Seen;
			std::vector<std::string> Lines;
		};

		// Gives text such as "(Category=Combat,)". The last pair keeps its comma and an empty
		// value still leaves "Key=,", which does no harm because the text is hashed, not parsed.
		std::string DescribeSpecifiers(const FReflectedRecord& Record)
		{
			std::string Text = "(";
			for (const FSpecifier& Specifier : Record.Specifiers.Items)
			{
				Text += Specifier.Key + "=" + Specifier.Value + ",";
			}
			return Text + ")";
		}

		// Visits structs or classes but not both, in header order and then declaration order. Two
		// calls therefore put all structs before all classes, even where a header mixes them.
		template <typename Visitor>
		void ForEachType(const FModuleRecord& Module, bool bStructs, Visitor Visit)
		{
			for (const FHeaderRecord& Header : Module.Headers)
			{
				for (const FTypeRecord& Type : Header.Types)
				{
					if (Type.IsStruct() == bStructs)
					{
						Visit(Header, Type);
					}
				}
			}
		}

		// The emitted function builds the package on its first call and returns the cached pointer
		// afterwards. The two checksums are both 32-bit integers, so the compiler won't notice if
		// a caller swaps them: the bodies' comes first.
		void WritePackage(FCodeWriter& Out, const FModuleRecord& Module, std::uint32_t BodyCrc, std::uint32_t DeclarationsCrc)
		{
			Out.Line("UPackage* " + Names::PackageConstruct(Module.Package) + "()");
			Out.Open();
			Out.Line("static UPackage* ReturnPackage = nullptr;");
			Out.Line("if (!ReturnPackage)");
			Out.Open();
			Out.Line("static const UE4CodeGen_Private::FPackageParams PackageParams = { \"" + Module.Package + "\", nullptr, 0, PKG_CompiledIn, " + FormatHex32(BodyCrc) + ", " +
			         FormatHex32(DeclarationsCrc) + " };");
			Out.Line("UE4CodeGen_Private::ConstructUPackage(ReturnPackage, PackageParams);");
			Out.Close();
			Out.Line("return ReturnPackage;");
			Out.Close();
		}
	} // namespace

	std::string GetIncludePath(const std::string& HeaderPath)
	{
		const std::filesystem::path Path(HeaderPath);
		std::filesystem::path Relative;
		for (const std::filesystem::path& Part : Path)
		{
			// Starting again at each Public or Private part means the last such folder wins.
			// "Source/Game/Public/Items/Sword.h" ends as "Items/Sword.h".
			Relative = (Part == "Public" || Part == "Private") ? std::filesystem::path() : Relative / Part;
		}
		// Without such a folder the parts join up to the same path again, so a difference shows
		// that one was found. generic_string keeps forward slashes on every platform.
		const bool bInModuleFolder = Relative != Path;
		return (bInModuleFolder ? Relative : Path).generic_string();
	}

	// Order, types, specifiers and access all enter the text, so swapping two properties or making
	// one private changes the checksum taken over it. Access goes in as its enumerator's number,
	// so reordering that enum changes the text as well.
	std::string DescribeDeclaration(const FTypeRecord& Type)
	{
		std::string Text = Type.CppName + ":" + Type.SuperName + DescribeSpecifiers(Type) + Type.ApiMacro + ";";
		for (const FPropertyRecord& Property : Type.Properties)
		{
			Text += Property.Type.ToString() + " " + Property.Name + DescribeSpecifiers(Property) + std::to_string(static_cast<int>(Property.Access)) + ";";
		}
		for (const FFunctionRecord& Function : Type.Functions)
		{
			Text += Function.ReturnType.ToString() + " " + Function.Name + "(";
			for (const FParamRecord& Param : Function.Params)
			{
				Text += Param.Type.ToString() + " " + Param.Name + ",";
			}
			// The qualifiers come in a fixed order: a const virtual function ends in "cv;", a
			// static one in "s;".
			Text += ")" + DescribeSpecifiers(Function) + std::to_string(static_cast<int>(Function.Access)) + (Function.bConst ? "c" : "") + (Function.bStatic ? "s" : "") +
			        (Function.bVirtual ? "v" : "") + ";";
		}
		return Text;
	}

	std::string WriteGenCpp(const FModuleIndex& Index, const std::vector<std::string>& GeneratedHeaders)
	{
		const FModuleRecord& Module = Index.GetModule();

		FCodeWriter Body;
		ForEachType(Module, true, [&](const FHeaderRecord&, const FTypeRecord& Struct)
		            { WriteStruct(Body, Struct, Index); });
		// The class checksum covers the macros generated for its body as well as its declaration,
		// so a change in either one feeds into it.
		ForEachType(Module, false, [&](const FHeaderRecord& Header, const FTypeRecord& Class)
		            { WriteClass(Body, Class, Index, Crc32(WriteBodyMacros(Header, Class, Index) + DescribeDeclaration(Class))); });

		std::string AllDeclarations;
		for (const std::string& Header : GeneratedHeaders)
		{
			// The texts are joined in the order given, so the caller has to pass the headers in a
			// stable order for the package's checksum to stay the same between runs.
			AllDeclarations += Header;
		}

		FForwardDeclarations Declarations;
		Declarations.AddPackage(Module.Package);
		ForEachType(Module, true, [&](const FHeaderRecord&, const FTypeRecord& Type)
		            { Declarations.AddRecord(Type); });
		ForEachType(Module, false, [&](const FHeaderRecord&, const FTypeRecord& Type)
		            { Declarations.AddRecord(Type); });

		std::string Sources;
		for (const FHeaderRecord& Header : Module.Headers)
		{
			Sources += (Sources.empty() ? "" : ", ") + std::filesystem::path(Header.Path).filename().string();
		}

		FCodeWriter Out;
		Out.Append(MakeBanner("for module " + Module.Name + " from " + Sources));
		Out.Line("#include \"UObject/GeneratedCppIncludes.h\"");
		for (const FHeaderRecord& Header : Module.Headers)
		{
			Out.Line("#include \"" + GetIncludePath(Header.Path) + "\"");
		}
		Out.Line();
		// Offsets are taken in classes that are not standard-layout, which GCC supports; thunks ignore what they don't read.
		Out.Line("#pragma GCC diagnostic ignored \"-Winvalid-offsetof\"");
		Out.Line("#pragma GCC diagnostic ignored \"-Wunused-parameter\"");
		Out.Line();
		// These come before any body because a body can name a construct function that is defined
		// further down or in another module, such as that of a class used by a struct's property.
		for (const std::string& Line : Declarations.GetLines())
		{
			Out.Line(Line);
		}
		Out.Line();
		// Body has to be complete here. Anything written to it between this call and the Append
		// below would be in the file but not in the checksum.
		WritePackage(Out, Module, Crc32(Body.GetText()), Crc32(AllDeclarations));
		Out.Append(Body.GetText());
		return Out.GetText();
	}
} // namespace HeaderTool
