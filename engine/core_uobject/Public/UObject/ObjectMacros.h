/*
 * Defines the flag sets of the object system and the macros that give a reflected class its
 * members. Each flag enum but the cast flags gets typed bit operators from ENUM_CLASS_FLAGS_OPS,
 * so a combination keeps its enum type. DECLARE_CLASS supplies the static class access and a
 * placement operator new, and the constructor-call macros use that operator to run a constructor
 * in memory that is already allocated. InternalConstructor then gives the call the same function
 * signature for each class. The allocation must come first, because the constructor call takes its
 * address from the initializer's GetObj.
 */
#pragma once

#include "CoreMinimal.h"

// Flags of objects, classes, structs, functions, properties and packages, and the reflection markers
// that the header tool reads.

#define ENUM_CLASS_FLAGS_OPS(Enum, Underlying) \
	inline constexpr Enum operator|(Enum A, Enum B) { return Enum(Underlying(A) | Underlying(B)); } \
	inline constexpr Enum operator&(Enum A, Enum B) { return Enum(Underlying(A) & Underlying(B)); } \
	inline constexpr Enum operator~(Enum A) { return Enum(~Underlying(A)); } \
	inline Enum& operator|=(Enum& A, Enum B) { return A = A | B; } \
	inline Enum& operator&=(Enum& A, Enum B) { return A = A & B; }

// Unscoped with a fixed underlying type: a masked value can be compared with 0 directly, as
// HasAnyFlags does, and every 32-bit pattern, including the result of ~, is a valid value of the
// enum.
enum EObjectFlags : uint32
{
	RF_NoFlags = 0,
	RF_Public = 1u << 0,
	RF_Standalone = 1u << 1,
	RF_MarkAsNative = 1u << 2,
	RF_Transactional = 1u << 3,
	RF_ClassDefaultObject = 1u << 4,
	RF_ArchetypeObject = 1u << 5,
	RF_Transient = 1u << 6,
	RF_MarkAsRootSet = 1u << 7,
	RF_DefaultSubObject = 1u << 8,
	RF_WasLoaded = 1u << 9,
	RF_LoadCompleted = 1u << 10,
	RF_BeginDestroyed = 1u << 11,
	RF_FinishDestroyed = 1u << 12,
};
// Without these operators, RF_ClassDefaultObject | RF_ArchetypeObject would be a plain integer,
// which does not convert back to the enum implicitly. With them it is an EObjectFlags of 0x10 |
// 0x20 = 0x30, the mask that IsTemplate tests.
ENUM_CLASS_FLAGS_OPS(EObjectFlags, uint32)

/** Flags the object system keeps beside each object rather than in it. */
enum class EInternalObjectFlags : uint32
{
	None = 0,
	RootSet = 1u << 0,
	PendingKill = 1u << 1,
	Unreachable = 1u << 2,
	Native = 1u << 3,
};
// This enum is scoped, so a masked result does not compare with 0; compare it with
// EInternalObjectFlags::None.
ENUM_CLASS_FLAGS_OPS(EInternalObjectFlags, uint32)

enum EClassFlags : uint32
{
	CLASS_None = 0,
	CLASS_Abstract = 1u << 0,
	CLASS_DefaultConfig = 1u << 1,
	CLASS_Config = 1u << 2,
	CLASS_Transient = 1u << 3,
	CLASS_Native = 1u << 4,
	CLASS_NotPlaceable = 1u << 5,
	CLASS_PerObjectConfig = 1u << 6,
	CLASS_EditInlineNew = 1u << 7,
	CLASS_CollapseCategories = 1u << 8,
	CLASS_Interface = 1u << 9,
	CLASS_Const = 1u << 10,
	CLASS_CompiledFromBlueprint = 1u << 11,
	CLASS_MinimalAPI = 1u << 12,
	CLASS_RequiredAPI = 1u << 13,
	CLASS_DefaultToInstanced = 1u << 14,
	CLASS_HasInstancedReference = 1u << 15,
	CLASS_Hidden = 1u << 16,
	CLASS_Deprecated = 1u << 17,
	CLASS_HideDropDown = 1u << 18,
	CLASS_GlobalUserConfig = 1u << 19,
	CLASS_Intrinsic = 1u << 20,
	CLASS_Constructed = 1u << 21,
	CLASS_ConfigDoNotCheckDefaults = 1u << 22,

	/** Flags that a class passes on to the classes derived from it. Abstract is not among them. */
	CLASS_Inherit = CLASS_Transient | CLASS_DefaultConfig | CLASS_Config | CLASS_PerObjectConfig | CLASS_ConfigDoNotCheckDefaults | CLASS_NotPlaceable | CLASS_Const | CLASS_HasInstancedReference | CLASS_Deprecated | CLASS_DefaultToInstanced | CLASS_GlobalUserConfig,
	// Adds two flags to CLASS_Inherit, so a flag added to CLASS_Inherit is carried here as well.
	CLASS_ScriptInherit = CLASS_Inherit | CLASS_EditInlineNew | CLASS_CollapseCategories,
	/** Every configuration flag. */
	CLASS_AnyConfig = CLASS_Config | CLASS_DefaultConfig | CLASS_PerObjectConfig | CLASS_GlobalUserConfig,
};
ENUM_CLASS_FLAGS_OPS(EClassFlags, uint32)

enum EClassCastFlags : uint64
{
	// Zero is the only value, so no bit operators are defined for this enum.
	CASTCLASS_None = 0,
};

// Needs 64 bits, since positions run up to 55. The literals must stay 1ull: shifting a 32-bit 1u
// by 32 or more is undefined. Bit positions are not contiguous, so check that a position is free
// before using it.
enum EPropertyFlags : uint64
{
	CPF_None = 0,
	CPF_Edit = 1ull << 0,
	CPF_ConstParm = 1ull << 1,
	CPF_BlueprintVisible = 1ull << 2,
	CPF_ExportObject = 1ull << 3,
	CPF_BlueprintReadOnly = 1ull << 4,
	CPF_Net = 1ull << 5,
	CPF_EditFixedSize = 1ull << 6,
	CPF_Parm = 1ull << 7,
	CPF_OutParm = 1ull << 8,
	CPF_ZeroConstructor = 1ull << 9,
	CPF_ReturnParm = 1ull << 10,
	CPF_DisableEditOnTemplate = 1ull << 11,
	CPF_Transient = 1ull << 13,
	CPF_Config = 1ull << 14,
	CPF_DisableEditOnInstance = 1ull << 16,
	CPF_EditConst = 1ull << 17,
	CPF_GlobalConfig = 1ull << 18,
	CPF_InstancedReference = 1ull << 19,
	CPF_DuplicateTransient = 1ull << 21,
	CPF_SubobjectReference = 1ull << 22,
	CPF_SaveGame = 1ull << 24,
	CPF_NoClear = 1ull << 25,
	CPF_ReferenceParm = 1ull << 27,
	CPF_BlueprintAssignable = 1ull << 28,
	CPF_Deprecated = 1ull << 29,
	CPF_IsPlainOldData = 1ull << 30,
	CPF_RepNotify = 1ull << 32,
	CPF_NoDestructor = 1ull << 36,
	CPF_ContainsInstancedReference = 1ull << 38,
	CPF_ExposeOnSpawn = 1ull << 48,
	CPF_PersistentInstance = 1ull << 49,
	CPF_NativeAccessSpecifierPublic = 1ull << 52,
	CPF_NativeAccessSpecifierProtected = 1ull << 53,
	CPF_NativeAccessSpecifierPrivate = 1ull << 54,
	CPF_SkipSerialization = 1ull << 55,
};
ENUM_CLASS_FLAGS_OPS(EPropertyFlags, uint64)

enum EFunctionFlags : uint32
{
	FUNC_None = 0,
	FUNC_Final = 1u << 0,
	FUNC_RequiredAPI = 1u << 1,
	FUNC_Net = 1u << 6,
	FUNC_Exec = 1u << 9,
	FUNC_Native = 1u << 10,
	FUNC_Event = 1u << 11,
	FUNC_Static = 1u << 13,
	FUNC_Public = 1u << 17,
	FUNC_Private = 1u << 18,
	FUNC_Protected = 1u << 19,
	FUNC_HasOutParms = 1u << 22,
	FUNC_HasDefaults = 1u << 23,
	FUNC_BlueprintCallable = 1u << 26,
	FUNC_BlueprintEvent = 1u << 27,
	FUNC_BlueprintPure = 1u << 28,
	FUNC_Const = 1u << 30,
};
ENUM_CLASS_FLAGS_OPS(EFunctionFlags, uint32)

enum EStructFlags : uint32
{
	STRUCT_NoFlags = 0,
	STRUCT_Native = 1u << 0,
	STRUCT_IdenticalNative = 1u << 1,
	STRUCT_HasInstancedReference = 1u << 2,
	STRUCT_Atomic = 1u << 4,
	STRUCT_Immutable = 1u << 5,
	STRUCT_CopyNative = 1u << 7,
	STRUCT_IsPlainOldData = 1u << 8,
	STRUCT_NoDestructor = 1u << 9,
	STRUCT_ZeroConstructor = 1u << 10,
	STRUCT_ExportTextItemNative = 1u << 11,
	STRUCT_ImportTextItemNative = 1u << 12,
	STRUCT_AddStructReferencedObjects = 1u << 15,
};
ENUM_CLASS_FLAGS_OPS(EStructFlags, uint32)

enum EPackageFlags : uint32
{
	PKG_None = 0,
	PKG_NewlyCreated = 1u << 0,
	PKG_ClientOptional = 1u << 1,
	PKG_ServerSideOnly = 1u << 2,
	PKG_CompiledIn = 1u << 4,
	PKG_EditorOnly = 1u << 6,
	PKG_Developer = 1u << 7,
	PKG_ContainsScript = 1u << 21,
};
// SetPackageFlags and ClearPackageFlags in UPackage depend on these: |= adds bits, and &= with ~
// removes just the named ones. With PKG_CompiledIn | PKG_EditorOnly (0x50), clearing
// PKG_EditorOnly (0x40) leaves 0x10.
ENUM_CLASS_FLAGS_OPS(EPackageFlags, uint32)

/** Marks a constructor call that places an object into memory the object system allocated. */
enum EInternal
{
	// What matters is the type, not this value: a pointer cast to EInternal* selects the operator
	// new of DECLARE_CLASS, which returns that same address and allocates nothing.
	EC_InternalUseOnlyConstructor
};

// Reflection markers: read by the header tool, nothing to the compiler.
#define UCLASS(...)
#define USTRUCT(...)
#define UINTERFACE(...)
#define UPROPERTY(...)
#define UFUNCTION(...)
#define UENUM(...)
#define UMETA(...)

#define BODY_MACRO_COMBINE_INNER(A, B, C, D) A##B##C##D
#define BODY_MACRO_COMBINE(A, B, C, D) BODY_MACRO_COMBINE_INNER(A, B, C, D)
/** Expands to what the header tool wrote for the type declared at this line. */
#define GENERATED_BODY(...) BODY_MACRO_COMBINE(CURRENT_FILE_ID, _, __LINE__, _GENERATED_BODY)
// The arguments are dropped. __LINE__ still gives the line where this outer macro is used, so it
// resolves to the same name as GENERATED_BODY there.
#define GENERATED_UCLASS_BODY(...) GENERATED_BODY()
#define GENERATED_USTRUCT_BODY(...) GENERATED_BODY()

// DECLARE_CLASS needs just the name UClass, but the constructor-call macros call GetObj on the
// initializer. The include below brings in its full definition for the classes that use them.
class UObject;
class UClass;

#include "UObject/ObjectInitializer.h"

/** The members every reflected class gets from its generated body. */
#define DECLARE_CLASS(TClass, TSuperClass, TStaticFlags, TStaticCastFlags, TPackage, TRequiredAPI) \
private: \
	TClass& operator=(TClass&&) = delete; \
	TClass& operator=(const TClass&) = delete; \
	TRequiredAPI static UClass* GetPrivateStaticClass(); \
\
public: \
	static constexpr EClassFlags StaticClassFlags = EClassFlags(TStaticFlags); \
	typedef TSuperClass Super; \
	typedef TClass ThisClass; \
	inline static UClass* StaticClass() { return GetPrivateStaticClass(); } \
	inline static const TCHAR* StaticPackage() { return TPackage; } \
	inline static EClassCastFlags StaticClassCastFlags() { return EClassCastFlags(TStaticCastFlags); } \
	inline void* operator new(const size_t, EInternal* InMem) { return static_cast<void*>(InMem); } \
	inline void operator delete(void*, EInternal*) {} \
	/* Objects are destroyed by the garbage collector, never with delete; this only serves the virtual destructor. */ \
	inline void operator delete(void* Ptr) { FMemory::Free(Ptr); }

// Leaves the class in its public section, as DECLARE_CLASS does, so members declared after it are
// public until another access specifier appears.
#define DECLARE_WITHIN(TWithinClass) \
public: \
	typedef TWithinClass WithinClass;

/** Constructs a class's object in place, through the constructor that takes the object initializer. */
#define DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(TClass) \
	static void __DefaultConstructor(const FObjectInitializer& X) { new (reinterpret_cast<EInternal*>(X.GetObj())) TClass(X); }

/** Constructs a class's object in place, through its default constructor. */
#define DEFINE_DEFAULT_CONSTRUCTOR_CALL(TClass) \
	static void __DefaultConstructor(const FObjectInitializer& X) { new (reinterpret_cast<EInternal*>(X.GetObj())) TClass; }

// A free function template, so that its address can be taken for a class without naming the static
// member.
template <class T>
void InternalConstructor(const FObjectInitializer& X)
{
	// T should declare its own __DefaultConstructor through one of the macros above. Otherwise
	// name lookup finds an inherited one, which constructs the base type in memory meant for T.
	T::__DefaultConstructor(X);
}

// For a class that only passes the initializer on to its base. The body is empty, so the class's
// own members get their default initialisers and nothing more.
#define RELAY_CONSTRUCTOR(TClass, TSuperClass) \
	TClass(const FObjectInitializer& ObjectInitializer) \
		: TSuperClass(ObjectInitializer) \
	{ \
	}
