/*
 * Declares the static records that describe compiled-in packages, classes, structs, functions and
 * properties, and the functions that build objects from them. Records refer to other types through
 * function pointers, because the objects do not yet exist when static data is set up. Lists are a
 * pointer and a separate count, and the two must agree.
 */
#pragma once

#include "UObject/UObjectGlobals.h"

class UFunction;
class UPackage;
class UScriptStruct;

/**
 * The records that generated registration code hands to the object system. Every record is static data;
 * the Construct functions build the objects from them.
 */
namespace UE4CodeGen_Private
{
	enum class EPropertyGenFlags : uint8
	{
		Bool,
		Byte,
		Int,
		Float,
		Name,
		Str,
		Text,
		Object,
		Struct,
		/** Followed in the property list by the record of its element. */
		Array,
	};

	/* Property lists hold pointers to this base, which has no virtual functions, so Flags is what
	   tells which record lies behind a pointer. It must match the real record type before a cast
	   down to the object or struct form. */
	struct FPropertyParamsBase
	{
		const ANSICHAR* NameUTF8;
		EPropertyFlags PropertyFlags;
		EPropertyGenFlags Flags;
		EObjectFlags ObjectFlags;
		/* The element count of a fixed-size C array, 1 for a single value; ElementSize covers one
		   element. An int32[3] member has ArrayDim 3 and ElementSize 4. */
		int32 ArrayDim;
		int32 Offset;
		int32 ElementSize;
	};

	typedef FPropertyParamsBase FGenericPropertyParams;

	struct FObjectPropertyParams : FPropertyParamsBase
	{
		UClass* (*ClassFunc)();
	};

	struct FStructPropertyParams : FPropertyParamsBase
	{
		UScriptStruct* (*ScriptStructFunc)();
	};

	struct FFunctionParams
	{
		UObject* (*OuterFunc)();
		UFunction* (*SuperFunc)();
		const ANSICHAR* NameUTF8;
		const ANSICHAR* OwningClassName;
		SIZE_T StructureSize;
		/* A TArray<int32> parameter takes two consecutive entries, Array and then Int for its
		   element, so the order of the list carries meaning. */
		const FPropertyParamsBase* const* PropertyArray;
		int32 NumProperties;
		EObjectFlags ObjectFlags;
		EFunctionFlags FunctionFlags;
	};

	struct FClassFunctionLinkInfo
	{
		UFunction* (*CreateFuncPtr)();
		const ANSICHAR* FuncNameUTF8;
	};

	struct FImplementedInterfaceParams
	{
		UClass* (*ClassFunc)();
		int32 Offset;
		bool bImplementedByK2;
	};

	struct FCppClassTypeInfoStatic
	{
		bool bIsAbstract;
	};

	struct FClassParams
	{
		UClass* (*ClassNoRegisterFunc)();
		const ANSICHAR* ClassConfigNameUTF8;
		const FCppClassTypeInfoStatic* CppClassInfo;
		UObject* (*const* DependencySingletonFuncArray)();
		const FClassFunctionLinkInfo* FunctionLinkArray;
		const FPropertyParamsBase* const* PropertyArray;
		const FImplementedInterfaceParams* ImplementedInterfaceArray;
		int32 NumDependencySingletons;
		int32 NumFunctions;
		int32 NumProperties;
		int32 NumImplementedInterfaces;
		EClassFlags ClassFlags;
	};

	struct FStructParams
	{
		UObject* (*OuterFunc)();
		UScriptStruct* (*SuperFunc)();
		void* (*StructOpsFunc)();
		const ANSICHAR* NameUTF8;
		SIZE_T SizeOf;
		SIZE_T AlignOf;
		const FPropertyParamsBase* const* PropertyArray;
		int32 NumProperties;
		EObjectFlags ObjectFlags;
		EStructFlags StructFlags;
	};

	struct FPackageParams
	{
		const ANSICHAR* NameUTF8;
		UObject* (*const* SingletonFuncArray)();
		int32 NumSingletons;
		EPackageFlags PackageFlags;
		/* The package's 64-bit identifier is stamped from this checksum and the next. */
		uint32 BodyCRC;
		uint32 DeclarationsCRC;
	};

	COREUOBJECT_API void ConstructUFunction(UFunction*& OutFunction, const FFunctionParams& Params);
	COREUOBJECT_API void ConstructUScriptStruct(UScriptStruct*& OutStruct, const FStructParams& Params);
	COREUOBJECT_API void ConstructUPackage(UPackage*& OutPackage, const FPackageParams& Params);
	COREUOBJECT_API void ConstructUClass(UClass*& OutClass, const FClassParams& Params);
}

/** UObject's class construction and class object, which every generated class names as the root of its bases. */
COREUOBJECT_API UClass* Z_Construct_UClass_UObject();
COREUOBJECT_API UClass* Z_Construct_UClass_UObject_NoRegister();
COREUOBJECT_API UClass* Z_Construct_UClass_UInterface();
COREUOBJECT_API UClass* Z_Construct_UClass_UInterface_NoRegister();

/* Converts the size_t of offsetof to int32, the type of the records' Offset fields. */
#define STRUCT_OFFSET(Struct, Member) int32(offsetof(Struct, Member))
