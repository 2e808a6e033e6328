/*
 * Ties an object's identity to the global object system: this constructor registers the object and
 * the destructor unregisters it. Internal flags live in the system's item for the object, not in
 * the object, which is why const methods can change them.
 */
#include "UObject/UObjectBase.h"

#include "ObjectSystem.h"

UObjectBase::UObjectBase(UClass* InClass, EObjectFlags InFlags, UObject* InOuter, FName InName)
{
	FObjectSystem::Get().RegisterObject(this, InClass, InFlags, InOuter, InName);
}

UObjectBase::~UObjectBase()
{
	FObjectSystem::Get().UnregisterObject(this);
}

EInternalObjectFlags UObjectBase::GetInternalFlags() const
{
	return FObjectSystem::Get().GetItem(this)->Flags;
}

void UObjectBase::SetInternalFlags(EInternalObjectFlags FlagsToSet) const
{
	FObjectSystem::Get().GetItem(this)->Flags |= FlagsToSet;
}

void UObjectBase::ClearInternalFlags(EInternalObjectFlags FlagsToClear) const
{
	FObjectSystem::Get().GetItem(this)->Flags &= ~FlagsToClear;
}

bool UObjectBase::HasAnyInternalFlags(EInternalObjectFlags FlagsToCheck) const
{
	return (FObjectSystem::Get().GetItem(this)->Flags & FlagsToCheck) != EInternalObjectFlags::None;
}

bool UObjectBase::IsValidLowLevel() const
{
	FObjectSystem& System = FObjectSystem::Get();
	// The range test must come first, as it guards the GetItem lookup; the pointer comparison then
	// rejects a slot that is empty or holds another object.
	return InternalIndex >= 0 && InternalIndex < System.GetMaxIndex() && System.GetItem(InternalIndex).Object == this;
}

void UObjectBase::SetFName(FName NewName)
{
	FObjectSystem::Get().Rename(this, NewName, OuterPrivate);
}
