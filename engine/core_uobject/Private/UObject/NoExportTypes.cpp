/*
 * Describes FVector2D to the reflection system by hand: two float properties with their offsets,
 * the struct's size and flags, and a factory for its C++ operations. A static object at the end
 * passes the build function on for registration, and the struct itself is built when that function
 * first runs.
 */
#include "UObject/NoExportTypes.h"

#include "UObject/Package.h"
#include "UObject/UObjectCodeGen.h"

#include <cstddef>

namespace
{
	UObject* GetCoreUObjectPackage()
	{
		return CreatePackage(nullptr, TEXT("/Script/CoreUObject"));
	}

	void* NewVector2DOps()
	{
		return new UScriptStruct::TCppStructOps<FVector2D>();
	}
}

UScriptStruct* Z_Construct_UScriptStruct_FVector2D()
{
	// Kept between calls, so later callers get the same struct instead of building a second one.
	static UScriptStruct* ReturnStruct = nullptr;
	if (!ReturnStruct)
	{
		using namespace UE4CodeGen_Private;
		static const FPropertyParamsBase NewProp_X = {"X", CPF_Edit | CPF_BlueprintVisible | CPF_ZeroConstructor | CPF_IsPlainOldData | CPF_NoDestructor, EPropertyGenFlags::Float, RF_Public | RF_Transient | RF_MarkAsNative, 1, int32(offsetof(FVector2D, X)), sizeof(float)};
		static const FPropertyParamsBase NewProp_Y = {"Y", CPF_Edit | CPF_BlueprintVisible | CPF_ZeroConstructor | CPF_IsPlainOldData | CPF_NoDestructor, EPropertyGenFlags::Float, RF_Public | RF_Transient | RF_MarkAsNative, 1, int32(offsetof(FVector2D, Y)), sizeof(float)};
		static const FPropertyParamsBase* const PropPointers[] = {&NewProp_X, &NewProp_Y};
		// The 2 is the length of PropPointers and has to change with it when a property is added
		// or removed.
		static const FStructParams StructParams = {&GetCoreUObjectPackage, nullptr, &NewVector2DOps, "Vector2D", sizeof(FVector2D), alignof(FVector2D), PropPointers, 2, RF_Public | RF_Transient | RF_MarkAsNative, STRUCT_Native | STRUCT_IsPlainOldData | STRUCT_ZeroConstructor | STRUCT_NoDestructor};
		ConstructUScriptStruct(ReturnStruct, StructParams);
	}
	return ReturnStruct;
}

static FCompiledInDeferStruct Z_CompiledInDeferStruct_UScriptStruct_FVector2D(&Z_Construct_UScriptStruct_FVector2D, TEXT("/Script/CoreUObject"), TEXT("Vector2D"), false);
