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
/**
 * Destroys and frees the objects now, as the collector destroys what it cannot reach. Only for objects that
 * nothing outside the set refers to, such as the objects of a load that gave up.
 */
COREUOBJECT_API void DestroyObjectsImmediately(UObject* const* Objects, int32 Count);

/** How many objects the last collection destroyed. */
COREUOBJECT_API int32 GetLastGarbageCollectionDestroyedCount();
