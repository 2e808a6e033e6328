/*
 * Builds the reflected types that several tests share: a native struct registered by hand and a
 * content class that uses it in Pair and Pairs. Both are made on first call and kept in function
 * statics, and the class asks for the struct before its own build starts. GetKindProperty then
 * looks properties up in that class.
 */
#include "ObjectTestSupport.h"

#include "UObject/NoExportTypes.h"
#include "UObject/Package.h"
#include "UObject/UObjectCodeGen.h"

#include <cstddef>

namespace
{
	// Passed by address in the struct's parameters, so the package is found or created when the
	// struct is constructed.
	UObject* GetTestPackage()
	{
		return CreatePackage(nullptr, TEXT("/Script/CoreUObjectTests"));
	}

	// Lets reflection construct, copy and destroy the struct through its C++ type, which its
	// FString member needs.
	void* NewObjectTestRefOps()
	{
		return new UScriptStruct::TCppStructOps<FObjectTestRef>();
	}
}

UScriptStruct* GetObjectTestRefStruct()
{
	static UScriptStruct* Struct = nullptr;
	if (Struct == nullptr)
	{
		using namespace UE4CodeGen_Private;
		// Offsets and sizes come from the C++ struct, so they follow its layout. A new member of
		// FObjectTestRef still needs an entry here and a higher property count in Params.
		static const FObjectPropertyParams TargetParams = {{"Target", CPF_Edit, EPropertyGenFlags::Object, RF_Public | RF_MarkAsNative, 1, int32(offsetof(FObjectTestRef, Target)), sizeof(UObject*)}, &UObject::StaticClass};
		static const FGenericPropertyParams LabelParams = {"Label", CPF_Edit, EPropertyGenFlags::Str, RF_Public | RF_MarkAsNative, 1, int32(offsetof(FObjectTestRef, Label)), sizeof(FString)};
		static const FPropertyParamsBase* const Properties[] = {&TargetParams, &LabelParams};
		static const FStructParams Params = {&GetTestPackage, nullptr, &NewObjectTestRefOps, "ObjectTestRef", sizeof(FObjectTestRef), alignof(FObjectTestRef), Properties, 2, RF_Public | RF_MarkAsNative, STRUCT_Native};
		ConstructUScriptStruct(Struct, Params);
	}
	return Struct;
}

UClass* GetAllKindsClass()
{
	static UClass* Class = []
	{
		UScriptStruct* Vector2D = Z_Construct_UScriptStruct_FVector2D();
		UScriptStruct* Ref = GetObjectTestRefStruct();
		return FContentClassBuilder(TEXT("/Game/ObjectTests/AllKinds.AllKinds_C"), UObject::StaticClass())
			.Property(TEXT("bFlag"), FContentType::MakeBool())
			.Property(TEXT("Count"), FContentType::MakeByte())
			.Property(TEXT("Gold"), FContentType::MakeInt())
			.Property(TEXT("Ratio"), FContentType::MakeFloat())
			.Property(TEXT("Tag"), FContentType::MakeName())
			.Property(TEXT("Label"), FContentType::MakeString())
			.Property(TEXT("Title"), FContentType::MakeText())
			.Property(TEXT("Target"), FContentType::MakeObject(UObject::StaticClass()))
			.Property(TEXT("Home"), FContentType::MakeObject(UPackage::StaticClass()))
			.Property(TEXT("Where"), FContentType::MakeStruct(Vector2D))
			.Property(TEXT("Pair"), FContentType::MakeStruct(Ref))
			.Property(TEXT("Numbers"), FContentType::MakeArray(FContentType::MakeInt()))
			.Property(TEXT("Points"), FContentType::MakeArray(FContentType::MakeStruct(Vector2D)))
			.Property(TEXT("Lines"), FContentType::MakeArray(FContentType::MakeString()))
			.Property(TEXT("Texts"), FContentType::MakeArray(FContentType::MakeText()))
			.Property(TEXT("Pairs"), FContentType::MakeArray(FContentType::MakeStruct(Ref)))
			.Build();
	}();
	return Class;
}

UProperty* GetKindProperty(const TCHAR* Name)
{
	// FNAME_Find does not add unknown names to the name table; a misspelled name becomes
	// NAME_None, finds no property and ends in the check below.
	UProperty* Property = GetAllKindsClass()->FindPropertyByName(FName(Name, FNAME_Find));
	checkf(Property != nullptr, TEXT("AllKinds_C has no property %s"), Name);
	return Property;
}
