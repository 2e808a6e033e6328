/*
 * Checks how specifiers, types and declarations in a header become flags in the generated code.
 * Most tests wrap a small declaration in a class UHolder with Holder, run it through EmitClean,
 * cut one record out of the resulting text and compare its flag expression with the expected one.
 * The comparison is between strings, so the order and spacing of the flags count as well as the
 * set. The parameter and return value tests also look at the native entry functions that read
 * arguments and store results, and the last test follows one flag through nested structs.
 */
#include "EmitterTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace HeaderTool::Test
{
	namespace
	{
		// A class UHolder whose public section holds Members.
		std::string Holder(const std::string& Members, const std::string& Specifiers = "", const std::string& Api = "")
		{
			// Members comes after "public:", so a row can begin with "protected:" or "private:" to
			// change the access of what follows. The space after Api is added only when there is
			// an Api, which gives "class DEMO_API UHolder" or "class UHolder".
			return "UCLASS(" + Specifiers + ")\nclass " + (Api.empty() ? "" : Api + " ") + "UHolder : public UObject\n{\n\tGENERATED_BODY()\npublic:\n" + Members + "\n};\n";
		}

		std::string FunctionFlags(const std::string& Cpp, const std::string& Function)
		{
			// Cuts in two steps: first the body that constructs the one function asked for, then
			// the flags within it. A search of the whole text for "EFunctionFlags(" could hit the
			// record of another function.
			const std::string Construct = Between(Cpp, "UFunction* Z_Construct_UFunction_UHolder_" + Function + "()", "return ReturnFunction;");
			return Between(Construct, "EFunctionFlags(", ") };");
		}
	} // namespace

	// Flags come from three sources: the specifiers, the type and the access section. An int32,
	// for example, adds ZeroConstructor, IsPlainOldData and NoDestructor, an FString only
	// ZeroConstructor and an FText none of them. VisibleDefaultsOnly combines Edit,
	// DisableEditOnInstance and EditConst. The order in the output does not follow the header:
	// "SaveGame, Config" is expected as Config before SaveGame.
	TEST(EmitterFlags, PropertySpecifiersAndTypes)
	{
		struct FCase
		{
			const char* Member;
			const char* Flags;
			// Null means the element is not checked, so rows without an array can leave it out. An
			// element with no flags at all must therefore be written as "CPF_None", as for
			// TArray<FText>.
			const char* ElementFlags = nullptr; // arrays only
		};
		const FCase Cases[] = {
		    {"UPROPERTY(EditAnywhere) int32 Value;", "CPF_Edit | CPF_ZeroConstructor | CPF_IsPlainOldData | CPF_NoDestructor | CPF_NativeAccessSpecifierPublic"},
		    {"UPROPERTY(EditDefaultsOnly) FString Value;", "CPF_Edit | CPF_ZeroConstructor | CPF_DisableEditOnInstance | CPF_NativeAccessSpecifierPublic"},
		    {"UPROPERTY(EditInstanceOnly) FText Value;", "CPF_Edit | CPF_DisableEditOnTemplate | CPF_NativeAccessSpecifierPublic"},
		    {"UPROPERTY(VisibleAnywhere) float Value;", "CPF_Edit | CPF_ZeroConstructor | CPF_EditConst | CPF_IsPlainOldData | CPF_NoDestructor | CPF_NativeAccessSpecifierPublic"},
		    {"UPROPERTY(VisibleDefaultsOnly) FName Value;",
		     "CPF_Edit | CPF_ZeroConstructor | CPF_DisableEditOnInstance | CPF_EditConst | CPF_IsPlainOldData | CPF_NoDestructor | CPF_NativeAccessSpecifierPublic"},
		    {"UPROPERTY(VisibleInstanceOnly) bool Value;",
		     "CPF_Edit | CPF_ZeroConstructor | CPF_DisableEditOnTemplate | CPF_EditConst | CPF_IsPlainOldData | CPF_NoDestructor | CPF_NativeAccessSpecifierPublic"},
		    {"UPROPERTY(BlueprintReadWrite) uint8 Value;", "CPF_BlueprintVisible | CPF_ZeroConstructor | CPF_IsPlainOldData | CPF_NoDestructor | CPF_NativeAccessSpecifierPublic"},
		    {"UPROPERTY(BlueprintReadOnly) FVector2D Value;", "CPF_BlueprintVisible | CPF_BlueprintReadOnly | CPF_NativeAccessSpecifierPublic"},
		    {"UPROPERTY(Transient) UObject* Value;", "CPF_ZeroConstructor | CPF_Transient | CPF_IsPlainOldData | CPF_NoDestructor | CPF_NativeAccessSpecifierPublic"},
		    {"UPROPERTY(ExposeOnSpawn) UObject* Value;", "CPF_ZeroConstructor | CPF_IsPlainOldData | CPF_NoDestructor | CPF_ExposeOnSpawn | CPF_NativeAccessSpecifierPublic"},
		    {"UPROPERTY(meta = (ExposeOnSpawn = true)) int32 Value;", "CPF_ZeroConstructor | CPF_IsPlainOldData | CPF_NoDestructor | CPF_ExposeOnSpawn | CPF_NativeAccessSpecifierPublic"},
		    {"UPROPERTY(SaveGame, Config) int32 Value;", "CPF_ZeroConstructor | CPF_Config | CPF_SaveGame | CPF_IsPlainOldData | CPF_NoDestructor | CPF_NativeAccessSpecifierPublic"},
		    {"UPROPERTY(Instanced) UObject* Value;",
		     "CPF_ExportObject | CPF_ZeroConstructor | CPF_InstancedReference | CPF_IsPlainOldData | CPF_NoDestructor | CPF_PersistentInstance | CPF_NativeAccessSpecifierPublic"},
		    {"UPROPERTY(EditDefaultsOnly, Instanced) TArray<UObject*> Value;",
		     "CPF_Edit | CPF_ExportObject | CPF_ZeroConstructor | CPF_DisableEditOnInstance | CPF_ContainsInstancedReference | CPF_NativeAccessSpecifierPublic",
		     "CPF_ExportObject | CPF_ZeroConstructor | CPF_InstancedReference | CPF_IsPlainOldData | CPF_NoDestructor | CPF_PersistentInstance"},
		    {"UPROPERTY() TArray<FName> Value;", "CPF_ZeroConstructor | CPF_NativeAccessSpecifierPublic", "CPF_ZeroConstructor | CPF_IsPlainOldData | CPF_NoDestructor"},
		    {"UPROPERTY() TArray<FText> Value;", "CPF_ZeroConstructor | CPF_NativeAccessSpecifierPublic", "CPF_None"},
		    {"protected:\nUPROPERTY() FText Value;", "CPF_NativeAccessSpecifierProtected"},
		    {"private:\nUPROPERTY() FText Value;", "CPF_NativeAccessSpecifierPrivate"},
		};
		for (const FCase& Case : Cases)
		{
			SCOPED_TRACE(Case.Member);
			const FEmitted Emitted = EmitClean(Holder(Case.Member));
			EXPECT_EQ(RecordFlags(Emitted.Cpp(), "NewProp_Value"), Case.Flags);
			// An array has a second record for its element, with flags of its own and without an
			// access flag. For an Instanced array the array record says
			// ContainsInstancedReference, while InstancedReference and PersistentInstance belong
			// to the element.
			if (Case.ElementFlags)
			{
				EXPECT_EQ(RecordFlags(Emitted.Cpp(), "NewProp_Value_Inner"), Case.ElementFlags);
			}
		}
	}

	// A value parameter gets only CPF_Parm, whatever its type. A plain reference adds OutParm, and
	// a const reference adds ConstParm, OutParm and ReferenceParm. The entry function must match:
	// a reference is read with a _REF macro into Z_Param_Out_P, a value into Z_Param_P.
	TEST(EmitterFlags, ParametersAndHowNativeEntriesReadThem)
	{
		struct FCase
		{
			const char* Param;
			const char* Flags;
			const char* Read;
		};
		const FCase Cases[] = {
		    {"int32 P", "CPF_Parm", "P_GET_PROPERTY(UIntProperty, Z_Param_P);"},
		    {"bool P", "CPF_Parm", "P_GET_UBOOL(Z_Param_P);"},
		    {"uint8 P", "CPF_Parm", "P_GET_PROPERTY(UByteProperty, Z_Param_P);"},
		    {"float P", "CPF_Parm", "P_GET_PROPERTY(UFloatProperty, Z_Param_P);"},
		    {"FName P", "CPF_Parm", "P_GET_PROPERTY(UNameProperty, Z_Param_P);"},
		    {"FString& P", "CPF_Parm | CPF_OutParm", "P_GET_PROPERTY_REF(UStrProperty, Z_Param_Out_P);"},
		    {"FText P", "CPF_Parm", "P_GET_PROPERTY(UTextProperty, Z_Param_P);"},
		    {"const FText& P", "CPF_ConstParm | CPF_Parm | CPF_OutParm | CPF_ReferenceParm", "P_GET_PROPERTY_REF(UTextProperty, Z_Param_Out_P);"},
		    {"UObject* P", "CPF_Parm", "P_GET_OBJECT(UObject, Z_Param_P);"},
		    {"UObject*& P", "CPF_Parm | CPF_OutParm", "P_GET_OBJECT_REF(UObject, Z_Param_Out_P);"},
		    {"FVector2D P", "CPF_Parm", "P_GET_STRUCT(FVector2D, Z_Param_P);"},
		    {"const FVector2D& P", "CPF_ConstParm | CPF_Parm | CPF_OutParm | CPF_ReferenceParm", "P_GET_STRUCT_REF(FVector2D, Z_Param_Out_P);"},
		    {"TArray<UObject*> P", "CPF_Parm", "P_GET_TARRAY(UObject*, Z_Param_P);"},
		    {"TArray<int32>& P", "CPF_Parm | CPF_OutParm", "P_GET_TARRAY_REF(int32, Z_Param_Out_P);"},
		};
		for (const FCase& Case : Cases)
		{
			SCOPED_TRACE(Case.Param);
			const FEmitted Emitted = EmitClean(Holder(std::string("UFUNCTION() void Take(") + Case.Param + ");"));
			const std::string& Cpp = Emitted.Cpp();
			EXPECT_EQ(RecordFlags(Cpp, "NewProp_P"), Case.Flags);
			// The cut ends at P_FINISH, so the read must come before it and inside the entry
			// function of Take.
			const std::string Thunk = Between(Cpp, "DEFINE_FUNCTION(UHolder::execTake)", "P_FINISH;");
			EXPECT_NE(Thunk.find(Case.Read), std::string::npos) << Thunk;
			// The name of the local follows from the macro, so the rows need no extra column:
			// "P_GET_OBJECT_REF(UObject, Z_Param_Out_P);" contains _REF and the call must be
			// Take(Z_Param_Out_P). The call is searched for in the whole text, as the cut above
			// stops at P_FINISH.
			const std::string Argument = std::string(Case.Read).find("_REF") != std::string::npos ? "Z_Param_Out_P" : "Z_Param_P";
			EXPECT_NE(Cpp.find("P_THIS->Take(" + Argument + ");"), std::string::npos);
		}
	}

	// The flags are the same for each type here; what varies is the cast of the result address. It
	// is a pointer to the return type, so UObject* needs UObject** and TArray<FString> needs
	// TArray<FString>*.
	TEST(EmitterFlags, ReturnValuesAndHowNativeEntriesStoreThem)
	{
		struct FCase
		{
			const char* Type;
			const char* Flags;
			const char* Store;
		};
		const FCase Cases[] = {
		    {"bool", "CPF_Parm | CPF_OutParm | CPF_ReturnParm", "*(bool*)Z_Param__Result = P_THIS->Give();"},
		    {"FText", "CPF_Parm | CPF_OutParm | CPF_ReturnParm", "*(FText*)Z_Param__Result = P_THIS->Give();"},
		    {"UObject*", "CPF_Parm | CPF_OutParm | CPF_ReturnParm", "*(UObject**)Z_Param__Result = P_THIS->Give();"},
		    {"TArray<FString>", "CPF_Parm | CPF_OutParm | CPF_ReturnParm", "*(TArray<FString>*)Z_Param__Result = P_THIS->Give();"},
		};
		for (const FCase& Case : Cases)
		{
			SCOPED_TRACE(Case.Type);
			const FEmitted Emitted = EmitClean(Holder(std::string("UFUNCTION() ") + Case.Type + " Give();"));
			// The record is called ReturnValue whatever the function is named, the same name that
			// a parameter of a function with a result may not have.
			EXPECT_EQ(RecordFlags(Emitted.Cpp(), "NewProp_ReturnValue"), Case.Flags);
			EXPECT_NE(Emitted.Cpp().find(Case.Store), std::string::npos);
		}
	}

	// Final is expected only for functions that are neither virtual, nor an override, nor a
	// Blueprint event. BlueprintImplementableEvent is the one case without Native. BlueprintPure
	// brings BlueprintCallable with it. HasOutParms is set by reference parameters, even const
	// ones, but not by a result: "bool F(int32 X)" lacks it although its return property carries
	// CPF_OutParm.
	TEST(EmitterFlags, FunctionSpecifiersAndDeclarations)
	{
		struct FCase
		{
			const char* Declaration; // of a function F
			const char* Flags;
		};
		const FCase Cases[] = {
		    {"UFUNCTION(BlueprintCallable) void F();", "FUNC_Final | FUNC_Native | FUNC_Public | FUNC_BlueprintCallable"},
		    {"UFUNCTION(BlueprintPure) int32 F() const;", "FUNC_Final | FUNC_Native | FUNC_Public | FUNC_BlueprintCallable | FUNC_BlueprintPure | FUNC_Const"},
		    {"UFUNCTION(BlueprintNativeEvent) void F();\nvirtual void F_Implementation();", "FUNC_Native | FUNC_Event | FUNC_Public | FUNC_BlueprintEvent"},
		    {"UFUNCTION(BlueprintImplementableEvent, BlueprintCallable) void F(const FText& T);",
		     "FUNC_Event | FUNC_Public | FUNC_HasOutParms | FUNC_BlueprintCallable | FUNC_BlueprintEvent"},
		    {"UFUNCTION() virtual void F();", "FUNC_Native | FUNC_Public"},
		    {"UFUNCTION() void F() override;", "FUNC_Native | FUNC_Public"},
		    {"UFUNCTION(Exec) static void F(FString& S);", "FUNC_Final | FUNC_Exec | FUNC_Native | FUNC_Static | FUNC_Public | FUNC_HasOutParms"},
		    {"UFUNCTION() bool F(int32 X);", "FUNC_Final | FUNC_Native | FUNC_Public"},
		    {"protected:\nUFUNCTION() void F();", "FUNC_Final | FUNC_Native | FUNC_Protected"},
		    {"private:\nUFUNCTION() void F();", "FUNC_Final | FUNC_Native | FUNC_Private"},
		};
		for (const FCase& Case : Cases)
		{
			SCOPED_TRACE(Case.Declaration);
			// EmitClean gets a complete class each time, so the BlueprintNativeEvent row has to
			// declare F_Implementation too; without it the emitter reports an error.
			EXPECT_EQ(FunctionFlags(EmitClean(Holder(Case.Declaration)).Cpp(), "F"), Case.Flags);
		}
	}

	// The same specifiers appear in two places with different results. The constructed class
	// carries the full set and always Native, while in these rows DECLARE_CLASS repeats only
	// Abstract: Transient and Config leave it at CLASS_None. Blueprintable and NotEditInlineNew
	// add no flag in either place.
	TEST(EmitterFlags, ClassSpecifiers)
	{
		struct FCase
		{
			const char* Specifiers;
			const char* Api;
			const char* ClassFlags;  // as constructed
			const char* StaticFlags; // in DECLARE_CLASS
			// Written as it stands in the generated C++, so a name includes its quotes and a class
			// without Config has the word nullptr.
			const char* ConfigName;
		};
		const FCase Cases[] = {
		    {"", "", "CLASS_Native", "CLASS_None", "nullptr"},
		    {"Abstract, EditInlineNew, CollapseCategories", "DEMO_API", "CLASS_Abstract | CLASS_Native | CLASS_EditInlineNew | CLASS_CollapseCategories | CLASS_RequiredAPI", "CLASS_Abstract",
		     "nullptr"},
		    {"MinimalAPI, DefaultToInstanced, Transient", "", "CLASS_Transient | CLASS_Native | CLASS_MinimalAPI | CLASS_DefaultToInstanced", "CLASS_None", "nullptr"},
		    {"Deprecated, HideDropdown, NotEditInlineNew, Blueprintable", "", "CLASS_Native | CLASS_Deprecated | CLASS_HideDropDown", "CLASS_None", "nullptr"},
		    {"Config=Game", "", "CLASS_Config | CLASS_Native", "CLASS_None", "\"Game\""},
		};
		for (const FCase& Case : Cases)
		{
			SCOPED_TRACE(Case.Specifiers);
			const FEmitted Emitted = EmitClean(Holder("", Case.Specifiers, Case.Api));
			const std::string Params = LineWith(Emitted.Cpp(), "FClassParams ClassParams");
			EXPECT_EQ(Between(Params, "EClassFlags(", ") };"), Case.ClassFlags);
			EXPECT_EQ(Between(Params, "&UHolder::StaticClass, ", ", &StaticCppClassTypeInfo"), Case.ConfigName);
			// Api is the last macro argument. When it is empty the expected text ends in ", )", an
			// empty argument, so the comma stays.
			EXPECT_NE(Emitted.Get("T.generated.h").find("DECLARE_CLASS(UHolder, UObject, " + std::string(Case.StaticFlags) + ", CASTCLASS_None, TEXT(\"/Script/Demo\"), " + Case.Api + ")"),
			          std::string::npos);
		}
	}

	// The flag must travel upwards through any nesting. FPart holds an instanced object directly,
	// FPartList only through an array of FPart, and UHolder only through FPartList, yet each level
	// is marked. FPlain holds an ordinary object pointer and must stay unmarked, as must the
	// property that uses it.
	TEST(EmitterFlags, InstancedObjectsInStructsMarkEveryPropertyThatHoldsThem)
	{
		const FEmitted Emitted = EmitClean(
		    "USTRUCT() struct FPart { GENERATED_BODY() UPROPERTY(Instanced) UObject* Object; };\n"
		    "USTRUCT() struct FPartList { GENERATED_BODY() UPROPERTY() TArray<FPart> Parts; };\n"
		    "USTRUCT() struct FPlain { GENERATED_BODY() UPROPERTY() UObject* Object; };\n"
		    "UCLASS() class UHolder : public UObject\n"
		    "{\n"
		    "	GENERATED_BODY()\n"
		    "public:\n"
		    "	UPROPERTY() FPartList Lists;\n"
		    "	UPROPERTY() TArray<FPart> Parts;\n"
		    "	UPROPERTY() FPlain Plain;\n"
		    "	UPROPERTY() FVector2D Elsewhere;\n"
		    "};\n");
		const std::string& Cpp = Emitted.Cpp();
		// Records name a struct without its F but use the full name in sizeof. The quote that
		// closes the name keeps "Part" from also matching the line of "PartList".
		auto StructFlags = [&](const std::string& Struct)
		{ return Between(LineWith(Cpp, "\"" + Struct + "\", sizeof(F" + Struct + ")"), "EStructFlags(", ") };"); };
		EXPECT_EQ(StructFlags("Part"), "STRUCT_Native | STRUCT_HasInstancedReference");
		EXPECT_EQ(StructFlags("PartList"), "STRUCT_Native | STRUCT_HasInstancedReference");
		EXPECT_EQ(StructFlags("Plain"), "STRUCT_Native");

		// Narrows the text to the class, because FPartList has a property Parts as well and its
		// record has the same name, NewProp_Parts.
		const std::string Holder = Between(Cpp, "struct Z_Construct_UClass_UHolder_Statics", "ConstructUClass");
		EXPECT_EQ(RecordFlags(Holder, "NewProp_Lists"), "CPF_ContainsInstancedReference | CPF_NativeAccessSpecifierPublic");
		// The array keeps its own ZeroConstructor and gains the contained reference, while its
		// element has only the latter and no access flag.
		EXPECT_EQ(RecordFlags(Holder, "NewProp_Parts"), "CPF_ZeroConstructor | CPF_ContainsInstancedReference | CPF_NativeAccessSpecifierPublic");
		EXPECT_EQ(RecordFlags(Holder, "NewProp_Parts_Inner"), "CPF_ContainsInstancedReference");
		EXPECT_EQ(RecordFlags(Holder, "NewProp_Plain"), "CPF_NativeAccessSpecifierPublic");
		// Another module's struct: the object system completes its flags when it links the class.
		EXPECT_EQ(RecordFlags(Holder, "NewProp_Elsewhere"), "CPF_NativeAccessSpecifierPublic");
	}
} // namespace HeaderTool::Test
