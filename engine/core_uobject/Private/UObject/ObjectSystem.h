#pragma once

#include "UObject/Object.h"

#include <unordered_map>
#include <vector>

/** One slot of the global object array: the object and the flags kept beside it. */
struct FUObjectItem
{
	UObjectBase* Object = nullptr;
	EInternalObjectFlags Flags = EInternalObjectFlags::None;
};

/**
 * The global object array and the name hash. Used on the game thread only, like the objects in it.
 * Friend of UObjectBase, so it is the only place that writes an object's header.
 */
class FObjectSystem
{
public:
	static FObjectSystem& Get();

	/** Writes the header of an object placed in zero-filled memory and gives it a slot. */
	void RegisterObject(UObjectBase* Object, UClass* Class, EObjectFlags Flags, UObject* Outer, FName Name);
	/** Frees the object's slot and takes it out of the name hash. */
	void UnregisterObject(UObjectBase* Object);
	/** Sets the class of a bootstrapped reflection class, whose own class did not exist when it was made. */
	void SetClass(UObjectBase* Object, UClass* Class) { Object->SetClass(Class); }
	void Rename(UObjectBase* Object, FName NewName, UObject* NewOuter);

	FUObjectItem& GetItem(int32 Index) { return Items[Index]; }
	FUObjectItem* GetItem(const UObjectBase* Object) { return &Items[Object->GetUniqueID()]; }
	int32 GetMaxIndex() const { return int32(Items.size()); }
	int32 GetNumObjects() const { return NumObjects; }

	/** Every object of that name, in no particular order. */
	template <typename FunctorType>
	void ForEachWithName(FName Name, FunctorType Functor) const
	{
		auto Range = NameHash.equal_range(Name.GetComparisonIndex());
		for (auto It = Range.first; It != Range.second; ++It)
		{
			if (Functor(static_cast<UObject*>(It->second)))
			{
				return;
			}
		}
	}

private:
	std::vector<FUObjectItem> Items;
	std::vector<int32> FreeIndices;
	std::unordered_multimap<int32, UObjectBase*> NameHash;
	int32 NumObjects = 0;
};
