/*
 * Keeps the table of live objects and a hash from names to objects. Registering fills in an
 * object's header, gives it a slot and enters its name; unregistering undoes the slot and the name
 * entry. The slot index in the object and the pointer in the slot must agree, and the hash must be
 * updated whenever a name changes.
 */
#include "ObjectSystem.h"

FObjectSystem& FObjectSystem::Get()
{
	// Never destroyed: objects may still be released by static destructors.
	static FObjectSystem* System = new FObjectSystem();
	return *System;
}

// Writes into memory whose constructor has not run yet, so there is no virtual table to check.
__attribute__((no_sanitize("vptr"))) void FObjectSystem::RegisterObject(UObjectBase* Object, UClass* Class, EObjectFlags Flags, UObject* Outer, FName Name)
{
	int32 Index;
	if (!FreeIndices.empty())
	{
		// The slot freed last is reused first: after 3 and then 7 are freed, the next object gets
		// 7. An index therefore identifies an object only while it is registered.
		Index = FreeIndices.back();
		FreeIndices.pop_back();
	}
	else
	{
		Index = int32(Items.size());
		Items.emplace_back();
	}
	Items[Index].Object = Object;
	Items[Index].Flags = (Flags & RF_MarkAsRootSet) ? EInternalObjectFlags::RootSet : EInternalObjectFlags::None;
	if (Flags & RF_MarkAsNative)
	{
		Items[Index].Flags |= EInternalObjectFlags::Native;
	}
	// These two flags live on in the slot's internal flags, so the object does not keep them.
	Object->ObjectFlags = Flags & ~(RF_MarkAsRootSet | RF_MarkAsNative);
	Object->InternalIndex = Index;
	Object->ClassPrivate = Class;
	Object->NamePrivate = Name;
	Object->OuterPrivate = Outer;
	NameHash.emplace(Name.GetComparisonIndex(), Object);
	++NumObjects;
}

void FObjectSystem::UnregisterObject(UObjectBase* Object)
{
	const int32 Index = Object->InternalIndex;
	// Makes a second call for the same object harmless, since the first one set its index to -1.
	if (Index < 0 || Index >= int32(Items.size()) || Items[Index].Object != Object)
	{
		return;
	}
	auto Range = NameHash.equal_range(Object->NamePrivate.GetComparisonIndex());
	for (auto It = Range.first; It != Range.second; ++It)
	{
		if (It->second == Object)
		{
			NameHash.erase(It);
			break;
		}
	}
	Items[Index] = FUObjectItem();
	FreeIndices.push_back(Index);
	Object->InternalIndex = -1;
	--NumObjects;
}

void FObjectSystem::Rename(UObjectBase* Object, FName NewName, UObject* NewOuter)
{
	// The old entry is found through the old name, so this must happen before NamePrivate is
	// overwritten.
	auto Range = NameHash.equal_range(Object->NamePrivate.GetComparisonIndex());
	for (auto It = Range.first; It != Range.second; ++It)
	{
		if (It->second == Object)
		{
			NameHash.erase(It);
			break;
		}
	}
	Object->NamePrivate = NewName;
	Object->OuterPrivate = NewOuter;
	NameHash.emplace(NewName.GetComparisonIndex(), Object);
}
