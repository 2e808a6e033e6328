#pragma once

#include "UObject/ObjectMacros.h"

class UClass;
class UObject;
class UPackage;

/**
 * The part of every object that the object system fills in before the C++ constructor runs: class,
 * name, outer, flags and its index in the global object array. Its default constructor therefore
 * initialises nothing.
 */
class COREUOBJECT_API UObjectBase
{
public:
	/** Objects are placed into zero-filled memory whose header the object system already wrote. */
	UObjectBase()
		: NamePrivate(NoInit)
	{
	}
	/** Used by the object system itself when it places an object. */
	UObjectBase(UClass* InClass, EObjectFlags InFlags, UObject* InOuter, FName InName);
	virtual ~UObjectBase();

	UObjectBase(const UObjectBase&) = delete;
	UObjectBase& operator=(const UObjectBase&) = delete;

	FORCEINLINE UClass* GetClass() const { return ClassPrivate; }
	FORCEINLINE UObject* GetOuter() const { return OuterPrivate; }
	FORCEINLINE FName GetFName() const { return NamePrivate; }
	FORCEINLINE int32 GetUniqueID() const { return InternalIndex; }
	FORCEINLINE EObjectFlags GetFlags() const { return ObjectFlags; }
	FORCEINLINE void SetFlags(EObjectFlags NewFlags) { ObjectFlags |= NewFlags; }
	FORCEINLINE void ClearFlags(EObjectFlags FlagsToClear) { ObjectFlags &= ~FlagsToClear; }
	FORCEINLINE bool HasAnyFlags(EObjectFlags FlagsToCheck) const { return (ObjectFlags & FlagsToCheck) != 0; }
	FORCEINLINE bool HasAllFlags(EObjectFlags FlagsToCheck) const { return (ObjectFlags & FlagsToCheck) == FlagsToCheck; }

	EInternalObjectFlags GetInternalFlags() const;
	void SetInternalFlags(EInternalObjectFlags FlagsToSet) const;
	void ClearInternalFlags(EInternalObjectFlags FlagsToClear) const;
	bool HasAnyInternalFlags(EInternalObjectFlags FlagsToCheck) const;

	/** Whether the object still stands in the global object array. */
	bool IsValidLowLevel() const;

protected:
	/** For the bootstrap of the reflection classes, whose class objects exist only after their own. */
	void SetClass(UClass* NewClass) { ClassPrivate = NewClass; }
	void SetOuter(UObject* NewOuter) { OuterPrivate = NewOuter; }
	void SetFName(FName NewName);
	friend class FObjectSystem;

private:
	EObjectFlags ObjectFlags;
	int32 InternalIndex;
	UClass* ClassPrivate;
	FName NamePrivate;
	UObject* OuterPrivate;
};
