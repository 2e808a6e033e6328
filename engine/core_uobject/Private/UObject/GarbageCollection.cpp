/*
 * Frees objects that can no longer be reached, by marking and sweeping. CollectGarbage marks the
 * roots, lets FMarkingCollector follow references until its queue is empty, and passes the
 * unmarked objects to DestroyObjectsImmediately. Marks are kept in a table indexed by each
 * object's unique ID.
 */
#include "UObject/GarbageCollection.h"

#include "ObjectSystem.h"
#include "UObject/Class.h"
#include "UObject/UnrealType.h"

#include <vector>

namespace
{
	int32 GLastDestroyedCount = 0;

	/** Marks what it is shown and queues it for a visit; clears references to objects pending destruction. */
	class FMarkingCollector final : public FReferenceCollector
	{
	public:
		explicit FMarkingCollector(std::vector<bool>& InReached)
			: Reached(InReached)
		{
		}

		void AddReferencedObject(UObject*& Object, const UObject*) override
		{
			if (Object == nullptr)
			{
				return;
			}
			// Object refers to the holder's own field, so setting it to null clears the reference
			// there. A rooted object is kept even when it is pending destruction.
			if (Object->IsPendingKill() && !Object->IsRooted())
			{
				Object = nullptr;
				return;
			}
			Mark(Object);
		}

		void Mark(UObject* Object)
		{
			const int32 Index = Object->GetUniqueID();
			// The mark is set before the object is queued, so each object is visited at most once
			// and reference cycles come to an end.
			if (!Reached[Index])
			{
				Reached[Index] = true;
				Pending.push_back(Object);
			}
		}

		void VisitAll()
		{
			// An explicit stack replaces recursion, so long reference chains do not use up the
			// call stack.
			while (!Pending.empty())
			{
				UObject* Object = Pending.back();
				Pending.pop_back();
				Visit(Object);
			}
		}

	private:
		void Visit(UObject* Object)
		{
			// An object keeps its class and its outer alive, even one marked for destruction.
			Mark(Object->GetClass());
			if (UObject* Outer = Object->GetOuter())
			{
				Mark(Outer);
			}
			// RefLink, built by UStruct::Link, holds just the properties that can contain object
			// references, inherited ones included.
			for (UProperty* Property = Object->GetClass()->RefLink; Property; Property = Property->NextRef)
			{
				Property->CollectReferences(Property->ContainerPtrToValuePtr(Object), *this);
			}
			if (UStruct* Struct = Cast<UStruct>(Object))
			{
				Struct->AddReferencedFields(*this);
			}
			if (Object->GetClass()->ClassAddReferencedObjects)
			{
				Object->GetClass()->ClassAddReferencedObjects(Object, *this);
			}
		}

		std::vector<bool>& Reached;
		std::vector<UObject*> Pending;
	};
}

void CollectGarbage(EObjectFlags KeepFlags)
{
	FObjectSystem& System = FObjectSystem::Get();
	const int32 MaxIndex = System.GetMaxIndex();
	std::vector<bool> Reached(size_t(MaxIndex), false);
	FMarkingCollector Collector(Reached);

	for (int32 Index = 0; Index < MaxIndex; ++Index)
	{
		const FUObjectItem& Item = System.GetItem(Index);
		UObject* Object = static_cast<UObject*>(Item.Object);
		if (Object == nullptr)
		{
			continue;
		}
		const bool bRooted = (Item.Flags & EInternalObjectFlags::RootSet) != EInternalObjectFlags::None;
		// With RF_NoFlags only the root set keeps objects alive.
		if (bRooted || (KeepFlags != RF_NoFlags && Object->HasAnyFlags(KeepFlags)))
		{
			Collector.Mark(Object);
		}
	}
	Collector.VisitAll();

	std::vector<UObject*> Unreachable;
	for (int32 Index = 0; Index < MaxIndex; ++Index)
	{
		UObject* Object = static_cast<UObject*>(System.GetItem(Index).Object);
		if (Object && !Reached[size_t(Index)])
		{
			System.GetItem(Index).Flags |= EInternalObjectFlags::Unreachable;
			Unreachable.push_back(Object);
		}
	}

	DestroyObjectsImmediately(Unreachable.data(), int32(Unreachable.size()));
	GLastDestroyedCount = int32(Unreachable.size());
}

void DestroyObjectsImmediately(UObject* const* Objects, int32 Count)
{
	for (int32 Index = 0; Index < Count; ++Index)
	{
		Objects[Index]->SetInternalFlags(EInternalObjectFlags::Unreachable);
	}
	// Every object hears of its end before any is destroyed, so none sees a neighbour half gone.
	for (int32 Index = 0; Index < Count; ++Index)
	{
		Objects[Index]->SetFlags(RF_BeginDestroyed);
		Objects[Index]->BeginDestroy();
	}
	for (int32 Index = 0; Index < Count; ++Index)
	{
		UObject* Object = Objects[Index];
		// Content properties have no native destructor to release them.
		for (UProperty* Property = Object->GetClass()->PropertyLink; Property; Property = Property->PropertyLinkNext)
		{
			// Only properties declared by non-native classes are destroyed here. Those of native
			// classes are left to the C++ destructor, which would otherwise release them a second
			// time.
			const UClass* Owner = Cast<UClass>(Property->GetOuter());
			if (Owner && !Owner->HasAnyClassFlags(CLASS_Native))
			{
				Property->DestroyValue_InContainer(Object);
			}
		}
		Object->SetFlags(RF_FinishDestroyed);
	}
	// Freeing waits for its own pass because the loop above reads each object's class and
	// properties, which may belong to the same batch.
	for (int32 Index = 0; Index < Count; ++Index)
	{
		Objects[Index]->~UObject();
		FMemory::Free(Objects[Index]);
	}
}

int32 GetLastGarbageCollectionDestroyedCount()
{
	return GLastDestroyedCount;
}
