/*
 * Feeds headers to the parser and compares the records it builds with what the source declares:
 * types, specifiers, properties, functions, access and line numbers. The fixture tests read whole
 * header files, whereas the ParserQuirks tests spell out short headers inline, each around a few
 * awkward constructs. All of them go through ParseClean, and most then pick a record by its C++
 * name with GetType. Expected lines are tied to the text, so a line added to a fixture or an
 * inline header shifts every number after it.
 */
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace HeaderTool::Test
{
	namespace
	{
		// Order is kept, so comparing the result also checks the sequence. A specifier with an
		// empty value shows as its bare key: "Transient", but "Within=Engine".
		std::vector<std::string> Keys(const std::vector<FSpecifier>& Specifiers)
		{
			std::vector<std::string> Result;
			for (const FSpecifier& Specifier : Specifiers)
			{
				Result.push_back(Specifier.Value.empty() ? Specifier.Key : Specifier.Key + "=" + Specifier.Value);
			}
			return Result;
		}

		// "Type Name" for each parameter, comma separated: compact enough to compare whole signatures.
		std::string DescribeParams(const FFunctionRecord& Function)
		{
			std::string Text;
			for (const FParamRecord& Param : Function.Params)
			{
				// The separator depends on whether Text is still empty, which avoids a leading
				// comma. A function without parameters gives an empty string.
				Text += (Text.empty() ? "" : ", ") + Param.Type.ToString() + " " + Param.Name;
			}
			return Text;
		}

		// GoogleTest creates a new fixture object for each test, so the header is parsed afresh
		// every time and no test can disturb another.
		class DialogueFixture : public ::testing::Test
		{
		protected:
			void SetUp() override
			{
				// The second argument is the path that the records report as their File; the text
				// itself comes from ReadFixture.
				Header = ParseClean(ReadFixture("Dialogue.h"), "Fixtures/Dialogue.h");
			}

			FHeaderRecord Header;
		};
	} // namespace

	TEST_F(DialogueFixture, RecordsIncludesAndTypesInOrder)
	{
		EXPECT_EQ(Header.Stem, "Dialogue");
		std::vector<std::string> Includes;
		for (const FIncludeRecord& Include : Header.Includes)
		{
			Includes.push_back(Include.Path + "@" + std::to_string(Include.Line));
		}
		// Paths are recorded without their quotes, and the generated include is listed like the
		// others.
		EXPECT_EQ(Includes, (std::vector<std::string>{"CoreMinimal.h@3", "Engine/DataAsset.h@4", "DialogueNode.h@5", "Dialogue.generated.h@6"}));

		// Has to stop the test on a mismatch, since both entries are indexed next.
		ASSERT_EQ(Header.Types.size(), 2u);
		EXPECT_EQ(Header.Types[0].CppName, "UDialogue");
		EXPECT_EQ(Header.Types[1].CppName, "UDialogueConditions");
	}

	TEST_F(DialogueFixture, ReadsClassDeclaration)
	{
		const FTypeRecord& Dialogue = GetType(Header, "UDialogue");
		EXPECT_TRUE(Dialogue.IsClass());
		EXPECT_EQ(Dialogue.Name, "Dialogue");
		EXPECT_EQ(Dialogue.SuperName, "UDataAsset");
		EXPECT_TRUE(Dialogue.InterfaceNames.empty());
		EXPECT_EQ(Dialogue.ApiMacro, "DIALOGUEPLUGIN_API");
		EXPECT_EQ(Dialogue.File, "Fixtures/Dialogue.h");
		EXPECT_EQ(Dialogue.Line, 12);
		EXPECT_EQ(Dialogue.GeneratedBodyLine, 15);
		// The two constructor forms are tracked separately, and this class declares just the one
		// that takes an object initializer.
		EXPECT_TRUE(Dialogue.bHasObjectInitializerConstructor);
		EXPECT_FALSE(Dialogue.bHasDefaultConstructor);

		// Plain members are only named, so the emitter can see a user-declared _Implementation.
		EXPECT_TRUE(Dialogue.DeclaresNativeFunction("IsConditionMet_Implementation"));
		EXPECT_TRUE(Dialogue.DeclaresNativeFunction("FindNodeById"));
		EXPECT_TRUE(Dialogue.DeclaresNativeFunction("Inline"));
		// A constructor does not count as a member function. IsConditionMet is a reflected
		// function, so it is listed in Functions and not among the native names.
		EXPECT_FALSE(Dialogue.DeclaresNativeFunction("UDialogue"));
		EXPECT_FALSE(Dialogue.DeclaresNativeFunction("IsConditionMet"));

		const FTypeRecord& Conditions = GetType(Header, "UDialogueConditions");
		EXPECT_EQ(Keys(Conditions.Specifiers.Items), (std::vector<std::string>{"Abstract", "EditInlineNew", "CollapseCategories"}));
		EXPECT_EQ(Keys(Conditions.Specifiers.Meta), (std::vector<std::string>{"ShortTooltip=x"}));
		// Keys match regardless of case, for specifiers and metadata alike: "abstract" finds
		// Abstract and "shorttooltip" finds ShortTooltip.
		EXPECT_TRUE(Conditions.HasSpecifier("abstract"));
		EXPECT_EQ(Conditions.GetMetaValue("shorttooltip"), "x");
		EXPECT_FALSE(Conditions.HasSpecifier("Blueprintable"));
	}

	TEST_F(DialogueFixture, ReadsPropertiesInDeclarationOrder)
	{
		struct FExpected
		{
			const char* Name;
			const char* Type;
			int Line; // of the UPROPERTY
			std::vector<std::string> Specifiers;
		};
		const FExpected Expected[] = {
		    {"DisplayIdleSplines", "bool", 21, {"EditAnywhere", "BlueprintReadOnly"}},
		    {"Data", "TArray<FDialogueNode>", 24, {"EditAnywhere", "BlueprintReadOnly"}},
		    {"PersistentGameInstance", "UGameInstance*", 27, {"Transient"}},
		};

		const FTypeRecord& Dialogue = GetType(Header, "UDialogue");
		// Checking the exact count first keeps the loop within bounds and also catches a surplus
		// property, which the loop alone would miss.
		ASSERT_EQ(Dialogue.Properties.size(), std::size(Expected));
		for (std::size_t Index = 0; Index < std::size(Expected); ++Index)
		{
			const FPropertyRecord& Property = Dialogue.Properties[Index];
			SCOPED_TRACE(Expected[Index].Name);
			EXPECT_EQ(Property.Name, Expected[Index].Name);
			// Types are compared in the spelling that ToString gives them, so the expected strings
			// must follow its spacing.
			EXPECT_EQ(Property.Type.ToString(), Expected[Index].Type);
			EXPECT_EQ(Property.Line, Expected[Index].Line);
			EXPECT_EQ(Property.File, "Fixtures/Dialogue.h");
			EXPECT_EQ(Keys(Property.Specifiers.Items), Expected[Index].Specifiers);
		}
	}

	TEST_F(DialogueFixture, ReadsFunctionSignatures)
	{
		struct FExpected
		{
			const char* Name;
			const char* Return;
			const char* Params;
			bool bStatic;
			bool bVirtual;
			int Line; // of the UFUNCTION
		};
		// Listed in declaration order, because the loop pairs entries with the parsed functions by
		// index. Params uses the form that DescribeParams builds.
		const FExpected Expected[] = {
		    {"AssignPersistentOuter", "void", "UGameInstance* inGameInstance", false, false, 30},
		    {"CallFunctionByName", "void", "UObject* Object, FString FunctionName", true, false, 33},
		    {"GetNextNodes", "TArray<FDialogueNode>", "FDialogueNode Node", false, false, 36},
		    {"IsConditionMet", "bool", "APlayerController* ConsideringPlayer, AActor* NPCActor", false, false, 39},
		    {"IsConditionMet_Internal", "bool", "APlayerController* ConsideringPlayer, AActor* NPCActor", false, true, 43},
		    {"ReplaceVarStrings", "FText", "const FText& InText", false, false, 46},
		    {"RunStringReplacer", "bool", "FString originalString, FString& resultString", false, false, 49},
		};

		const FTypeRecord& Dialogue = GetType(Header, "UDialogue");
		// As with the properties, the count guards the indexing below and catches functions that
		// are not in the table.
		ASSERT_EQ(Dialogue.Functions.size(), std::size(Expected));
		for (std::size_t Index = 0; Index < std::size(Expected); ++Index)
		{
			const FFunctionRecord& Function = Dialogue.Functions[Index];
			SCOPED_TRACE(Expected[Index].Name);
			EXPECT_EQ(Function.Name, Expected[Index].Name);
			EXPECT_EQ(Function.ReturnType.ToString(), Expected[Index].Return);
			EXPECT_EQ(DescribeParams(Function), Expected[Index].Params);
			EXPECT_EQ(Function.bStatic, Expected[Index].bStatic);
			EXPECT_EQ(Function.bVirtual, Expected[Index].bVirtual);
			EXPECT_EQ(Function.Line, Expected[Index].Line);
		}

		const FFunctionRecord* Replacer = Dialogue.FindFunction("RunStringReplacer");
		// The parameter checks below dereference Replacer, so a failed lookup has to end the test.
		ASSERT_NE(Replacer, nullptr);
		// Only a non-const reference is an output: "FString& resultString" counts, while "FString
		// originalString" and "const FText& InText" do not.
		EXPECT_FALSE(Replacer->Params[0].IsOutParam());
		EXPECT_TRUE(Replacer->Params[1].IsOutParam());
		EXPECT_FALSE(Dialogue.FindFunction("ReplaceVarStrings")->Params[0].IsOutParam());
		EXPECT_TRUE(Dialogue.FindFunction("IsConditionMet")->IsEvent());
		EXPECT_FALSE(Dialogue.FindFunction("GetNextNodes")->IsEvent());
		// UDialogue has a function of the same name; the lookup belongs to one type, so this is
		// the one declared in UDialogueConditions.
		EXPECT_TRUE(GetType(Header, "UDialogueConditions").FindFunction("IsConditionMet")->bConst);
	}

	TEST(StructFixture, ReadsStructPropertiesAndMetadata)
	{
		const FHeaderRecord Header = ParseClean(ReadFixture("DialogueNode.h"), "DialogueNode.h");
		const FTypeRecord& Node = GetType(Header, "FDialogueNode");
		EXPECT_TRUE(Node.IsStruct());
		EXPECT_EQ(Node.Name, "DialogueNode");
		// A struct without a base has an empty super name, not some default.
		EXPECT_EQ(Node.SuperName, "");
		EXPECT_TRUE(Node.HasSpecifier("BlueprintType"));
		EXPECT_TRUE(Node.bHasDefaultConstructor);

		std::vector<std::string> Properties;
		for (const FPropertyRecord& Property : Node.Properties)
		{
			Properties.push_back(Property.Type.ToString() + " " + Property.Name);
		}
		EXPECT_EQ(Properties, (std::vector<std::string>{"int32 id", "FText Text", "TArray<UDialogueEvents*> Events", "TArray<int32> Links"}));

		EXPECT_EQ(Node.FindProperty("Text")->GetSpecifierValue("Category"), "Dialogue|Node");
		const FPropertyRecord* Links = Node.FindProperty("Links");
		EXPECT_EQ(Links->GetMetaValue("ClampMin"), "-1");
		// The value is the string's content: the quotes around it are gone, while those inside it
		// remain.
		EXPECT_EQ(Links->GetMetaValue("ToolTip"), "Where \"next\" goes");
		EXPECT_FALSE(Links->GetMetaValue("DisplayName").has_value());
	}

	TEST(InterfaceFixture, AttachesNativeClassToItsInterface)
	{
		const FHeaderRecord Header = ParseClean(ReadFixture("UserWidget.h"), "UserWidget.h");
		ASSERT_EQ(Header.Types.size(), 2u);

		const FTypeRecord& Interface = GetType(Header, "UNamedSlotInterface");
		EXPECT_TRUE(Interface.IsInterface());
		EXPECT_EQ(Interface.Name, "NamedSlotInterface");
		EXPECT_EQ(Interface.SuperName, "UInterface");
		// The record keeps two generated body lines, 12 for the U class and 17 for the native
		// class that starts at 15, because each has its own macro.
		EXPECT_EQ(Interface.GeneratedBodyLine, 12);
		EXPECT_EQ(Interface.NativeInterfaceName, "INamedSlotInterface");
		EXPECT_EQ(Interface.NativeInterfaceLine, 15);
		EXPECT_EQ(Interface.NativeGeneratedBodyLine, 17);
		// The two members are recorded differently: GetSlotNames is merely named as a native
		// function, while HasSlot is reflected and gets a full record in Functions.
		EXPECT_TRUE(Interface.DeclaresNativeFunction("GetSlotNames"));
		ASSERT_EQ(Interface.Functions.size(), 1u);
		const FFunctionRecord& HasSlot = Interface.Functions[0];
		EXPECT_EQ(HasSlot.Name, "HasSlot");
		EXPECT_TRUE(HasSlot.bVirtual && HasSlot.bConst && HasSlot.bPureVirtual);

		const FTypeRecord& Widget = GetType(Header, "UUserWidget");
		EXPECT_EQ(Widget.SuperName, "UObject");
		EXPECT_EQ(Widget.InterfaceNames, (std::vector<std::string>{"INamedSlotInterface"}));
		EXPECT_EQ(Widget.ApiMacro, "UMG_API");
		EXPECT_TRUE(Widget.bHasDefaultConstructor);
		EXPECT_FALSE(Widget.bHasObjectInitializerConstructor);
		EXPECT_EQ(Widget.FindProperty("Player")->GetMetaValue("ExposeOnSpawn"), "true");
		EXPECT_EQ(Widget.FindFunction("GetOwningPlayer")->ReturnType.ToString(), "APlayerController*");
		EXPECT_EQ(Widget.FindProperty("NextWidget")->Type.ToString(), "TSubclassOf<UUserWidget>");
	}

	TEST(ParserQuirks, IgnoresMacrosInCommentsAndPreprocessorLines)
	{
		// The line comment, the block comment and the continued #define each contain a reflection
		// macro. If one of them were taken for real code, the counts below would no longer be 1.
		const FHeaderRecord Header = ParseClean(
		    "#pragma once\n"
		    "// UCLASS() class UInComment {};\n"
		    "/* UPROPERTY()\n"
		    "   int Broken; */\n"
		    "#define DECLARE_THING(Name) \\\n"
		    "	UCLASS() class Name {};\n"
		    "#include \"T.generated.h\" // trailing comment\n"
		    "UCLASS()\n"
		    "class UReal : public UObject\n"
		    "{\n"
		    "	GENERATED_BODY()\n"
		    "#if WITH_EDITOR\n"
		    "	UPROPERTY()\n"
		    "	int32 EditorOnly;\n"
		    "#endif\n"
		    "};\n");
		ASSERT_EQ(Header.Types.size(), 1u);
		EXPECT_EQ(Header.Types[0].CppName, "UReal");
		EXPECT_EQ(Header.Types[0].Line, 8);
		ASSERT_EQ(Header.Includes.size(), 1u);
		EXPECT_EQ(Header.Includes[0].Path, "T.generated.h");
		ASSERT_EQ(Header.Types[0].Properties.size(), 1u);
		EXPECT_EQ(Header.Types[0].Properties[0].Line, 13);
	}

	TEST(ParserQuirks, SkipsNativeCodeAroundReflectedTypes)
	{
		// The native code is full of brackets that mislead a simple matcher: "<" and ">" as
		// comparisons, a "<<" shift, and braces in initialisers, a lambda and nested bodies.
		// Losing count in any of them would hide UAfter or its Weight.
		const FHeaderRecord Header = ParseClean(
		    "#include \"T.generated.h\"\n"
		    "namespace Detail { template <typename T> struct TBox { T Value{}; bool operator<(const TBox& O) const { return Value < O.Value; } }; }\n"
		    "enum class EMode : uint8 { A, B = (1 << 2) };\n"
		    "inline TMap<int32, TArray<FString>> MakeTable() { auto F = [](int X) { return X > 1; }; return {}; }\n"
		    "struct FPlain { int Values[3] = {1, 2, 3}; };\n"
		    "UCLASS()\n"
		    "class UAfter : public UObject\n"
		    "{\n"
		    "	GENERATED_BODY()\n"
		    "	friend class FFriend;\n"
		    "	using Super2 = UObject;\n"
		    "	struct FInner { void Run() { if (true) { } } };\n"
		    "	static constexpr int Limit = (3 > 2) ? 3 : 2;\n"
		    "	bool operator==(const UAfter& Other) const;\n"
		    "	void First() { if (true) { } } void Second();\n"
		    "	UPROPERTY()\n"
		    "	float Weight;\n"
		    "};\n");
		const FTypeRecord& After = GetType(Header, "UAfter");
		ASSERT_EQ(After.Properties.size(), 1u);
		EXPECT_EQ(After.Properties[0].Name, "Weight");
		EXPECT_EQ(After.Properties[0].Line, 16);
		// Operators, nested types and initialisers are not member functions; a body ends its declaration.
		EXPECT_EQ(After.NativeFunctionNames, (std::vector<std::string>{"First", "Second"}));
	}

	TEST(ParserQuirks, SkipsInitialisersAndInlineBodiesOfReflectedMembers)
	{
		// Commas, brackets and angle signs inside initialisers and default arguments must not end
		// a declaration early or split it. In "1 < 2 ? 1.0f : 2.0f" the "<" is a comparison and
		// opens no template list.
		const FHeaderRecord Header = ParseClean(
		    "#include \"T.generated.h\"\n"
		    "USTRUCT()\n"
		    "struct FPoint\n"
		    "{\n"
		    "	GENERATED_BODY()\n"
		    "	UPROPERTY() FVector2D Origin = FVector2D(1.f, 2.f);\n"
		    "	UPROPERTY() TArray<FName> Tags{TEXT(\"a\"), TEXT(\"b\")};\n"
		    "	UPROPERTY() float Scale = 1 < 2 ? 1.0f : 2.0f;\n"
		    "	UPROPERTY() uint8 Flags;\n"
		    "};\n"
		    "UCLASS()\n"
		    "class UUser : public UObject\n"
		    "{\n"
		    "	GENERATED_BODY()\n"
		    "	UFUNCTION() int32 Pick(int32 Count = 3, FString Label = TEXT(\"a, b\")) const { return Count > 1 ? 2 : 3; }\n"
		    "	UFUNCTION() void After();\n"
		    "};\n");
		std::vector<std::string> Names;
		for (const FPropertyRecord& Property : GetType(Header, "FPoint").Properties)
		{
			Names.push_back(Property.Name);
		}
		// Each property follows one with a different kind of initialiser, so a complete list shows
		// that reading resumed at the right place each time. Flags does so after the comparison in
		// Scale.
		EXPECT_EQ(Names, (std::vector<std::string>{"Origin", "Tags", "Scale", "Flags"}));

		const FTypeRecord& User = GetType(Header, "UUser");
		ASSERT_EQ(User.Functions.size(), 2u);
		const FFunctionRecord& Pick = User.Functions[0];
		EXPECT_TRUE(Pick.bConst);
		// Two parameters, not three: the comma in TEXT("a, b") is part of a string.
		ASSERT_EQ(Pick.Params.size(), 2u);
		// Default values are kept as source text, so the number is the string "3" and the macro
		// call stays unexpanded.
		EXPECT_EQ(Pick.Params[0].DefaultValue, "3");
		EXPECT_EQ(Pick.Params[1].DefaultValue, "TEXT(\"a, b\")");
		// After comes behind Pick's inline body, so finding it shows that the whole body was
		// skipped, with the comparison and the semicolon inside it.
		EXPECT_EQ(User.Functions[1].Name, "After");
	}

	TEST(ParserQuirks, ReadsKeyValueSpecifiersInOrder)
	{
		const FHeaderRecord Header = ParseClean(
		    "#include \"T.generated.h\"\n"
		    "UCLASS(Within=Engine, Transient, Config=Engine, NotBlueprintable, meta=(DisplayName=\"An actor\", Hidden))\n"
		    "class ENGINE_API AThing : public UObject, public IFirst, public FTickable, public ISecond\n"
		    "{\n"
		    "	GENERATED_BODY()\n"
		    "public:\n"
		    "	AThing();\n"
		    "	explicit AThing(const FObjectInitializer& Initializer = FObjectInitializer::Get());\n"
		    "	UFUNCTION(BlueprintCallable, Category = Actor) void Tick();\n"
		    "};\n");
		const FTypeRecord& Thing = GetType(Header, "AThing");
		EXPECT_EQ(Thing.Name, "Thing");
		// Items keeps the specifiers in source order, while the meta=(...) group goes to its own
		// list and leaves no entry here.
		EXPECT_EQ(Keys(Thing.Specifiers.Items), (std::vector<std::string>{"Within=Engine", "Transient", "Config=Engine", "NotBlueprintable"}));
		// The quoted value loses its quotes, and Hidden, which has no value, appears as a bare
		// key.
		EXPECT_EQ(Keys(Thing.Specifiers.Meta), (std::vector<std::string>{"DisplayName=An actor", "Hidden"}));
		EXPECT_EQ(Thing.GetSpecifierValue("config"), "Engine");
		// A specifier without a value yields an empty string and an absent one yields no value at
		// all, so callers can tell the two apart.
		EXPECT_EQ(Thing.GetSpecifierValue("Transient"), "");
		EXPECT_FALSE(Thing.GetSpecifierValue("Abstract").has_value());
		EXPECT_TRUE(Thing.HasMeta("hidden"));
		EXPECT_EQ(Thing.InterfaceNames, (std::vector<std::string>{"IFirst", "ISecond"}));
		// Both flags are set, because the class declares both constructors; one does not exclude
		// the other.
		EXPECT_TRUE(Thing.bHasDefaultConstructor);
		EXPECT_TRUE(Thing.bHasObjectInitializerConstructor);
		// Category is written without quotes here and still gives its text.
		EXPECT_EQ(Thing.FindFunction("Tick")->GetSpecifierValue("Category"), "Actor");
	}

	TEST(ParserQuirks, AcceptsStructBaseAndHeadersWithoutReflection)
	{
		// The base is written without an access keyword, as a struct allows, and the whole
		// declaration sits on one line.
		const FHeaderRecord Derived = ParseClean(
		    "#include \"T.generated.h\"\n"
		    "USTRUCT() struct FChild : FParent { GENERATED_BODY() };\n");
		EXPECT_EQ(GetType(Derived, "FChild").SuperName, "FParent");

		// Only a header that declares reflected types needs its generated include.
		const FHeaderRecord Plain = ParseClean("#pragma once\nclass UForward;\nstruct FHelper { int32 X; };\n");
		EXPECT_FALSE(Plain.HasReflectedTypes());
	}

	TEST(ParserQuirks, RecordsTheAccessOfEveryReflectedMember)
	{
		// The members are placed around the labels and GENERATED_BODY() so that each gets its
		// access from a different source. Open takes it from "public:", BeforeBody from the class
		// default, and AfterBody from the generated body, which overrides the earlier "public:".
		// Shown follows a generated body as well, but in a struct, and stays public.
		const FHeaderRecord Header = ParseClean(
		    "#include \"T.generated.h\"\n"
		    "USTRUCT() struct FOpen { UPROPERTY() int32 First; GENERATED_BODY() UPROPERTY() int32 Shown; private: UPROPERTY() int32 Kept; };\n"
		    "UCLASS() class UClosed : public UObject\n"
		    "{\n"
		    "	UPROPERTY() int32 BeforeBody;\n"
		    "public:\n"
		    "	UPROPERTY() int32 Open;\n"
		    "	GENERATED_BODY()\n"
		    "	UPROPERTY() int32 AfterBody;\n"
		    "protected:\n"
		    "	UFUNCTION() void Step() override;\n"
		    "private:\n"
		    "	UFUNCTION() void Hide();\n"
		    "public:\n"
		    "	UFUNCTION() void Run();\n"
		    "};\n");
		using EAccess = EAccessSpecifier;
		// A class starts private and its generated body ends in "private:"; a struct is public throughout.
		struct FExpected
		{
			const char* Type;
			const char* Property;
			EAccess Access;
		};
		const FExpected Expected[] = {
		    {"FOpen", "First", EAccess::Public},        {"FOpen", "Shown", EAccess::Public},   {"FOpen", "Kept", EAccess::Private},
		    {"UClosed", "BeforeBody", EAccess::Private}, {"UClosed", "Open", EAccess::Public}, {"UClosed", "AfterBody", EAccess::Private},
		};
		for (const FExpected& Entry : Expected)
		{
			SCOPED_TRACE(Entry.Property);
			const FPropertyRecord* Property = GetType(Header, Entry.Type).FindProperty(Entry.Property);
			// A misspelt or lost property ends the test here, before Access is read through the
			// pointer.
			ASSERT_NE(Property, nullptr);
			EXPECT_EQ(Property->Access, Entry.Access);
		}
		const FTypeRecord& Closed = GetType(Header, "UClosed");
		// A label holds until the next one, for functions as for properties: Step follows
		// "protected:", Hide "private:" and Run the second "public:".
		EXPECT_EQ(Closed.FindFunction("Step")->Access, EAccess::Protected);
		EXPECT_EQ(Closed.FindFunction("Hide")->Access, EAccess::Private);
		EXPECT_EQ(Closed.FindFunction("Run")->Access, EAccess::Public);
		// An override is virtual whether or not it says so.
		EXPECT_TRUE(Closed.FindFunction("Step")->bVirtual);
		// The counterpart to Step: Hide has neither virtual nor override, so the flag stays unset.
		EXPECT_FALSE(Closed.FindFunction("Hide")->bVirtual);
	}
} // namespace HeaderTool::Test
