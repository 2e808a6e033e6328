/*
 * Lays out the runtime descriptions of structs, classes and functions, and answers lookups on
 * them. Fields are first collected in Children through AddField; Link then gives the properties
 * among them offsets and threads them into two chains, PropertyLink and RefLink, which the lookup,
 * initialise, copy, compare and destroy code walks. A base must be linked before a struct that
 * inherits its properties, because Link reads the base's size and chains. A native function needs
 * its entry in the owner class's table before Bind runs, and Bind must run before Invoke.
 */
#include "UObject/Class.h"

#include "UObject/GarbageCollection.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"

#include <map>

UField::UField(const FObjectInitializer& ObjectInitializer)
	: UObject(ObjectInitializer)
{
}

// The search starts at the outer, so a struct never returns itself; null means that no outer is a
// struct.
UStruct* UField::GetOwnerStruct() const
{
	for (UObject* Outer = GetOuter(); Outer; Outer = Outer->GetOuter())
	{
		if (UStruct* Struct = Cast<UStruct>(Outer))
		{
			return Struct;
		}
	}
	return nullptr;
}

// Unlike GetOwnerStruct, the search starts at this field itself, so a UClass is its own owner
// class.
UClass* UField::GetOwnerClass() const
{
	for (UObject* Outer = const_cast<UField*>(this); Outer; Outer = Outer->GetOuter())
	{
		if (UClass* Class = Cast<UClass>(Outer))
		{
			return Class;
		}
	}
	return nullptr;
}

UStruct::UStruct(const FObjectInitializer& ObjectInitializer)
	: UField(ObjectInitializer)
{
}

// A struct counts as a child of itself. A null SomeBase gives false, since the loop ends before
// Struct can equal it.
bool UStruct::IsChildOf(const UStruct* SomeBase) const
{
	for (const UStruct* Struct = this; Struct; Struct = Struct->GetSuperStruct())
	{
		if (Struct == SomeBase)
		{
			return true;
		}
	}
	return false;
}

// Appends at the tail because Link assigns offsets in list order. The list runs through the
// field's own Next, so a field can sit in one struct's list only. The new field gets no offset and
// no place in PropertyLink until Link runs.
void UStruct::AddField(UField* Field)
{
	Field->Next = nullptr;
	UField** Tail = &Children;
	while (*Tail)
	{
		Tail = &(*Tail)->Next;
	}
	*Tail = Field;
}

// With bLayoutFromScratch the sizes, offsets and alignment are computed anew. Without it the
// offsets already stored are kept and only the chains are rebuilt, plus the element size of a
// property that has none yet.
void UStruct::Link(bool bLayoutFromScratch)
{
	UStruct* const Inherited = InheritsProperties() ? SuperStruct : nullptr;
	// Own properties start where the base's end, so a pointer to a derived instance also works
	// with the base's offsets.
	int32 Offset = Inherited ? Inherited->PropertiesSize : 0;
	if (bLayoutFromScratch)
	{
		MinAlignment = Inherited ? Inherited->MinAlignment : 1;
	}

	// The chains hold this struct's own properties in declaration order and then continue into the
	// base's chains, so every struct shares its base's nodes without changing them.
	UProperty** Tail = &PropertyLink;
	// Each tail points at the link to be written next, so the first property needs no special case
	// and an empty struct ends up with the base's chain directly.
	UProperty** RefTail = &RefLink;
	for (UField* Field = Children; Field; Field = Field->Next)
	{
		UProperty* Property = Cast<UProperty>(Field);
		if (Property == nullptr)
		{
			continue;
		}
		if (Property->ElementSize == 0 || bLayoutFromScratch)
		{
			// This must come before the layout step below, which asks the property for its
			// alignment and size.
			Property->LinkInternal();
		}
		if (bLayoutFromScratch)
		{
			const int32 Alignment = Property->GetMinAlignment();
			// Rounds up to the next multiple of the alignment: offset 5 with alignment 4 gives (5
			// + 3) / 4 * 4 = 8, while offset 8 stays 8.
			Offset = (Offset + Alignment - 1) / Alignment * Alignment;
			Property->SetOffset_Internal(Offset);
			Offset += Property->GetSize();
			MinAlignment = MinAlignment > Alignment ? MinAlignment : Alignment;
		}
		*Tail = Property;
		Tail = &Property->PropertyLinkNext;
		if (Property->ContainsObjectReference())
		{
			*RefTail = Property;
			RefTail = &Property->NextRef;
		}
	}
	*Tail = Inherited ? Inherited->PropertyLink : nullptr;
	*RefTail = Inherited ? Inherited->RefLink : nullptr;
	if (bLayoutFromScratch)
	{
		// The size is the end of the last property, with no rounding to MinAlignment. Code that
		// steps through arrays of the struct takes its stride from GetStructureSize instead.
		PropertiesSize = Offset;
	}
}

// Own properties come first in the chain, so a property hides one of the same name in a base.
UProperty* UStruct::FindPropertyByName(FName InName) const
{
	for (UProperty* Property = PropertyLink; Property; Property = Property->PropertyLinkNext)
	{
		if (Property->GetFName() == InName)
		{
			return Property;
		}
	}
	return nullptr;
}

// The memory is zeroed first, so padding is cleared as well and each property starts from zeroed
// storage. Inherited properties are covered because the chain runs on into the base.
void UStruct::InitializeStruct(void* Dest, int32 ArrayDim) const
{
	const int32 Stride = GetStructureSize();
	FMemory::Memzero(Dest, SIZE_T(Stride) * ArrayDim);
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		for (UProperty* Property = PropertyLink; Property; Property = Property->PropertyLinkNext)
		{
			Property->InitializeValue_InContainer(static_cast<uint8*>(Dest) + Index * Stride);
		}
	}
}

void UStruct::DestroyStruct(void* Dest, int32 ArrayDim) const
{
	const int32 Stride = GetStructureSize();
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		for (UProperty* Property = PropertyLink; Property; Property = Property->PropertyLinkNext)
		{
			Property->DestroyValue_InContainer(static_cast<uint8*>(Dest) + Index * Stride);
		}
	}
}

// Reports the base, the fields and the types that the fields refer to, so that a reachable struct
// keeps what its layout depends on.
void UStruct::AddReferencedFields(FReferenceCollector& Collector)
{
	Collector.AddReferencedObject(SuperStruct, this);
	for (UField* Field = Children; Field; Field = Field->Next)
	{
		// The collector takes a reference it may set to null. Handing it a local copy keeps the
		// Children chain whole while the loop still follows it.
		UObject* FieldObject = Field;
		Collector.AddReferencedObject(FieldObject, this);
		if (UObjectProperty* ObjectProperty = Cast<UObjectProperty>(Field))
		{
			Collector.AddReferencedObject(ObjectProperty->PropertyClass, this);
		}
		else if (UStructProperty* StructProperty = Cast<UStructProperty>(Field))
		{
			Collector.AddReferencedObject(StructProperty->Struct, this);
		}
		else if (UArrayProperty* ArrayProperty = Cast<UArrayProperty>(Field))
		{
			Collector.AddReferencedObject(ArrayProperty->Inner, this);
		}
	}
}

namespace
{
	// The table is created on first use, so registrations made during static initialisation work
	// in any order. It is never destroyed, so it also outlives static destructors.
	std::map<int32, ICppStructOps*>& GetDeferredCppStructOps()
	{
		static std::map<int32, ICppStructOps*>* Deferred = new std::map<int32, ICppStructOps*>();
		return *Deferred;
	}
}

UScriptStruct::UScriptStruct(const FObjectInitializer& ObjectInitializer)
	: UStruct(ObjectInitializer)
{
}

// Holds the operations until the struct of that name asks for them in PrepareCppStructOps. The
// table owns the pointer: a later registration under the same name deletes the one still waiting.
void UScriptStruct::DeferCppStructOps(FName Target, ICppStructOps* InCppStructOps)
{
	NoteCompiledInRegistration(TEXT("DeferCppStructOps"), *Target.ToString());
	ICppStructOps*& Slot = GetDeferredCppStructOps()[Target.GetComparisonIndex()];
	delete Slot;
	Slot = InCppStructOps;
}

// Does nothing once the operations are set. If none were registered, CppStructOps stays null and
// the struct is handled property by property.
void UScriptStruct::PrepareCppStructOps()
{
	if (CppStructOps)
	{
		return;
	}
	auto Found = GetDeferredCppStructOps().find(GetFName().GetComparisonIndex());
	if (Found == GetDeferredCppStructOps().end())
	{
		return;
	}
	ICppStructOps* Ops = Found->second;
	// The entry leaves the table with the handover, so a later registration under this name cannot
	// delete operations now in use.
	GetDeferredCppStructOps().erase(Found);
	SetCppStructOps(Ops);
}

// InCppStructOps must not be null. Flags are only added here, so those set earlier stay.
void UScriptStruct::SetCppStructOps(ICppStructOps* InCppStructOps)
{
	CppStructOps = InCppStructOps;

	StructFlags |= STRUCT_Native;
	if (!CppStructOps->HasDestructor())
	{
		StructFlags |= STRUCT_NoDestructor;
	}
	if (CppStructOps->HasZeroConstructor())
	{
		StructFlags |= STRUCT_ZeroConstructor;
	}
	if (CppStructOps->IsPlainOldData())
	{
		StructFlags |= STRUCT_IsPlainOldData;
	}
	if (CppStructOps->HasCopy())
	{
		StructFlags |= STRUCT_CopyNative;
	}
	if (CppStructOps->HasIdentical())
	{
		StructFlags |= STRUCT_IdenticalNative;
	}
	if (CppStructOps->HasExportTextItem())
	{
		StructFlags |= STRUCT_ExportTextItemNative;
	}
	if (CppStructOps->HasImportTextItem())
	{
		StructFlags |= STRUCT_ImportTextItemNative;
	}
	if (CppStructOps->HasAddStructReferencedObjects())
	{
		StructFlags |= STRUCT_AddStructReferencedObjects;
	}
}

// Without native operations the property walk does the work. With them, a type with a zero
// constructor needs only the zeroing, a type with a no-op constructor skips the zeroing, and other
// types are zeroed and then constructed one element at a time.
void UScriptStruct::InitializeStruct(void* Dest, int32 ArrayDim) const
{
	if (CppStructOps == nullptr)
	{
		UStruct::InitializeStruct(Dest, ArrayDim);
		return;
	}
	const int32 Stride = GetStructureSize();
	if (!CppStructOps->HasNoopConstructor())
	{
		FMemory::Memzero(Dest, SIZE_T(Stride) * ArrayDim);
	}
	if (!CppStructOps->HasZeroConstructor())
	{
		for (int32 Index = 0; Index < ArrayDim; ++Index)
		{
			CppStructOps->Construct(static_cast<uint8*>(Dest) + Index * Stride);
		}
	}
}

void UScriptStruct::DestroyStruct(void* Dest, int32 ArrayDim) const
{
	if (CppStructOps == nullptr)
	{
		UStruct::DestroyStruct(Dest, ArrayDim);
		return;
	}
	if (CppStructOps->HasDestructor())
	{
		const int32 Stride = GetStructureSize();
		for (int32 Index = 0; Index < ArrayDim; ++Index)
		{
			CppStructOps->Destruct(static_cast<uint8*>(Dest) + Index * Stride);
		}
	}
}

// Tries the cheapest faithful way first: the type's own copy, then one block copy for plain data,
// then each property in turn. A native Copy that returns false has declined, and the next way is
// tried.
void UScriptStruct::CopyScriptStruct(void* Dest, const void* Src, int32 ArrayDim) const
{
	if (CppStructOps && CppStructOps->HasCopy() && CppStructOps->Copy(Dest, Src, ArrayDim))
	{
		return;
	}
	if (CppStructOps && CppStructOps->IsPlainOldData())
	{
		FMemory::Memcpy(Dest, Src, SIZE_T(GetStructureSize()) * ArrayDim);
		return;
	}
	const int32 Stride = GetStructureSize();
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		for (UProperty* Property = PropertyLink; Property; Property = Property->PropertyLinkNext)
		{
			Property->CopyCompleteValue_InContainer(static_cast<uint8*>(Dest) + Index * Stride, static_cast<const uint8*>(Src) + Index * Stride);
		}
	}
}

bool UScriptStruct::CompareScriptStruct(const void* A, const void* B, uint32 PortFlags) const
{
	bool bResult = false;
	// The return value of Identical says whether it handled the comparison; the answer itself
	// arrives in bResult.
	if (CppStructOps && CppStructOps->HasIdentical() && CppStructOps->Identical(A, B, PortFlags, bResult))
	{
		return bResult;
	}
	for (UProperty* Property = PropertyLink; Property; Property = Property->PropertyLinkNext)
	{
		// A property can be a fixed-size array, so each of its elements is compared.
		for (int32 Index = 0; Index < Property->ArrayDim; ++Index)
		{
			if (!Property->Identical(Property->ContainerPtrToValuePtr(A, Index), Property->ContainerPtrToValuePtr(B, Index), PortFlags))
			{
				return false;
			}
		}
	}
	return true;
}

UFunction::UFunction(const FObjectInitializer& ObjectInitializer)
	: UStruct(ObjectInitializer)
{
}

UFunction* UFunction::GetSuperFunction() const
{
	return static_cast<UFunction*>(SuperStruct);
}

UProperty* UFunction::GetReturnProperty() const
{
	for (UProperty* Property = PropertyLink; Property; Property = Property->PropertyLinkNext)
	{
		if (Property->HasAnyPropertyFlags(CPF_ReturnParm))
		{
			return Property;
		}
	}
	return nullptr;
}

// Derives the parameter figures from the finished layout. The return value counts as a parameter:
// an int at offset 0 and a returned bool of one byte at offset 4 give NumParms 2, ParmsSize 5 and
// ReturnValueOffset 4.
void UFunction::Link(bool bLayoutFromScratch)
{
	UStruct::Link(bLayoutFromScratch);
	NumParms = 0;
	ParmsSize = 0;
	// This value stays when the function returns nothing, so it has to be tested before it is used
	// as an offset.
	ReturnValueOffset = 0xFFFF;
	for (UProperty* Property = PropertyLink; Property; Property = Property->PropertyLinkNext)
	{
		if (!Property->HasAnyPropertyFlags(CPF_Parm))
		{
			continue;
		}
		++NumParms;
		// Each parameter overwrites the last result, so the final one decides the size. That
		// covers the whole parameter block only while locals are declared after the parameters.
		ParmsSize = uint16(Property->GetOffset_ForInternal() + Property->GetSize());
		if (Property->HasAnyPropertyFlags(CPF_ReturnParm))
		{
			ReturnValueOffset = uint16(Property->GetOffset_ForInternal());
		}
	}
}

// A function without FUNC_Native runs through ProcessInternal. A native one is looked up in the
// table of its owner class alone, not in those of the bases, and a missing entry is fatal.
void UFunction::Bind()
{
	if (!HasAnyFunctionFlags(FUNC_Native))
	{
		Func = &UObject::ProcessInternal;
		return;
	}
	UClass* OwnerClass = GetOwnerClass();
	const FName Name = GetFName();
	for (const FNativeFunctionLookup& Lookup : OwnerClass->NativeFunctionLookupTable)
	{
		if (Lookup.Name == Name)
		{
			Func = Lookup.Pointer;
			return;
		}
	}
	LowLevelFatalError(TEXT("Failed to bind native function %s: class %s registers no native entry of that name"), *GetPathName(), *OwnerClass->GetName());
}

void UFunction::Invoke(UObject* Obj, FFrame& Stack, void* const Result)
{
	checkf(Func != nullptr, TEXT("Function %s was never bound"), *GetPathName());
	(*Func)(Obj, Stack, Result);
}

UClass::UClass(const FObjectInitializer& ObjectInitializer)
	: UStruct(ObjectInitializer)
{
}

void UClass::AddNativeFunction(const ANSICHAR* InName, FNativeFuncPtr InPointer)
{
	AddNativeFunction(*FString(InName), InPointer);
}

// A second registration of a name replaces the pointer. Functions bound earlier keep the old one,
// since Bind copies it into Func.
void UClass::AddNativeFunction(const TCHAR* InName, FNativeFuncPtr InPointer)
{
	const FName Name(InName);
	for (FNativeFunctionLookup& Existing : NativeFunctionLookupTable)
	{
		if (Existing.Name == Name)
		{
			Existing.Pointer = InPointer;
			return;
		}
	}
	NativeFunctionLookupTable.Add(FNativeFunctionLookup{Name, InPointer});
}

void UClass::AddFunctionToFunctionMap(UFunction* Function, FName FuncName)
{
	FuncMap[FuncName.GetComparisonIndex()] = Function;
}

// The most derived class is searched first, so an override is found before the function it
// replaces. ExcludeSuper ends the search after this class.
UFunction* UClass::FindFunctionByName(FName InName, EIncludeSuperFlag::Type IncludeSuper) const
{
	for (const UClass* Class = this; Class; Class = Class->GetSuperClass())
	{
		auto Found = Class->FuncMap.find(InName.GetComparisonIndex());
		if (Found != Class->FuncMap.end())
		{
			return Found->second;
		}
		if (IncludeSuper == EIncludeSuperFlag::ExcludeSuper)
		{
			break;
		}
	}
	return nullptr;
}

bool UClass::ImplementsInterface(const UClass* SomeInterface) const
{
	for (const UClass* Class = this; Class; Class = Class->GetSuperClass())
	{
		for (const FImplementedInterface& Interface : Class->Interfaces)
		{
			// An interface derived from SomeInterface also counts as implementing it.
			if (Interface.Class && Interface.Class->IsChildOf(SomeInterface))
			{
				return true;
			}
		}
	}
	return false;
}

void UClass::Link(bool bLayoutFromScratch)
{
	UStruct::Link(bLayoutFromScratch);
	// The chain includes inherited properties, so a class gets the flag for an instanced reference
	// in a base too.
	for (UProperty* Property = PropertyLink; Property; Property = Property->PropertyLinkNext)
	{
		if (Property->HasAnyPropertyFlags(CPF_ContainsInstancedReference | CPF_InstancedReference))
		{
			ClassFlags |= CLASS_HasInstancedReference;
			break;
		}
	}
}

void UClass::AddReferencedFields(FReferenceCollector& Collector)
{
	UStruct::AddReferencedFields(Collector);
	Collector.AddReferencedObject(ClassWithin, this);
	Collector.AddReferencedObject(ClassDefaultObject, this);
	for (FImplementedInterface& Interface : Interfaces)
	{
		Collector.AddReferencedObject(Interface.Class, this);
	}
	for (auto& Entry : FuncMap)
	{
		Collector.AddReferencedObject(Entry.second, this);
	}
}

void FNativeFunctionRegistrar::RegisterFunction(UClass* Class, const ANSICHAR* InName, FNativeFuncPtr InPointer)
{
	Class->AddNativeFunction(InName, InPointer);
}

void FNativeFunctionRegistrar::RegisterFunctions(UClass* Class, const FNameNativePtrPair* InArray, int32 NumFunctions)
{
	for (int32 Index = 0; Index < NumFunctions; ++Index)
	{
		Class->AddNativeFunction(InArray[Index].NameUTF8, InArray[Index].Pointer);
	}
}
