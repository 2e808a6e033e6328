/*
 * Compares what the plugin's types register with the object system against written-out
 * expectations: package, names, class flags, native function tables, functions, parameters,
 * properties and the order of queueing. Most tests walk a table of cases and look each item up by
 * name through reflection, with a trace that names the failing row. Class, function and parameter
 * flags are compared whole, so one added or missing specifier fails a row, while member properties
 * are checked against required and forbidden masks. A change to a declaration in the plugin
 * therefore usually needs a matching change here.
 */
#include "AndCondition.h"
#include "Dialogue.h"
#include "DialogueConditions.h"
#include "DialogueEvents.h"
#include "DialogueNode.h"
#include "DialogueTestContent.h"
#include "DialogueUserWidget.h"
#include "OrCondition.h"
#include "UObject/ContentClass.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"

#include <gtest/gtest.h>

namespace
{
	UPackage* GetPluginPackage()
	{
		return FindPackage(nullptr, TEXT("/Script/DialoguePlugin"));
	}

	// Keeps the order of the table, so comparing the result with a list checks the sorting as well
	// as the names.
	TArray<FString> NativeTableNames(const UClass* Class)
	{
		TArray<FString> Names;
		for (const FNativeFunctionLookup& Entry : Class->NativeFunctionLookupTable)
		{
			Names.Add(Entry.Name.ToString());
		}
		return Names;
	}

	// Expected is the complete flag value, not a minimum. NativeTable is empty for a class that
	// adds no native functions of its own, since inherited ones are not repeated in it.
	struct FClassCase
	{
		UClass* Class;
		const TCHAR* RegisteredName;
		UClass* Super;
		EClassFlags Expected;
		TArray<FString> NativeTable;
	};
}

TEST(DialogueRegistration, EveryTypeLivesInTheOneCompiledInPackage)
{
	UPackage* Package = GetPluginPackage();
	ASSERT_NE(Package, nullptr);
	// Compared for equality, so any further package flag fails the test too.
	EXPECT_EQ(Package->GetPackageFlags(), PKG_CompiledIn);
	const UObject* Types[] = {UDialogue::StaticClass(), UDialogueUserWidget::StaticClass(), UDialogueConditions::StaticClass(), UDialogueEvents::StaticClass(), UAndCondition::StaticClass(), UOrCondition::StaticClass(), FDialogueNode::StaticStruct()};
	for (const UObject* Type : Types)
	{
		EXPECT_EQ(Type->GetOuter(), Package) << TCHAR_TO_UTF8(*Type->GetName());
	}
}

TEST(DialogueRegistration, TypesAreFoundByTheirRegisteredNamesOnly)
{
	// Types are registered without their C++ prefix: the name is Dialogue, not UDialogue, and
	// DialogueNode, not FDialogueNode.
	EXPECT_EQ(FindObject<UClass>(GetPluginPackage(), TEXT("Dialogue")), UDialogue::StaticClass());
	EXPECT_EQ(FindObject<UClass>(GetPluginPackage(), TEXT("UDialogue")), nullptr);
	// With a null outer the package has to be part of the name, as the text before the dot.
	EXPECT_EQ(StaticFindObject(UClass::StaticClass(), nullptr, TEXT("/Script/DialoguePlugin.AndCondition")), UAndCondition::StaticClass());
	EXPECT_EQ(FindObject<UScriptStruct>(GetPluginPackage(), TEXT("DialogueNode")), FDialogueNode::StaticStruct());
	EXPECT_EQ(FindObject<UScriptStruct>(GetPluginPackage(), TEXT("FDialogueNode")), nullptr);
}

TEST(DialogueRegistration, ClassesCarryTheirDeclaredAndInheritedFlags)
{
	// The flags shared by every row; each row adds only what its own class declares, inherits or
	// gains from its members.
	const EClassFlags Native = CLASS_Native | CLASS_RequiredAPI | CLASS_Constructed;
	// The And and Or rows share their base's EditInlineNew and CollapseCategories but not
	// Abstract, which is not passed down, so they can be instantiated. Their HasInstancedReference
	// comes from their own condition lists. The widget's table has no ReplaceVarStrings, because
	// that event has no native body to register.
	const FClassCase Cases[] = {
		{UDialogue::StaticClass(), TEXT("Dialogue"), UDataAsset::StaticClass(), Native | CLASS_HasInstancedReference, {TEXT("AssignPersistentOuter"), TEXT("CallFunctionByName"), TEXT("CleanOuter"), TEXT("GetFirstNode"), TEXT("GetNextNodes")}},
		{UDialogueUserWidget::StaticClass(), TEXT("DialogueUserWidget"), UUserWidget::StaticClass(), Native | CLASS_EditInlineNew | CLASS_DefaultToInstanced | CLASS_HasInstancedReference, {TEXT("FindVarStrings"), TEXT("IsConditionsMetForNode"), TEXT("RunEventsForNode"), TEXT("RunStringReplacer")}},
		{UDialogueConditions::StaticClass(), TEXT("DialogueConditions"), UObject::StaticClass(), Native | CLASS_Abstract | CLASS_EditInlineNew | CLASS_CollapseCategories, {TEXT("IsConditionMet"), TEXT("IsConditionMet_Internal")}},
		{UDialogueEvents::StaticClass(), TEXT("DialogueEvents"), UObject::StaticClass(), Native | CLASS_Abstract | CLASS_EditInlineNew | CLASS_CollapseCategories, {TEXT("RecieveEventTriggered")}},
		{UAndCondition::StaticClass(), TEXT("AndCondition"), UDialogueConditions::StaticClass(), Native | CLASS_EditInlineNew | CLASS_CollapseCategories | CLASS_HasInstancedReference, {}},
		{UOrCondition::StaticClass(), TEXT("OrCondition"), UDialogueConditions::StaticClass(), Native | CLASS_EditInlineNew | CLASS_CollapseCategories | CLASS_HasInstancedReference, {}},
	};
	for (const FClassCase& Case : Cases)
	{
		SCOPED_TRACE(TCHAR_TO_UTF8(Case.RegisteredName));
		EXPECT_EQ(Case.Class->GetName(), FString(Case.RegisteredName));
		EXPECT_EQ(Case.Class->GetSuperClass(), Case.Super);
		// On failure both values are printed in hexadecimal, so the differing flag bits can be
		// read off.
		EXPECT_EQ(Case.Class->ClassFlags, Case.Expected) << std::hex << uint32(Case.Class->ClassFlags) << " vs " << uint32(Case.Expected);
		EXPECT_FALSE(Case.Class->HasAnyClassFlags(CLASS_AnyConfig | CLASS_Transient | CLASS_Deprecated | CLASS_Hidden | CLASS_Interface));
		EXPECT_EQ(Case.Class->ClassWithin, UObject::StaticClass());
		EXPECT_EQ(Case.Class->GetConfigName(), FName(TEXT("Engine")));
		EXPECT_EQ(NativeTableNames(Case.Class), Case.NativeTable) << "native table in ascending name order";
		// Passing false keeps the call from creating the object, which would hide that it had not
		// been made during registration.
		EXPECT_NE(Case.Class->GetDefaultObject(false), nullptr) << "made before any content loads";
		// The default object must be of the class itself; one taken over from the base class would
		// fail here.
		EXPECT_EQ(Case.Class, Case.Class->GetDefaultObject(false)->GetClass());
	}
	EXPECT_TRUE(UDialogueUserWidget::StaticClass()->ImplementsInterface(UNamedSlotInterface::StaticClass()));
}

TEST(DialogueRegistration, FunctionsAreBoundOnceToTheirEntries)
{
	// The super classes are left out, so the function has to be declared on this very class.
	UFunction* Replace = UDialogueUserWidget::StaticClass()->FindFunctionByName(TEXT("ReplaceVarStrings"), EIncludeSuperFlag::ExcludeSuper);
	ASSERT_NE(Replace, nullptr);
	EXPECT_FALSE(Replace->HasAnyFunctionFlags(FUNC_Native)) << "only content implements it";
	// ProcessInternal is the engine's entry for functions run by the script interpreter; a native
	// function points to its own entry instead, as GetFirstNode does below.
	EXPECT_EQ(Replace->Func, &UObject::ProcessInternal);

	UFunction* FirstNode = UDialogue::StaticClass()->FindFunctionByName(TEXT("GetFirstNode"));
	ASSERT_NE(FirstNode, nullptr);
	EXPECT_EQ(FirstNode->FunctionFlags, FUNC_Native | FUNC_Final | FUNC_Public | FUNC_BlueprintCallable);
	// Index 3 follows from the name order: AssignPersistentOuter 0, CallFunctionByName 1,
	// CleanOuter 2, GetFirstNode 3. Adding a native function that sorts before GetFirstNode shifts
	// it, and this number has to move along.
	EXPECT_EQ(FirstNode->Func, UDialogue::StaticClass()->NativeFunctionLookupTable[3].Pointer);

	// Calling the content-only event on a widget whose class does not implement it runs no native code.
	UDialogueUserWidget* Widget = NewObject<UDialogueUserWidget>(GetTransientPackage());
	const FText Text = FText::FromString(TEXT("Hello"));
	// The input is not empty, so an empty result cannot be the input handed back; it is the
	// untouched default of the return value.
	EXPECT_TRUE(Widget->ReplaceVarStrings(Text).IsEmpty());
}

TEST(DialogueRegistration, TheNodeStructHasItsFlagsAndOperations)
{
	UScriptStruct* Struct = FDialogueNode::StaticStruct();
	EXPECT_TRUE(Struct->StructFlags & STRUCT_Native);
	EXPECT_TRUE(Struct->StructFlags & STRUCT_HasInstancedReference);
	ICppStructOps* Ops = Struct->GetCppStructOps();
	ASSERT_NE(Ops, nullptr);
	// The empty node that graph lookups answer with has id -1, which memory filled with zeros
	// would not give, so the struct needs its real constructor.
	EXPECT_FALSE(Ops->HasZeroConstructor());
	EXPECT_FALSE(Ops->HasNoopConstructor());
	// The node owns arrays such as Links, so it has to be destroyed and copied properly and cannot
	// be treated as plain bytes.
	EXPECT_TRUE(Ops->HasDestructor());
	EXPECT_TRUE(Ops->HasCopy());
	EXPECT_FALSE(Ops->IsPlainOldData());
	EXPECT_FALSE(Ops->HasIdentical());
	// The struct declares none of these optional hooks. Adding one to it changes how the engine
	// handles every stored node, and shows up in these lines.
	EXPECT_FALSE(Ops->HasSerializer() || Ops->HasStructuredSerializer() || Ops->HasPostSerialize() || Ops->HasNetSerializer() || Ops->HasNetDeltaSerializer() || Ops->HasNetSharedSerialization());
	EXPECT_FALSE(Ops->HasPostScriptConstruct() || Ops->HasExportTextItem() || Ops->HasImportTextItem() || Ops->HasAddStructReferencedObjects());
	EXPECT_FALSE(Ops->HasSerializeFromMismatchedTag() || Ops->HasStructuredSerializeFromMismatchedTag() || Ops->HasGetTypeHash() || Ops->IsAbstract());
}

TEST(DialogueRegistration, InstancedListsCarryTheirFlags)
{
	// Runs in step with Names: entry 0 of both is the node struct with Events, entry 1 the same
	// struct with Conditions. A new pair needs an entry in both arrays and a higher loop bound.
	const UStruct* Owners[] = {FDialogueNode::StaticStruct(), FDialogueNode::StaticStruct(), UAndCondition::StaticClass(), UOrCondition::StaticClass()};
	const TCHAR* Names[] = {TEXT("Events"), TEXT("Conditions"), TEXT("AndConditions"), TEXT("OrConditions")};
	for (int32 Index = 0; Index < 4; ++Index)
	{
		SCOPED_TRACE(TCHAR_TO_UTF8(Names[Index]));
		UArrayProperty* List = Cast<UArrayProperty>(Owners[Index]->FindPropertyByName(Names[Index]));
		ASSERT_NE(List, nullptr);
		// The array only says that it contains instanced references; the flag for the reference
		// itself sits on the element property, checked through Inner below.
		EXPECT_TRUE(List->HasAllPropertyFlags(CPF_Edit | CPF_DisableEditOnInstance | CPF_ExportObject | CPF_ContainsInstancedReference));
		EXPECT_FALSE(List->HasAnyPropertyFlags(CPF_BlueprintVisible | CPF_Transient));
		EXPECT_TRUE(List->Inner->HasAllPropertyFlags(CPF_ExportObject | CPF_InstancedReference | CPF_PersistentInstance));
	}
	for (const TCHAR* Name : {TEXT("id"), TEXT("isPlayer"), TEXT("Text"), TEXT("Links"), TEXT("Coordinates"), TEXT("Sound"), TEXT("DialogueWave")})
	{
		UProperty* Member = FDialogueNode::StaticStruct()->FindPropertyByName(Name);
		ASSERT_NE(Member, nullptr) << TCHAR_TO_UTF8(Name);
		EXPECT_TRUE(Member->HasAllPropertyFlags(CPF_Edit | CPF_BlueprintVisible)) << TCHAR_TO_UTF8(Name);
		EXPECT_FALSE(Member->HasAnyPropertyFlags(CPF_BlueprintReadOnly | CPF_DisableEditOnInstance)) << TCHAR_TO_UTF8(Name);
	}
	UProperty* Data = UDialogue::StaticClass()->FindPropertyByName(TEXT("Data"));
	ASSERT_NE(Data, nullptr);
	// Data holds nodes, and nodes hold instanced events and conditions. The flag has to travel
	// from those lists to the node struct, to the array's element and finally to the array.
	EXPECT_TRUE(Data->HasAnyPropertyFlags(CPF_ContainsInstancedReference));
	EXPECT_TRUE(Cast<UArrayProperty>(Data)->Inner->HasAnyPropertyFlags(CPF_ContainsInstancedReference));
	UProperty* GameInstance = UDialogue::StaticClass()->FindPropertyByName(TEXT("PersistentGameInstance"));
	ASSERT_NE(GameInstance, nullptr);
	// Transient keeps the game instance out of the saved asset, and without the edit and visible
	// flags it appears neither in the editor nor in Blueprints.
	EXPECT_TRUE(GameInstance->HasAnyPropertyFlags(CPF_Transient));
	EXPECT_FALSE(GameInstance->HasAnyPropertyFlags(CPF_Edit | CPF_BlueprintVisible));
}

TEST(DialogueRegistration, StaticInitialisationQueuedTheTypesInDeclarationOrder)
{
	TArray<FString> Queue;
	for (const FString& Line : GetCompiledInRegistrationLog())
	{
		// The log also holds lines for later steps, such as ConstructUClass, and lines for types
		// outside the plugin. Only the queueing calls for the plugin's own types are kept.
		const bool bQueueCall = Line.StartsWith(TEXT("UObjectCompiledInDeferStruct:")) || Line.StartsWith(TEXT("DeferCppStructOps:")) || Line.StartsWith(TEXT("UClassCompiledInDefer:")) || Line.StartsWith(TEXT("UObjectCompiledInDefer:"));
		bool bPlugin = false;
		for (const TCHAR* Type : {TEXT(":DialogueNode"), TEXT(":UDialogueEvents"), TEXT(":UDialogueConditions"), TEXT(":UOrCondition"), TEXT(":UAndCondition"), TEXT(":UDialogue"), TEXT(":UDialogueUserWidget")})
		{
			// The leading colon together with matching at the end makes this a whole-name test: a
			// line ending in :UDialogueEvents does not match :UDialogue.
			bPlugin |= Line.EndsWith(Type, ESearchCase::CaseSensitive);
		}
		if (bQueueCall && bPlugin)
		{
			Queue.Add(Line);
		}
	}
	// Fourteen lines: two for the struct and two for each of the six classes. The struct goes
	// under its registered name, while the classes keep their U prefix. Reordering the
	// declarations changes this list.
	const TArray<FString> Expected = {
		TEXT("UObjectCompiledInDeferStruct:DialogueNode"),
		TEXT("DeferCppStructOps:DialogueNode"),
		TEXT("UClassCompiledInDefer:UDialogueEvents"),
		TEXT("UObjectCompiledInDefer:UDialogueEvents"),
		TEXT("UClassCompiledInDefer:UDialogueConditions"),
		TEXT("UObjectCompiledInDefer:UDialogueConditions"),
		TEXT("UClassCompiledInDefer:UOrCondition"),
		TEXT("UObjectCompiledInDefer:UOrCondition"),
		TEXT("UClassCompiledInDefer:UAndCondition"),
		TEXT("UObjectCompiledInDefer:UAndCondition"),
		TEXT("UClassCompiledInDefer:UDialogue"),
		TEXT("UObjectCompiledInDefer:UDialogue"),
		TEXT("UClassCompiledInDefer:UDialogueUserWidget"),
		TEXT("UObjectCompiledInDefer:UDialogueUserWidget"),
	};
	EXPECT_EQ(Queue, Expected);
}

TEST(DialogueRegistration, EveryObjectReportsTheEngineConfiguration)
{
	// UDialogueConditions and UDialogueEvents are absent because they are abstract and cannot be
	// instantiated directly.
	UClass* Classes[] = {UDialogue::StaticClass(), UAndCondition::StaticClass(), UOrCondition::StaticClass(), UDialogueUserWidget::StaticClass()};
	for (UClass* Class : Classes)
	{
		UObject* Object = NewObject<UObject>(GetTransientPackage(), Class);
		EXPECT_EQ(Object->GetClass()->GetConfigName(), FName(TEXT("Engine")));
		EXPECT_STREQ(TCHAR_TO_UTF8(Object->StaticConfigName()), "Engine");
	}
}

TEST(DialogueRegistration, ParametersCarryTheFlagsOfTheirKind)
{
	struct FCase
	{
		UClass* Class;
		const TCHAR* Function;
		const TCHAR* Parameter;
		EPropertyFlags Flags;
	};
	// A return value is reflected as a parameter that is also an output, so it carries all three
	// flags.
	const EPropertyFlags Return = CPF_Parm | CPF_OutParm | CPF_ReturnParm;
	// InText is a const reference and so is marked as an out and reference parameter too, with
	// ConstParm telling it from a real output such as resultString. Wherever a node is passed or
	// returned, ContainsInstancedReference comes along from its event and condition lists.
	const FCase Cases[] = {
		{UDialogueUserWidget::StaticClass(), TEXT("FindVarStrings"), TEXT("inText"), CPF_Parm},
		{UDialogueUserWidget::StaticClass(), TEXT("FindVarStrings"), TEXT("ReturnValue"), Return},
		{UDialogueUserWidget::StaticClass(), TEXT("RunStringReplacer"), TEXT("originalString"), CPF_Parm},
		{UDialogueUserWidget::StaticClass(), TEXT("RunStringReplacer"), TEXT("resultString"), CPF_Parm | CPF_OutParm},
		{UDialogueUserWidget::StaticClass(), TEXT("RunStringReplacer"), TEXT("ReturnValue"), Return},
		{UDialogueUserWidget::StaticClass(), TEXT("ReplaceVarStrings"), TEXT("InText"), CPF_ConstParm | CPF_Parm | CPF_OutParm | CPF_ReferenceParm},
		{UDialogueUserWidget::StaticClass(), TEXT("ReplaceVarStrings"), TEXT("ReturnValue"), Return},
		{UDialogueUserWidget::StaticClass(), TEXT("IsConditionsMetForNode"), TEXT("Node"), CPF_Parm | CPF_ContainsInstancedReference},
		{UDialogueUserWidget::StaticClass(), TEXT("RunEventsForNode"), TEXT("Node"), CPF_Parm | CPF_ContainsInstancedReference},
		{UDialogue::StaticClass(), TEXT("GetFirstNode"), TEXT("ReturnValue"), Return | CPF_ContainsInstancedReference},
		{UDialogue::StaticClass(), TEXT("GetNextNodes"), TEXT("Node"), CPF_Parm | CPF_ContainsInstancedReference},
		{UDialogue::StaticClass(), TEXT("GetNextNodes"), TEXT("ReturnValue"), Return | CPF_ContainsInstancedReference},
		{UDialogue::StaticClass(), TEXT("CallFunctionByName"), TEXT("FunctionName"), CPF_Parm},
		{UDialogueConditions::StaticClass(), TEXT("IsConditionMet"), TEXT("ConsideringPlayer"), CPF_Parm},
		{UDialogueConditions::StaticClass(), TEXT("IsConditionMet"), TEXT("ReturnValue"), Return},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(TCHAR_TO_UTF8(*(FString(Case.Function) + TEXT(".") + Case.Parameter)));
		UFunction* Function = Case.Class->FindFunctionByName(Case.Function, EIncludeSuperFlag::ExcludeSuper);
		ASSERT_NE(Function, nullptr);
		UProperty* Parameter = Function->FindPropertyByName(Case.Parameter);
		ASSERT_NE(Parameter, nullptr);
		// Equality matters here: a parameter changed from a value to a reference gains flags and
		// fails the row.
		EXPECT_EQ(Parameter->PropertyFlags, Case.Flags) << std::hex << uint64(Parameter->PropertyFlags);
	}

	struct FFunctionCase
	{
		UClass* Class;
		const TCHAR* Function;
		EFunctionFlags Flags;
	};
	// Functions that content may override carry Event and BlueprintEvent and are not Final; the
	// Final ones can only be called. HasOutParms appears for resultString and for the const
	// reference InText, but not for a return value alone, as FindVarStrings shows.
	// IsConditionMet_Internal is neither callable from Blueprints nor an event.
	const FFunctionCase Functions[] = {
		{UDialogueUserWidget::StaticClass(), TEXT("FindVarStrings"), FUNC_Native | FUNC_Final | FUNC_Public | FUNC_BlueprintCallable},
		{UDialogueUserWidget::StaticClass(), TEXT("RunStringReplacer"), FUNC_Native | FUNC_Final | FUNC_Public | FUNC_BlueprintCallable | FUNC_HasOutParms},
		{UDialogueUserWidget::StaticClass(), TEXT("ReplaceVarStrings"), FUNC_Event | FUNC_BlueprintEvent | FUNC_Public | FUNC_BlueprintCallable | FUNC_BlueprintPure | FUNC_HasOutParms},
		{UDialogueUserWidget::StaticClass(), TEXT("IsConditionsMetForNode"), FUNC_Native | FUNC_Event | FUNC_BlueprintEvent | FUNC_Public | FUNC_BlueprintCallable},
		{UDialogue::StaticClass(), TEXT("CallFunctionByName"), FUNC_Native | FUNC_Final | FUNC_Static | FUNC_Public | FUNC_BlueprintCallable},
		{UDialogueConditions::StaticClass(), TEXT("IsConditionMet"), FUNC_Native | FUNC_Event | FUNC_BlueprintEvent | FUNC_Public | FUNC_BlueprintCallable},
		{UDialogueConditions::StaticClass(), TEXT("IsConditionMet_Internal"), FUNC_Native | FUNC_Public},
		{UDialogueEvents::StaticClass(), TEXT("RecieveEventTriggered"), FUNC_Native | FUNC_Event | FUNC_BlueprintEvent | FUNC_Public | FUNC_BlueprintCallable},
	};
	for (const FFunctionCase& Case : Functions)
	{
		SCOPED_TRACE(TCHAR_TO_UTF8(Case.Function));
		UFunction* Function = Case.Class->FindFunctionByName(Case.Function, EIncludeSuperFlag::ExcludeSuper);
		ASSERT_NE(Function, nullptr);
		EXPECT_EQ(Function->FunctionFlags, Case.Flags) << std::hex << uint32(Function->FunctionFlags);
	}
}

TEST(DialogueRegistration, MembersCarryTheirSpecifiers)
{
	// Every Required flag must be set and not one Forbidden flag may be; a flag in neither mask is
	// not checked, so rows need not spell out the full value.
	struct FCase
	{
		const UStruct* Owner;
		const TCHAR* Member;
		EPropertyFlags Required;
		EPropertyFlags Forbidden;
	};
	// Everything that would show the member in the editor, even read-only; the row for
	// PersistentGameInstance forbids all of it.
	const EPropertyFlags Editing = CPF_Edit | CPF_DisableEditOnInstance | CPF_DisableEditOnTemplate | CPF_EditConst;
	const FCase Cases[] = {
		{UDialogue::StaticClass(), TEXT("DisplayIdleSplines"), CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly, CPF_Transient | CPF_DisableEditOnInstance},
		{UDialogue::StaticClass(), TEXT("Name"), CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly, CPF_Transient},
		{UDialogue::StaticClass(), TEXT("Data"), CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly, CPF_Transient},
		{UDialogue::StaticClass(), TEXT("NextNodeId"), CPF_Edit | CPF_BlueprintVisible, CPF_BlueprintReadOnly | CPF_Transient},
		{UDialogue::StaticClass(), TEXT("PersistentGameInstance"), CPF_Transient, Editing | CPF_BlueprintVisible},
		{UDialogueUserWidget::StaticClass(), TEXT("NPCActor"), CPF_Edit | CPF_BlueprintVisible | CPF_ExposeOnSpawn, CPF_BlueprintReadOnly | CPF_Transient | CPF_DisableEditOnInstance},
		{UAndCondition::StaticClass(), TEXT("AndConditions"), CPF_Edit | CPF_DisableEditOnInstance, CPF_BlueprintVisible | CPF_Transient},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(TCHAR_TO_UTF8(Case.Member));
		UProperty* Property = Case.Owner->FindPropertyByName(Case.Member);
		ASSERT_NE(Property, nullptr);
		EXPECT_TRUE(Property->HasAllPropertyFlags(Case.Required));
		EXPECT_FALSE(Property->HasAnyPropertyFlags(Case.Forbidden));
		EXPECT_TRUE(Property->HasAnyPropertyFlags(CPF_NativeAccessSpecifierPublic)) << "every reflected member is public";
	}
	const TCHAR* Order[] = {TEXT("id"), TEXT("isPlayer"), TEXT("Text"), TEXT("Links"), TEXT("Coordinates"), TEXT("Events"), TEXT("Conditions"), TEXT("Sound"), TEXT("DialogueWave")};
	int32 Index = 0;
	for (TFieldIterator<UProperty> It(FDialogueNode::StaticStruct()); It; ++It, ++Index)
	{
		// Stops before Order is read past its nine names if the struct has gained a member. A lost
		// member is caught by the final count, since the loop then ends early.
		ASSERT_LT(Index, 9);
		EXPECT_EQ(It->GetName(), FString(Order[Index])) << "members in declaration order";
	}
	EXPECT_EQ(Index, 9);
}

TEST(DialogueRegistration, ReferencesToDefaultToInstancedClassesAreInstanced)
{
	// The properties ask only for an object type and set no instancing flags themselves, so the
	// flags checked below must follow from the class that is referred to.
	UClass* Holder = ContentClassOnce(TEXT("/Game/Tests/ScreenHolder.ScreenHolder_C"), [](const TCHAR* Path)
	{
		return FContentClassBuilder(Path, UObject::StaticClass())
			.Property(TEXT("Screen"), FContentType::MakeObject(UDialogueUserWidget::StaticClass()))
			.Property(TEXT("Screens"), FContentType::MakeArray(FContentType::MakeObject(UDialogueUserWidget::StaticClass())))
			.Property(TEXT("Asset"), FContentType::MakeObject(UDialogue::StaticClass()))
			.Build();
	});
	EXPECT_TRUE(Holder->FindPropertyByName(TEXT("Screen"))->HasAllPropertyFlags(CPF_ExportObject | CPF_InstancedReference)) << "the widget class is DefaultToInstanced";
	UArrayProperty* Screens = Cast<UArrayProperty>(Holder->FindPropertyByName(TEXT("Screens")));
	// The same split as for the node's lists: the array contains instanced references, its element
	// is one.
	EXPECT_TRUE(Screens->HasAllPropertyFlags(CPF_ExportObject | CPF_ContainsInstancedReference));
	EXPECT_TRUE(Screens->Inner->HasAnyPropertyFlags(CPF_InstancedReference));
	EXPECT_FALSE(Holder->FindPropertyByName(TEXT("Asset"))->HasAnyPropertyFlags(CPF_InstancedReference)) << "an asset is referred to, not owned";
	// The holder class gains this flag through its two widget properties; the Asset property,
	// which is not instanced, contributes nothing to it.
	EXPECT_TRUE(Holder->HasAnyClassFlags(CLASS_HasInstancedReference));
}
