#pragma once

#include "UObject/Object.h"

/** Receives every strong reference that reflection finds; the collector marks, and clears references to objects pending destruction. */
class COREUOBJECT_API FReferenceCollector
{
public:
	virtual ~FReferenceCollector() = default;
	/** The reference may be set to none by the collector. */
	virtual void AddReferencedObject(UObject*& Object, const UObject* ReferencingObject = nullptr) = 0;

	template <class T>
	void AddReferencedObject(T*& Object, const UObject* ReferencingObject = nullptr)
	{
		UObject* Untyped = Object;
		AddReferencedObject(Untyped, ReferencingObject);
		Object = static_cast<T*>(Untyped);
	}
};

/** Objects with any of these flags are kept as if they were rooted. */
COREUOBJECT_API void CollectGarbage(EObjectFlags KeepFlags = RF_NoFlags);
/** How many objects the last collection destroyed. */
COREUOBJECT_API int32 GetLastGarbageCollectionDestroyedCount();
