#pragma once

#include "UObject/UObjectBase.h"

/** Queries built on the object header: names and paths, outers, class tests, root set, pending kill. */
class COREUOBJECT_API UObjectBaseUtility : public UObjectBase
{
public:
	using UObjectBase::UObjectBase;
	UObjectBaseUtility() {}

	FString GetName() const { return GetFName().ToString(); }
	/** "/Package/Path.Object:SubObject", or the name of an object without outer. */
	FString GetPathName(const UObject* StopOuter = nullptr) const;
	FString GetFullName() const;
	/** The package at the top of the chain of outers (the object itself when it is one). */
	UPackage* GetOutermost() const;

	bool IsA(const UClass* SomeBase) const;
	template <class T>
	bool IsA() const
	{
		return IsA(T::StaticClass());
	}

	/** The nearest outer, starting at the object's own outer, that is of the class or derived from it. */
	UObject* GetTypedOuter(UClass* Target) const;
	template <class T>
	T* GetTypedOuter() const
	{
		return static_cast<T*>(GetTypedOuter(T::StaticClass()));
	}
	bool IsIn(const UObject* SomeOuter) const;

	bool IsPendingKill() const { return HasAnyInternalFlags(EInternalObjectFlags::PendingKill); }
	/** Flags the object for destruction: the engine runs nothing on it, and the collector clears references to it. */
	void MarkPendingKill() const { SetInternalFlags(EInternalObjectFlags::PendingKill); }
	void ClearPendingKill() const { ClearInternalFlags(EInternalObjectFlags::PendingKill); }

	void AddToRoot() const { SetInternalFlags(EInternalObjectFlags::RootSet); }
	void RemoveFromRoot() const { ClearInternalFlags(EInternalObjectFlags::RootSet); }
	bool IsRooted() const { return HasAnyInternalFlags(EInternalObjectFlags::RootSet); }

	bool IsTemplate() const { return HasAnyFlags(RF_ClassDefaultObject | RF_ArchetypeObject); }
};
