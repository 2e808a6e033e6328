/*
 * Creates objects and finds them again. StaticConstructObject_Internal allocates zeroed memory,
 * registers the object and runs the class constructor with a temporary FObjectInitializer; when
 * that temporary dies, PostConstructInit fills properties from the archetype and gives the object
 * its own instanced sub-objects. UClass::GetDefaultObject takes a similar path on demand, base
 * class first, and supplies the archetype when no template is given. Searches by name go through
 * StaticFindObjectFast, which compares outer and class as well; package creation and name
 * generation rely on it.
 */
#include "UObject/UObjectGlobals.h"

#include "ObjectSystem.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"

namespace
{
	// Innermost initializer on this thread. Each one remembers its predecessor, so constructions
	// nested inside a constructor behave like a stack.
	thread_local FObjectInitializer* GCurrentInitializer = nullptr;

	/** Whether the property belongs to a class that content defined (so no native constructor built it). */
	bool IsContentProperty(const UProperty* Property)
	{
		// The inner property of an array has the array property as its outer, so the cast gives
		// null and the answer is false; its value is handled as part of the array.
		const UClass* Owner = Cast<UClass>(Property->GetOuter());
		return Owner && !Owner->HasAnyClassFlags(CLASS_Native);
	}

	/** Replaces references to the archetype's sub-objects by new sub-objects of Obj made from them. */
	void InstanceSubobjects(const UStruct* Struct, void* Container, UObject* Obj, UObject* Archetype);

	void InstanceValue(const UProperty* Property, void* Value, UObject* Obj, UObject* Archetype)
	{
		if (const UObjectProperty* ObjectProperty = Cast<UObjectProperty>(Property))
		{
			if (!ObjectProperty->HasAnyPropertyFlags(CPF_InstancedReference))
			{
				return;
			}
			for (int32 Index = 0; Index < ObjectProperty->ArrayDim; ++Index)
			{
				UObject*& Reference = static_cast<UObject**>(Value)[Index];
				// References to objects outside the archetype stay shared. Those inside it would
				// otherwise leave Obj pointing into its template.
				if (Reference && Reference->IsIn(Archetype))
				{
					// The old sub-object serves as template for the new one, so its own instanced
					// sub-objects are replaced in turn when the new object's initializer finishes.
					// The name is kept, which requires that Obj does not hold an object of that
					// name yet.
					Reference = StaticConstructObject_Internal(Reference->GetClass(), Obj, Reference->GetFName(), Reference->GetFlags() & ~(RF_ArchetypeObject | RF_ClassDefaultObject), Reference);
				}
			}
		}
		else if (const UArrayProperty* ArrayProperty = Cast<UArrayProperty>(Property))
		{
			FScriptArrayHelper Array(ArrayProperty, Value);
			for (int32 Index = 0; Index < Array.Num(); ++Index)
			{
				InstanceValue(ArrayProperty->Inner, Array.GetRawPtr(Index), Obj, Archetype);
			}
		}
		else if (const UStructProperty* StructProperty = Cast<UStructProperty>(Property))
		{
			for (int32 Index = 0; Index < StructProperty->ArrayDim; ++Index)
			{
				// Elements of a fixed array lie ElementSize bytes apart: with a size of 24, index
				// 2 starts 48 bytes after Value.
				InstanceSubobjects(StructProperty->Struct, static_cast<uint8*>(Value) + Index * StructProperty->ElementSize, Obj, Archetype);
			}
		}
	}

	void InstanceSubobjects(const UStruct* Struct, void* Container, UObject* Obj, UObject* Archetype)
	{
		for (UProperty* Property = Struct->PropertyLink; Property; Property = Property->PropertyLinkNext)
		{
			if (Property->HasAnyPropertyFlags(CPF_InstancedReference | CPF_ContainsInstancedReference))
			{
				InstanceValue(Property, Property->ContainerPtrToValuePtr(Container), Obj, Archetype);
			}
		}
	}
}

FObjectInitializer::FObjectInitializer(UObject* InObj, UObject* InObjectArchetype, bool bInCopyTransientsFromClassDefaults, bool bInShouldInitializePropsFromArchetype)
	: Obj(InObj)
	, ObjectArchetype(InObjectArchetype)
	, bCopyTransientsFromClassDefaults(bInCopyTransientsFromClassDefaults)
	, bShouldInitializePropsFromArchetype(bInShouldInitializePropsFromArchetype)
	, PreviousInitializer(GCurrentInitializer)
{
	GCurrentInitializer = this;
}

// The initializer is a temporary in the call to the class constructor, so this runs after the
// whole constructor chain has returned and before the creating function hands out the object.
FObjectInitializer::~FObjectInitializer()
{
	// Restored before PostConstructInit, which may construct sub-objects: Get() must by then
	// return the enclosing construction's initializer, not this finished one.
	GCurrentInitializer = PreviousInitializer;
	PostConstructInit();
}

FObjectInitializer& FObjectInitializer::Get()
{
	checkf(GCurrentInitializer != nullptr, TEXT("FObjectInitializer::Get() called outside of object construction"));
	return *GCurrentInitializer;
}

void FObjectInitializer::PostConstructInit()
{
	UClass* Class = Obj->GetClass();
	if (!Class->HasAnyClassFlags(CLASS_Constructed))
	{
		// Objects made while the object system bootstraps have no reflected properties yet.
		return;
	}

	// Content properties were not built by any native constructor.
	for (UProperty* Property = Class->PropertyLink; Property; Property = Property->PropertyLinkNext)
	{
		if (IsContentProperty(Property))
		{
			// Brings each value into a valid state before the copy below assigns to it.
			Property->InitializeValue_InContainer(Obj);
		}
	}

	const bool bIsDefaultObject = Obj->HasAnyFlags(RF_ClassDefaultObject);
	UObject* Archetype = ObjectArchetype;
	if (Archetype == nullptr)
	{
		// A default object inherits from its super class's default object, any other object from
		// that of its own class. At the root of the hierarchy there is no super class, so the
		// default object has no archetype and the copy is skipped.
		UClass* DefaultsClass = bIsDefaultObject ? Class->GetSuperClass() : Class;
		Archetype = DefaultsClass ? DefaultsClass->GetDefaultObject() : nullptr;
	}

	if (bShouldInitializePropsFromArchetype && Archetype && Archetype != Obj)
	{
		// The native constructor already gave native properties their class-default values: from a class
		// default object only content properties need copying, from any other template everything.
		// Transients come from the class defaults instead when the caller asks for it.
		const bool bFromClassDefaults = Archetype->HasAnyFlags(RF_ClassDefaultObject);
		// For an object made from template T with the flag set, ordinary properties come from T
		// and transient ones from the class default object. Without the flag both come from T.
		UObject* const TransientSource = bCopyTransientsFromClassDefaults && !bFromClassDefaults && !bIsDefaultObject ? Class->GetDefaultObject() : Archetype;
		for (UProperty* Property = Class->PropertyLink; Property; Property = Property->PropertyLinkNext)
		{
			if (bFromClassDefaults && !IsContentProperty(Property))
			{
				continue;
			}
			UObject* const Source = Property->HasAnyPropertyFlags(CPF_Transient) ? TransientSource : Archetype;
			// The source must have the property too. When class B adds X to its base A, B's
			// default object is filled from A's, which has no X at that offset, so X keeps its
			// initialized value.
			if (Source == nullptr || !Source->GetClass()->IsChildOf(Cast<UStruct>(Property->GetOuter())))
			{
				continue;
			}
			Property->CopyCompleteValue_InContainer(Obj, Source);
		}
		// Must follow the copy, which has just put the archetype's own sub-object pointers into
		// Obj. Default objects keep those pointers.
		if (!bIsDefaultObject && Class->HasAnyClassFlags(CLASS_HasInstancedReference))
		{
			InstanceSubobjects(Class, Obj, Obj, Archetype);
		}
	}
	Obj->PostInitProperties();
}

UPackage* GetTransientPackage()
{
	static UPackage* TransientPackage = nullptr;
	if (TransientPackage == nullptr)
	{
		TransientPackage = CreatePackage(nullptr, TEXT("/Engine/Transient"));
		TransientPackage->SetFlags(RF_Transient);
		TransientPackage->AddToRoot();
	}
	return TransientPackage;
}

UPackage* FindPackage(UObject* InOuter, const TCHAR* PackageName)
{
	// FNAME_Find does not add the name to the name table. An unknown name comes back as None, for
	// which the search returns null.
	return static_cast<UPackage*>(StaticFindObjectFast(UPackage::StaticClass(), InOuter, FName(PackageName, FNAME_Find), true));
}

UPackage* CreatePackage(UObject* InOuter, const TCHAR* PackageName)
{
	if (UPackage* Existing = FindPackage(InOuter, PackageName))
	{
		return Existing;
	}
	// While the object system bootstraps, making the package class may make this very package.
	UClass* PackageClass = UPackage::StaticClass();
	if (UPackage* Existing = FindPackage(InOuter, PackageName))
	{
		return Existing;
	}
	return static_cast<UPackage*>(StaticConstructObject_Internal(PackageClass, InOuter, FName(PackageName), RF_Public));
}

FName MakeUniqueObjectName(UObject* Outer, const UClass* Class, FName BaseName)
{
	const FString Base = BaseName.IsNone() ? Class->GetName() : BaseName.ToString();
	// Counts up from 0 until a name is free: for a base of "Door" with Door_0 and Door_1 taken,
	// the result is Door_2.
	for (int32 Suffix = 0;; ++Suffix)
	{
		const FName Candidate(Base + FString::Printf(TEXT("_%d"), Suffix));
		// A null class makes objects of whatever class block the name, matching the check in
		// StaticAllocateObject.
		if (StaticFindObjectFast(nullptr, Outer, Candidate, false) == nullptr)
		{
			return Candidate;
		}
	}
}

// The object's memory holds no constructed object yet, so there is no virtual table to check.
__attribute__((no_sanitize("vptr"))) UObject* StaticAllocateObject(const UClass* Class, UObject* InOuter, FName Name, EObjectFlags SetFlags)
{
	checkf(Class != nullptr, TEXT("StaticAllocateObject called without a class"));
	if (Name.IsNone())
	{
		Name = MakeUniqueObjectName(InOuter, Class);
	}
	else
	{
		checkf(StaticFindObjectFast(nullptr, InOuter, Name, false) == nullptr, TEXT("Cannot create object %s: its outer already holds an object of that name"), *Name.ToString());
	}
	const int32 Size = Class->GetPropertiesSize();
	const int32 Alignment = Class->GetMinAlignment();
	// Alignments up to 16 are passed as 0, the allocator's default; a larger one, such as 32, is
	// requested explicitly.
	void* Memory = FMemory::Malloc(SIZE_T(Size), Alignment > 16 ? uint32(Alignment) : 0);
	checkf(Memory != nullptr, TEXT("Out of memory creating an object of class %s"), *Class->GetName());
	// Must come before RegisterObject, or it would wipe the header written there.
	FMemory::Memzero(Memory, SIZE_T(Size));
	// The header is written before the constructor runs; UObjectBase's default constructor keeps it.
	UObject* Object = reinterpret_cast<UObject*>(Memory);
	FObjectSystem::Get().RegisterObject(Object, const_cast<UClass*>(Class), SetFlags, InOuter, Name);
	return Object;
}

UObject* StaticConstructObject_Internal(const UClass* Class, UObject* InOuter, FName Name, EObjectFlags SetFlags, UObject* Template, bool bCopyTransientsFromClassDefaults)
{
	checkf(Class != nullptr, TEXT("Unable to create a new object: no class given"));
	// An abstract class may still have a default object, hence the exception for that flag.
	checkf(!Class->HasAnyClassFlags(CLASS_Abstract) || (SetFlags & RF_ClassDefaultObject), TEXT("Unable to create a new object of class %s: the class is abstract, only classes derived from it can have objects"), *Class->GetPathName());
	checkf(Class->ClassConstructor != nullptr, TEXT("Unable to create a new object of class %s: the class has no constructor"), *Class->GetPathName());
	if (Template)
	{
		// Properties are copied from the template at the offsets of Class, so the template must be
		// of that class or one derived from it.
		checkf(Template->IsA(Class), TEXT("Unable to create a new object of class %s from template %s of another class"), *Class->GetPathName(), *Template->GetFullName());
	}
	UObject* Object = StaticAllocateObject(Class, InOuter, Name, SetFlags);
	(*Class->ClassConstructor)(FObjectInitializer(Object, Template, bCopyTransientsFromClassDefaults, true));
	return Object;
}

UObject* StaticFindObjectFast(const UClass* ObjectClass, const UObject* InOuter, FName InName, bool bExactClass)
{
	if (InName.IsNone())
	{
		return nullptr;
	}
	UObject* Result = nullptr;
	FObjectSystem::Get().ForEachWithName(InName, [&](UObject* Candidate)
	{
		// Without an outer, any outermost object (a package) of that name.
		const bool bOuterMatches = InOuter ? Candidate->GetOuter() == InOuter : Candidate->GetOuter() == nullptr;
		const bool bClassMatches = ObjectClass == nullptr || (bExactClass ? Candidate->GetClass() == ObjectClass : Candidate->IsA(ObjectClass));
		if (bOuterMatches && bClassMatches)
		{
			Result = Candidate;
			return true;
		}
		return false;
	});
	return Result;
}

UObject* StaticFindObject(const UClass* ObjectClass, UObject* InOuter, const TCHAR* Name, bool bExactClass)
{
	if (Name == nullptr || *Name == 0)
	{
		return nullptr;
	}
	// With an outer given, Name is taken as one plain name and is not split at separators.
	if (InOuter)
	{
		return StaticFindObjectFast(ObjectClass, InOuter, FName(Name, FNAME_Find), bExactClass);
	}
	// "Outer.Name" or "Outer:Name": resolve the outer first.
	const FString Path(Name);
	int32 Split = INDEX_NONE;
	// Splitting at the last separator leaves the rest to the recursion: "Package.Asset:Sub" gives
	// "Package.Asset" and "Sub", then "Package" and "Asset", and "Package" is looked up as an
	// outermost object.
	for (int32 Index = Path.Len() - 1; Index >= 0; --Index)
	{
		if (Path[Index] == TEXT('.') || Path[Index] == TEXT(':'))
		{
			Split = Index;
			break;
		}
	}
	if (Split == INDEX_NONE)
	{
		return StaticFindObjectFast(ObjectClass, nullptr, FName(Name, FNAME_Find), bExactClass);
	}
	UObject* Outer = StaticFindObject(nullptr, nullptr, *Path.Left(Split), false);
	if (Outer == nullptr)
	{
		return nullptr;
	}
	return StaticFindObjectFast(ObjectClass, Outer, FName(Path.Mid(Split + 1), FNAME_Find), bExactClass);
}

void GetObjectsWithOuter(const UObject* Outer, TArray<UObject*>& Results, bool bIncludeNestedObjects)
{
	FObjectSystem& System = FObjectSystem::Get();
	// Scans the whole object table, so the cost grows with the number of slots in it, not with the
	// number of results. Empty slots hold null.
	for (int32 Index = 0; Index < System.GetMaxIndex(); ++Index)
	{
		UObject* Object = static_cast<UObject*>(System.GetItem(Index).Object);
		if (Object && (bIncludeNestedObjects ? Object->IsIn(Outer) : Object->GetOuter() == Outer))
		{
			Results.Add(Object);
		}
	}
}

int32 GetNumObjects()
{
	return FObjectSystem::Get().GetNumObjects();
}

UObject* UClass::GetDefaultObject(bool bCreateIfNeeded)
{
	if (ClassDefaultObject == nullptr && bCreateIfNeeded && ClassConstructor != nullptr)
	{
		// The base's defaults first: content properties inherit their values from it.
		if (UClass* SuperClass = GetSuperClass())
		{
			SuperClass->GetDefaultObject();
		}
		// Asked again because making the super class's defaults can run constructors that already
		// made this one.
		if (ClassDefaultObject == nullptr)
		{
			const FName DefaultName(FString(TEXT("Default__")) + GetName());
			UObject* Object = StaticAllocateObject(this, GetOuter(), DefaultName, RF_Public | RF_ClassDefaultObject | RF_ArchetypeObject);
			// Stored before the constructor runs, so that a constructor asking for this default
			// object gets the one under construction instead of starting a second under the same
			// name.
			ClassDefaultObject = Object;
			(*ClassConstructor)(FObjectInitializer(Object, nullptr, false, true));
		}
	}
	return ClassDefaultObject;
}

UPackage::UPackage(const FObjectInitializer& ObjectInitializer)
	: UObject(ObjectInitializer)
{
}

UClass* FObjectInitializer::GetClass() const
{
	return Obj->GetClass();
}
