#pragma once

#include "UObject/Class.h"
#include "UObject/ObjectInitializer.h"

class UPackage;
class UScriptStruct;

COREUOBJECT_API UPackage* GetTransientPackage();
/** Finds the package of that name, or creates it. */
COREUOBJECT_API UPackage* CreatePackage(UObject* InOuter, const TCHAR* PackageName);
COREUOBJECT_API UPackage* FindPackage(UObject* InOuter, const TCHAR* PackageName);

/** "Base_N" with the lowest N that no object of the outer has. */
COREUOBJECT_API FName MakeUniqueObjectName(UObject* Outer, const UClass* Class, FName BaseName = NAME_None);

/** Allocates zero-filled memory for an object of the class and writes the object's header into it. */
COREUOBJECT_API UObject* StaticAllocateObject(const UClass* Class, UObject* InOuter, FName Name, EObjectFlags SetFlags);

/**
 * Creates an object: allocation, the class's constructor, then the archetype's values (Template, or the
 * class default object). An abstract class is a fatal error.
 */
COREUOBJECT_API UObject* StaticConstructObject_Internal(const UClass* Class, UObject* InOuter = nullptr, FName Name = NAME_None, EObjectFlags SetFlags = RF_NoFlags, UObject* Template = nullptr, bool bCopyTransientsFromClassDefaults = false);

template <class T>
T* NewObject(UObject* Outer = (UObject*)GetTransientPackage())
{
	return static_cast<T*>(StaticConstructObject_Internal(T::StaticClass(), Outer, NAME_None, RF_NoFlags));
}

template <class T>
T* NewObject(UObject* Outer, const UClass* Class, FName Name = NAME_None, EObjectFlags Flags = RF_NoFlags, UObject* Template = nullptr, bool bCopyTransientsFromClassDefaults = false)
{
	checkf(Class && Class->IsChildOf(T::StaticClass()), TEXT("NewObject called with a class that is not derived from %s"), *T::StaticClass()->GetName());
	return static_cast<T*>(StaticConstructObject_Internal(Class, Outer, Name, Flags, Template, bCopyTransientsFromClassDefaults));
}

/** The object with that name directly inside the outer (or any package when the outer is none), of the class or derived from it. */
COREUOBJECT_API UObject* StaticFindObjectFast(const UClass* ObjectClass, const UObject* InOuter, FName InName, bool bExactClass = false);
/** Finds by "Outer.Name" path when InOuter is none, else by name inside InOuter. */
COREUOBJECT_API UObject* StaticFindObject(const UClass* ObjectClass, UObject* InOuter, const TCHAR* Name, bool bExactClass = false);

template <class T>
T* FindObject(UObject* Outer, const TCHAR* Name, bool bExactClass = false)
{
	return static_cast<T*>(StaticFindObject(T::StaticClass(), Outer, Name, bExactClass));
}

COREUOBJECT_API void GetObjectsWithOuter(const UObject* Outer, TArray<UObject*>& Results, bool bIncludeNestedObjects = true);
/** The number of live objects. */
COREUOBJECT_API int32 GetNumObjects();

// Registration of compiled-in types: queued during static initialisation, built when the object
// system starts (ProcessNewlyLoadedUObjects).

/** A class's registration record: it creates the class object and names the package. */
struct COREUOBJECT_API FFieldCompiledInInfo
{
	FFieldCompiledInInfo(SIZE_T InClassSize, uint32 InCrc)
		: Size(InClassSize)
		, Crc(InCrc)
	{
	}
	virtual ~FFieldCompiledInInfo() = default;
	virtual UClass* Register() const = 0;
	virtual const TCHAR* ClassPackage() const = 0;

	SIZE_T Size;
	uint32 Crc;
};

COREUOBJECT_API void UClassCompiledInDefer(FFieldCompiledInInfo* ClassInfo, const TCHAR* Name, SIZE_T ClassSize, uint32 Crc);
COREUOBJECT_API void UObjectCompiledInDefer(UClass* (*InRegister)(), UClass* (*InStaticClass)(), const TCHAR* Name, const TCHAR* PackageName, bool bDynamic, const TCHAR* DynamicPathName, void (*InInitSearchableValues)(void*));
COREUOBJECT_API void UObjectCompiledInDeferStruct(UScriptStruct* (*InRegister)(), const TCHAR* PackageName, const TCHAR* ObjectName, bool bDynamic, const TCHAR* DynamicPathName);

template <typename TClass>
struct TClassCompiledInDefer : public FFieldCompiledInInfo
{
	TClassCompiledInDefer(const TCHAR* InName, SIZE_T InClassSize, uint32 InCrc)
		: FFieldCompiledInInfo(InClassSize, InCrc)
	{
		UClassCompiledInDefer(this, InName, InClassSize, InCrc);
	}
	UClass* Register() const override { return TClass::StaticClass(); }
	const TCHAR* ClassPackage() const override { return TClass::StaticPackage(); }
};

struct FCompiledInDefer
{
	FCompiledInDefer(UClass* (*InRegister)(), UClass* (*InStaticClass)(), const TCHAR* PackageName, const TCHAR* Name, bool bDynamic, const TCHAR* = nullptr, const TCHAR* DynamicPathName = nullptr, void (*InInitSearchableValues)(void*) = nullptr)
	{
		UObjectCompiledInDefer(InRegister, InStaticClass, Name, PackageName, bDynamic, DynamicPathName, InInitSearchableValues);
	}
};

struct FCompiledInDeferStruct
{
	FCompiledInDeferStruct(UScriptStruct* (*InRegister)(), const TCHAR* PackageName, const TCHAR* Name, bool bDynamic, const TCHAR* = nullptr, const TCHAR* DynamicPathName = nullptr)
	{
		UObjectCompiledInDeferStruct(InRegister, PackageName, Name, bDynamic, DynamicPathName);
	}
};

/** What the registration frame has done so far, in order, as "Call:Name" lines. For the engine's own diagnostics and tests. */
COREUOBJECT_API const TArray<FString>& GetCompiledInRegistrationLog();
/** Adds one line to that log. */
COREUOBJECT_API void NoteCompiledInRegistration(const TCHAR* Call, const TCHAR* Name);

/**
 * Creates a native class's object, keeps it where the class-object function finds it, creates the base's
 * class object first where needed, and runs the class's native registration last.
 */
COREUOBJECT_API void GetPrivateStaticClassBody(
	const TCHAR* PackageName,
	const TCHAR* Name,
	UClass*& ReturnClass,
	void (*RegisterNativeFunc)(),
	uint32 InSize,
	uint32 InAlignment,
	EClassFlags InClassFlags,
	EClassCastFlags InClassCastFlags,
	const TCHAR* InConfigName,
	UClass::ClassConstructorType InClassConstructor,
	UClass::ClassAddReferencedObjectsType InClassAddReferencedObjects,
	UClass::StaticClassFunctionType InSuperClassFn,
	UClass::StaticClassFunctionType InWithinClassFn);

/** Turns every queued class, struct and construction into objects; then makes the new classes' default objects. */
COREUOBJECT_API void ProcessNewlyLoadedUObjects();
