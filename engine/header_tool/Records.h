#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Plain records of what the parser read from a module's reflected headers. They carry file and line
// so that every later stage can point the user at the declaration it is talking about.
namespace HeaderTool
{
	// Specifier and metadata keys are matched the way the engine matches names: ignoring case.
	bool EqualsIgnoreCase(std::string_view A, std::string_view B);

	struct FSpecifier
	{
		std::string Key;
		std::string Value; // empty for a bare word; quotes already removed from "string" values
		int Line = 0;
	};

	// The parenthesised list after UCLASS, USTRUCT, UINTERFACE, UPROPERTY or UFUNCTION.
	struct FSpecifierList
	{
		std::vector<FSpecifier> Items; // in written order, meta=(...) excluded
		std::vector<FSpecifier> Meta;  // the entries of meta=(...), in written order

		const FSpecifier* Find(std::string_view Key) const;
		const FSpecifier* FindMeta(std::string_view Key) const;
	};

	// Common to every record that a reflection macro introduces.
	struct FReflectedRecord
	{
		std::string File;
		int Line = 0; // line of the reflection macro
		FSpecifierList Specifiers;

		bool HasSpecifier(std::string_view Key) const;
		std::optional<std::string> GetSpecifierValue(std::string_view Key) const;
		bool HasMeta(std::string_view Key) const;
		std::optional<std::string> GetMetaValue(std::string_view Key) const;
	};

	enum class ETypeKind
	{
		Void, // return types only
		Bool,
		Int32,
		UInt8,
		Float,
		Name,
		String,
		Text,
		Struct,     // FSomething by value
		Object,     // USomething* or ASomething*
		SubclassOf, // TSubclassOf<USomething>
		Array       // TArray<element>, element never an array
	};

	// A property, parameter or return type, as structure rather than text.
	struct FCppType
	{
		ETypeKind Kind = ETypeKind::Void;
		std::string ClassName;                   // Struct: the struct; Object: the pointee class; SubclassOf: the meta class
		std::shared_ptr<const FCppType> Element; // Array only
		bool bConst = false;                     // parameters only
		bool bReference = false;                 // parameters only
		bool bPointer = false;                   // set exactly for Object

		bool IsArray() const { return Kind == ETypeKind::Array; }
		const FCppType& GetElement() const;

		// The C++ spelling, e.g. "const TArray<FDialogueNode>&"; without qualifiers "TArray<FDialogueNode>".
		std::string ToString(bool bWithQualifiers = true) const;
	};

	// Where a member stands in its class: reflection records it, and generated code must respect it.
	enum class EAccessSpecifier
	{
		Public,
		Protected,
		Private
	};

	struct FPropertyRecord : FReflectedRecord
	{
		std::string Name;
		FCppType Type;
		EAccessSpecifier Access = EAccessSpecifier::Public;
	};

	struct FParamRecord
	{
		std::string Name;
		FCppType Type;
		std::string DefaultValue; // C++ text after '=', empty when none
		int Line = 0;

		// A non-const reference is how a reflected function returns extra values.
		bool IsOutParam() const { return Type.bReference && !Type.bConst; }
	};

	struct FFunctionRecord : FReflectedRecord
	{
		std::string Name;
		FCppType ReturnType; // Kind Void when the function returns nothing
		std::vector<FParamRecord> Params;
		EAccessSpecifier Access = EAccessSpecifier::Public;
		bool bStatic = false;
		bool bVirtual = false; // declared virtual, or an override
		bool bConst = false;
		bool bPureVirtual = false;

		bool HasReturnValue() const { return ReturnType.Kind != ETypeKind::Void; }
		// Native and implementable events are called through the script side by name.
		bool IsEvent() const;
	};

	enum class ERecordKind
	{
		Class,
		Interface,
		Struct
	};

	// A UCLASS, UINTERFACE or USTRUCT.
	struct FTypeRecord : FReflectedRecord
	{
		ERecordKind Kind = ERecordKind::Class;
		std::string CppName;                     // with its prefix: "UDialogue"
		std::string Name;                        // registered name, prefix removed: "Dialogue"
		std::string SuperName;                   // first base; empty when there is none
		std::vector<std::string> InterfaceNames; // later I-prefixed bases, classes only
		std::string ApiMacro;                    // e.g. "DIALOGUEPLUGIN_API"; empty when not exported
		int GeneratedBodyLine = 0;
		bool bHasObjectInitializerConstructor = false; // user declared Name(const FObjectInitializer&)
		bool bHasDefaultConstructor = false;           // user declared Name()
		std::vector<FPropertyRecord> Properties;
		std::vector<FFunctionRecord> Functions; // an interface's come from its native I class
		// Names of the non-reflected member functions, so an emitter can tell whether the user already
		// declared e.g. Foo_Implementation.
		std::vector<std::string> NativeFunctionNames;

		// Interfaces only: the native class that follows the UINTERFACE and carries the functions.
		std::string NativeInterfaceName;
		int NativeInterfaceLine = 0;
		int NativeGeneratedBodyLine = 0;

		bool IsClass() const { return Kind == ERecordKind::Class; }
		bool IsInterface() const { return Kind == ERecordKind::Interface; }
		bool IsStruct() const { return Kind == ERecordKind::Struct; }
		const FPropertyRecord* FindProperty(std::string_view PropertyName) const;
		const FFunctionRecord* FindFunction(std::string_view FunctionName) const;
		bool DeclaresNativeFunction(std::string_view FunctionName) const;
	};

	struct FIncludeRecord
	{
		std::string Path; // as written between the quotes or angle brackets
		int Line = 0;
		bool bAngled = false;
	};

	struct FHeaderRecord
	{
		std::string Path; // as given on the command line
		std::string Stem; // file name without extension: the generated files are named after it
		std::vector<FIncludeRecord> Includes;
		std::vector<FTypeRecord> Types; // in declaration order

		std::string GetGeneratedIncludeName() const { return Stem + ".generated.h"; }
		bool HasReflectedTypes() const { return !Types.empty(); }
	};

	struct FModuleRecord
	{
		std::string Name;
		std::string Package;                // "/Script/<Name>"
		std::vector<FHeaderRecord> Headers; // in registration order

		// Looks a type up by its C++ name across all headers of the module.
		const FTypeRecord* FindType(std::string_view CppName) const;
	};
} // namespace HeaderTool
