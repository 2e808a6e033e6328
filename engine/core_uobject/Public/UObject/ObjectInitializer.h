#pragma once

#include "CoreMinimal.h"

class UObject;
class UClass;

/**
 * Carries what a constructor needs to know about the object being built. When the constructor chain has
 * returned, it finishes the object: properties take the archetype's values (the class defaults by default),
 * content properties are constructed and instanced sub-objects are made for the new object.
 */
class COREUOBJECT_API FObjectInitializer
{
public:
	FObjectInitializer(UObject* InObj, UObject* InObjectArchetype, bool bInCopyTransientsFromClassDefaults, bool bInShouldInitializePropsFromArchetype);
	~FObjectInitializer();
	FObjectInitializer(const FObjectInitializer&) = delete;
	FObjectInitializer& operator=(const FObjectInitializer&) = delete;

	UObject* GetObj() const { return Obj; }
	UClass* GetClass() const;
	UObject* GetArchetype() const { return ObjectArchetype; }

	/** The initializer of the innermost object under construction on this thread. */
	static FObjectInitializer& Get();

private:
	void PostConstructInit();

	UObject* Obj = nullptr;
	UObject* ObjectArchetype = nullptr;
	bool bCopyTransientsFromClassDefaults = false;
	bool bShouldInitializePropsFromArchetype = false;
	FObjectInitializer* PreviousInitializer = nullptr;
};

