#pragma once

#include "UObject/Object.h"

#include <type_traits>
#include <unordered_map>

class UProperty;
class UFunction;
class FReferenceCollector;
struct FFrame;

/** The shape of every native function entry: the object, the script frame, where the result goes. */
typedef void (*FNativeFuncPtr)(UObject* Context, FFrame& TheStack, void* const Z_Param__Result);

/** A reflected member of a struct: a property or a function. */
class COREUOBJECT_API UField : public UObject
{
	DECLARE_CLASS(UField, UObject, CLASS_Abstract | CLASS_Native | CLASS_Intrinsic, CASTCLASS_None, TEXT("/Script/CoreUObject"), COREUOBJECT_API)
	DECLARE_WITHIN(UObject)
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UField)

public:
	UField() {}
	UField(const FObjectInitializer& ObjectInitializer);

	/** The next field of the owning struct, in declaration order. */
	UField* Next = nullptr;

	/** The struct that declares this field. */
	class UStruct* GetOwnerStruct() const;
	UClass* GetOwnerClass() const;
};

/** A reflected record of fields: the base of script structs, classes and functions. */
class COREUOBJECT_API UStruct : public UField
{
	DECLARE_CLASS(UStruct, UField, CLASS_Native | CLASS_Intrinsic, CASTCLASS_None, TEXT("/Script/CoreUObject"), COREUOBJECT_API)
	DECLARE_WITHIN(UObject)
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UStruct)

public:
	UStruct() {}
	UStruct(const FObjectInitializer& ObjectInitializer);

	UStruct* GetSuperStruct() const { return SuperStruct; }
	void SetSuperStruct(UStruct* NewSuperStruct) { SuperStruct = NewSuperStruct; }
	bool IsChildOf(const UStruct* SomeBase) const;

	/** Appends a field after the struct's last one, keeping declaration order. */
	void AddField(UField* Field);

	/**
	 * Builds the chains of properties (the base's first, then this struct's own) and, for a struct whose
	 * layout nobody gave (content classes and functions), the offsets and the size.
	 */
	virtual void Link(bool bLayoutFromScratch);

	UProperty* FindPropertyByName(FName InName) const;

	/** Whether the base's properties are part of this struct (not so for a function and the one it overrides). */
	virtual bool InheritsProperties() const { return true; }

	int32 GetPropertiesSize() const { return PropertiesSize; }
	int32 GetMinAlignment() const { return MinAlignment; }
	int32 GetStructureSize() const { return (PropertiesSize + MinAlignment - 1) / MinAlignment * MinAlignment; }

	/** Constructs, destroys or copies the struct's properties in memory laid out as this struct. */
	virtual void InitializeStruct(void* Dest, int32 ArrayDim = 1) const;
	virtual void DestroyStruct(void* Dest, int32 ArrayDim = 1) const;

	/** The struct's own reflected references: its base, its fields. */
	virtual void AddReferencedFields(FReferenceCollector& Collector);

	UStruct* SuperStruct = nullptr;
	UField* Children = nullptr;
	int32 PropertiesSize = 0;
	int32 MinAlignment = 1;
	/** Every property, the base's first, in declaration order. */
	UProperty* PropertyLink = nullptr;
	/** The properties that may hold object references. */
	UProperty* RefLink = nullptr;
};

/** The native operations that a script struct hands to the reflection system. */
class COREUOBJECT_API ICppStructOps
{
public:
	ICppStructOps(int32 InSize, int32 InAlignment)
		: Size(InSize)
		, Alignment(InAlignment)
	{
	}
	virtual ~ICppStructOps() = default;

	virtual bool HasNoopConstructor() = 0;
	virtual bool HasZeroConstructor() = 0;
	virtual void Construct(void* Dest) = 0;
	virtual bool HasDestructor() = 0;
	virtual void Destruct(void* Dest) = 0;
	virtual bool IsPlainOldData() = 0;
	virtual bool HasCopy() = 0;
	/** Copies ArrayDim elements; false when the struct does not copy natively. */
	virtual bool Copy(void* Dest, const void* Src, int32 ArrayDim) = 0;
	virtual bool HasIdentical() = 0;
	/** False when the struct does not compare natively (the engine then compares member by member). */
	virtual bool Identical(const void* A, const void* B, uint32 PortFlags, bool& bOutResult) = 0;
	virtual bool HasSerializer() = 0;
	virtual bool HasStructuredSerializer() = 0;
	virtual bool HasPostSerialize() = 0;
	virtual bool HasNetSerializer() = 0;
	virtual bool HasNetSharedSerialization() = 0;
	virtual bool HasNetDeltaSerializer() = 0;
	virtual bool HasPostScriptConstruct() = 0;
	virtual bool HasExportTextItem() = 0;
	virtual bool HasImportTextItem() = 0;
	virtual bool HasAddStructReferencedObjects() = 0;
	virtual bool HasSerializeFromMismatchedTag() = 0;
	virtual bool HasStructuredSerializeFromMismatchedTag() = 0;
	virtual bool HasGetTypeHash() = 0;
	virtual bool IsAbstract() = 0;

	int32 GetSize() const { return Size; }
	int32 GetAlignment() const { return Alignment; }

private:
	int32 Size;
	int32 Alignment;
};

/** What a struct declares of its native operations; every operation not named here is undeclared. */
template <class CPPSTRUCT>
struct TStructOpsTypeTraitsBase2
{
	enum
	{
		WithZeroConstructor = false,
		WithNoInitConstructor = false,
		WithNoDestructor = false,
		WithCopy = !TIsPODType<CPPSTRUCT>::Value,
		WithIdenticalViaEquality = false,
		WithIdentical = false,
		WithExportTextItem = false,
		WithImportTextItem = false,
		WithAddStructReferencedObjects = false,
		WithSerializer = false,
		WithStructuredSerializer = false,
		WithPostSerialize = false,
		WithNetSerializer = false,
		WithNetSharedSerialization = false,
		WithNetDeltaSerializer = false,
		WithPostScriptConstruct = false,
		WithSerializeFromMismatchedTag = false,
		WithStructuredSerializeFromMismatchedTag = false,
		WithGetTypeHash = false,
	};
};

template <class CPPSTRUCT>
struct TStructOpsTypeTraits : public TStructOpsTypeTraitsBase2<CPPSTRUCT>
{
};

/** A reflected plain struct, with the native operations of its C++ type. */
class COREUOBJECT_API UScriptStruct : public UStruct
{
	DECLARE_CLASS(UScriptStruct, UStruct, CLASS_Native | CLASS_Intrinsic, CASTCLASS_None, TEXT("/Script/CoreUObject"), COREUOBJECT_API)
	DECLARE_WITHIN(UObject)
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UScriptStruct)

public:
	template <class CPPSTRUCT>
	struct TCppStructOps final : public ICppStructOps
	{
		typedef TStructOpsTypeTraits<CPPSTRUCT> TTraits;

		TCppStructOps()
			: ICppStructOps(sizeof(CPPSTRUCT), alignof(CPPSTRUCT))
		{
		}

		bool HasNoopConstructor() override { return TTraits::WithNoInitConstructor; }
		bool HasZeroConstructor() override { return TTraits::WithZeroConstructor; }
		void Construct(void* Dest) override
		{
			check(!TTraits::WithZeroConstructor);
			new (Dest) CPPSTRUCT();
		}
		bool HasDestructor() override { return !(TTraits::WithNoDestructor || std::is_trivially_destructible<CPPSTRUCT>::value); }
		void Destruct(void* Dest) override { static_cast<CPPSTRUCT*>(Dest)->~CPPSTRUCT(); }
		bool IsPlainOldData() override { return TIsPODType<CPPSTRUCT>::Value; }
		bool HasCopy() override { return TTraits::WithCopy; }
		bool Copy(void* Dest, const void* Src, int32 ArrayDim) override
		{
			if constexpr (bool(TTraits::WithCopy))
			{
				CPPSTRUCT* TypedDest = static_cast<CPPSTRUCT*>(Dest);
				const CPPSTRUCT* TypedSrc = static_cast<const CPPSTRUCT*>(Src);
				for (int32 Index = 0; Index < ArrayDim; ++Index)
				{
					TypedDest[Index] = TypedSrc[Index];
				}
				return true;
			}
			return false;
		}
		bool HasIdentical() override { return TTraits::WithIdentical || TTraits::WithIdenticalViaEquality; }
		bool Identical(const void* A, const void* B, uint32, bool& bOutResult) override
		{
			if constexpr (bool(TTraits::WithIdenticalViaEquality))
			{
				bOutResult = *static_cast<const CPPSTRUCT*>(A) == *static_cast<const CPPSTRUCT*>(B);
				return true;
			}
			return false;
		}
		bool HasSerializer() override { return TTraits::WithSerializer; }
		bool HasStructuredSerializer() override { return TTraits::WithStructuredSerializer; }
		bool HasPostSerialize() override { return TTraits::WithPostSerialize; }
		bool HasNetSerializer() override { return TTraits::WithNetSerializer; }
		bool HasNetSharedSerialization() override { return TTraits::WithNetSharedSerialization; }
		bool HasNetDeltaSerializer() override { return TTraits::WithNetDeltaSerializer; }
		bool HasPostScriptConstruct() override { return TTraits::WithPostScriptConstruct; }
		bool HasExportTextItem() override { return TTraits::WithExportTextItem; }
		bool HasImportTextItem() override { return TTraits::WithImportTextItem; }
		bool HasAddStructReferencedObjects() override { return TTraits::WithAddStructReferencedObjects; }
		bool HasSerializeFromMismatchedTag() override { return TTraits::WithSerializeFromMismatchedTag; }
		bool HasStructuredSerializeFromMismatchedTag() override { return TTraits::WithStructuredSerializeFromMismatchedTag; }
		bool HasGetTypeHash() override { return TTraits::WithGetTypeHash; }
		bool IsAbstract() override { return std::is_abstract<CPPSTRUCT>::value; }
	};

	UScriptStruct() {}
	UScriptStruct(const FObjectInitializer& ObjectInitializer);

	/** Hands a struct's native operations over during static initialisation, before the struct object exists. */
	static void DeferCppStructOps(FName Target, ICppStructOps* InCppStructOps);

	/** Attaches the operations deferred under this struct's name. */
	void PrepareCppStructOps();
	/** Attaches operations handed over directly, as a struct declared outside reflected headers does. */
	void SetCppStructOps(ICppStructOps* InCppStructOps);
	ICppStructOps* GetCppStructOps() const { return CppStructOps; }

	void InitializeStruct(void* Dest, int32 ArrayDim = 1) const override;
	void DestroyStruct(void* Dest, int32 ArrayDim = 1) const override;
	/** Copies ArrayDim structs, natively where the struct copies natively, else member by member. */
	void CopyScriptStruct(void* Dest, const void* Src, int32 ArrayDim = 1) const;
	/** Natively where the struct compares natively, else member by member. */
	bool CompareScriptStruct(const void* A, const void* B, uint32 PortFlags) const;

	EStructFlags StructFlags = STRUCT_NoFlags;

private:
	ICppStructOps* CppStructOps = nullptr;
};

namespace EIncludeSuperFlag
{
	enum Type
	{
		ExcludeSuper,
		IncludeSuper
	};
}

/** A reflected function: its parameters, return value and (for content functions) locals are its properties. */
class COREUOBJECT_API UFunction : public UStruct
{
	DECLARE_CLASS(UFunction, UStruct, CLASS_Native | CLASS_Intrinsic, CASTCLASS_None, TEXT("/Script/CoreUObject"), COREUOBJECT_API)
	DECLARE_WITHIN(UObject)
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UFunction)

public:
	UFunction() {}
	UFunction(const FObjectInitializer& ObjectInitializer);
	~UFunction() override;

	bool HasAnyFunctionFlags(EFunctionFlags FlagsToCheck) const { return (FunctionFlags & FlagsToCheck) != 0; }
	bool HasAllFunctionFlags(EFunctionFlags FlagsToCheck) const { return (FunctionFlags & FlagsToCheck) == FlagsToCheck; }

	/** The function of the same name in the owner's base class that this one overrides, if any. */
	UFunction* GetSuperFunction() const;
	UProperty* GetReturnProperty() const;

	/** Binds the native entry of the same name in the owner class's native lookup, or the script entry. */
	void Bind();
	void Invoke(UObject* Obj, FFrame& Stack, void* const Result);

	/** Counts the parameters, the parameter block's size and the return value's offset. */
	void Link(bool bLayoutFromScratch) override;
	bool InheritsProperties() const override { return false; }

	EFunctionFlags FunctionFlags = FUNC_None;
	uint8 NumParms = 0;
	uint16 ParmsSize = 0;
	/** MAX_uint16 when there is no return value. */
	uint16 ReturnValueOffset = 0xFFFF;
	FNativeFuncPtr Func = nullptr;
	/** What content gives as the function's body; null for native functions. */
	class FContentFunctionBody* ContentBody = nullptr;
};

struct FNativeFunctionLookup
{
	FName Name;
	FNativeFuncPtr Pointer;
};

struct FImplementedInterface
{
	UClass* Class;
	int32 PointerOffset;
	bool bImplementedByK2;
};

/** A reflected class: its flags, its default object, its functions and the native entries behind them. */
class COREUOBJECT_API UClass : public UStruct
{
	DECLARE_CLASS(UClass, UStruct, CLASS_Native | CLASS_Intrinsic, CASTCLASS_None, TEXT("/Script/CoreUObject"), COREUOBJECT_API)
	DECLARE_WITHIN(UObject)
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UClass)

public:
	typedef void (*ClassConstructorType)(const FObjectInitializer&);
	typedef void (*ClassAddReferencedObjectsType)(UObject*, FReferenceCollector&);
	typedef UClass* (*StaticClassFunctionType)();

	UClass() {}
	UClass(const FObjectInitializer& ObjectInitializer);

	UClass* GetSuperClass() const { return static_cast<UClass*>(SuperStruct); }
	bool HasAnyClassFlags(EClassFlags FlagsToCheck) const { return (ClassFlags & FlagsToCheck) != 0; }
	bool HasAllClassFlags(EClassFlags FlagsToCheck) const { return (ClassFlags & FlagsToCheck) == FlagsToCheck; }
	bool IsNative() const { return HasAnyClassFlags(CLASS_Native); }
	FName GetConfigName() const { return ClassConfigName; }

	/** The class default object, created on first request unless bCreateIfNeeded is false. */
	UObject* GetDefaultObject(bool bCreateIfNeeded = true);
	template <class T>
	T* GetDefaultObject()
	{
		return static_cast<T*>(GetDefaultObject());
	}

	void AddNativeFunction(const ANSICHAR* InName, FNativeFuncPtr InPointer);
	void AddNativeFunction(const TCHAR* InName, FNativeFuncPtr InPointer);
	void AddFunctionToFunctionMap(UFunction* Function, FName FuncName);
	/** The function of that name in this class's own function map and, with IncludeSuper, in its bases'. */
	UFunction* FindFunctionByName(FName InName, EIncludeSuperFlag::Type IncludeSuper = EIncludeSuperFlag::IncludeSuper) const;
	int32 GetFunctionCount() const { return int32(FuncMap.size()); }

	bool ImplementsInterface(const UClass* SomeInterface) const;

	void Link(bool bLayoutFromScratch) override;
	void AddReferencedFields(FReferenceCollector& Collector) override;

	ClassConstructorType ClassConstructor = nullptr;
	ClassAddReferencedObjectsType ClassAddReferencedObjects = nullptr;
	EClassFlags ClassFlags = CLASS_None;
	EClassCastFlags ClassCastFlags = CASTCLASS_None;
	UClass* ClassWithin = nullptr;
	FName ClassConfigName;
	UObject* ClassDefaultObject = nullptr;
	TArray<FNativeFunctionLookup> NativeFunctionLookupTable;
	TArray<FImplementedInterface> Interfaces;

private:
	std::unordered_map<int32, UFunction*> FuncMap;
};

/** Puts a class's native entries into its native lookup, each under its name. */
struct COREUOBJECT_API FNameNativePtrPair
{
	const ANSICHAR* NameUTF8;
	FNativeFuncPtr Pointer;
};

struct COREUOBJECT_API FNativeFunctionRegistrar
{
	FNativeFunctionRegistrar(UClass* Class, const ANSICHAR* InName, FNativeFuncPtr InPointer)
	{
		RegisterFunction(Class, InName, InPointer);
	}
	static void RegisterFunction(UClass* Class, const ANSICHAR* InName, FNativeFuncPtr InPointer);
	static void RegisterFunctions(UClass* Class, const FNameNativePtrPair* InArray, int32 NumFunctions);
};

/** Casts to T when the object is one, else none. */
template <class T>
T* Cast(UObject* Object)
{
	return Object && Object->IsA(T::StaticClass()) ? static_cast<T*>(Object) : nullptr;
}

template <class T>
const T* Cast(const UObject* Object)
{
	return Object && Object->IsA(T::StaticClass()) ? static_cast<const T*>(Object) : nullptr;
}

template <class T>
T* CastChecked(UObject* Object)
{
	T* Result = Cast<T>(Object);
	checkf(Result != nullptr || Object == nullptr, TEXT("Cast of %s to %s failed"), *Object->GetFullName(), *T::StaticClass()->GetName());
	return Result;
}
