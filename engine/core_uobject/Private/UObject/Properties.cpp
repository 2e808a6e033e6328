#include "UObject/UnrealType.h"

#include "UObject/GarbageCollection.h"
#include "UObject/UObjectGlobals.h"

UProperty::UProperty(const FObjectInitializer& ObjectInitializer)
	: UField(ObjectInitializer)
{
}

bool UStrProperty::Identical(const void* A, const void* B, uint32) const
{
	const FString& ValueA = *static_cast<const FString*>(A);
	return B ? ValueA.Equals(*static_cast<const FString*>(B), ESearchCase::CaseSensitive) : ValueA.IsEmpty();
}

bool UTextProperty::Identical(const void* A, const void* B, uint32) const
{
	const FText& TextA = *static_cast<const FText*>(A);
	if (B == nullptr)
	{
		const FTextData& Data = TextA.GetData();
		return TextA.IdenticalTo(FText::GetEmpty()) || (Data.Source.IsEmpty() && !Data.bLocalizable && !Data.bCultureInvariant);
	}
	const FText& TextB = *static_cast<const FText*>(B);
	if (TextA.IdenticalTo(TextB))
	{
		return true;
	}
	// Texts that export alike: a culture-invariant text is not the plain text of the same source.
	const FTextData& DataA = TextA.GetData();
	const FTextData& DataB = TextB.GetData();
	return DataA.bLocalizable == DataB.bLocalizable && DataA.bCultureInvariant == DataB.bCultureInvariant && DataA.Source.Equals(DataB.Source, ESearchCase::CaseSensitive) && DataA.Namespace.Equals(DataB.Namespace, ESearchCase::CaseSensitive) && DataA.Key.Equals(DataB.Key, ESearchCase::CaseSensitive);
}

namespace
{
	/** "U" or "A": actors carry their own prefix in native code. */
	const TCHAR* GetPrefixCPP(const UClass* Class)
	{
		for (const UClass* Walk = Class; Walk; Walk = Walk->GetSuperClass())
		{
			if (Walk->GetFName() == FName(TEXT("Actor"), FNAME_Find) && Walk->GetOuter() && Walk->GetOuter()->GetFName() == FName(TEXT("/Script/Engine"), FNAME_Find))
			{
				return TEXT("A");
			}
		}
		return TEXT("U");
	}
}

FString UObjectProperty::GetCPPType(FString*, uint32) const
{
	return FString(GetPrefixCPP(PropertyClass)) + PropertyClass->GetName() + TEXT("*");
}

void UObjectProperty::CollectReferences(void* Value, FReferenceCollector& Collector) const
{
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		Collector.AddReferencedObject(static_cast<UObject**>(Value)[Index], GetOwnerStruct());
	}
}

FString UStructProperty::GetCPPType(FString*, uint32) const
{
	return FString(TEXT("F")) + Struct->GetName();
}

bool UStructProperty::ContainsObjectReference() const
{
	for (UProperty* Property = Struct->PropertyLink; Property; Property = Property->PropertyLinkNext)
	{
		if (Property->ContainsObjectReference())
		{
			return true;
		}
	}
	return false;
}

bool UStructProperty::Identical(const void* A, const void* B, uint32 PortFlags) const
{
	if (B != nullptr)
	{
		return Struct->CompareScriptStruct(A, B, PortFlags);
	}
	// Compared with the struct's default value.
	uint8* Default = static_cast<uint8*>(FMemory::Malloc(Struct->GetStructureSize(), Struct->GetMinAlignment()));
	Struct->InitializeStruct(Default);
	const bool bIdentical = Struct->CompareScriptStruct(A, Default, PortFlags);
	Struct->DestroyStruct(Default);
	FMemory::Free(Default);
	return bIdentical;
}

void UStructProperty::CollectReferences(void* Value, FReferenceCollector& Collector) const
{
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		uint8* Element = static_cast<uint8*>(Value) + Index * ElementSize;
		for (UProperty* Property = Struct->RefLink; Property; Property = Property->NextRef)
		{
			Property->CollectReferences(Property->ContainerPtrToValuePtr(Element), Collector);
		}
	}
}

void UStructProperty::InitializeValueInternal(void* Dest) const
{
	Struct->InitializeStruct(Dest, ArrayDim);
}

void UStructProperty::DestroyValueInternal(void* Dest) const
{
	Struct->DestroyStruct(Dest, ArrayDim);
}

void UStructProperty::CopyValuesInternal(void* Dest, const void* Src, int32 Count) const
{
	Struct->CopyScriptStruct(Dest, Src, Count);
}

FString UArrayProperty::GetCPPType(FString* ExtendedTypeText, uint32 CPPExportFlags) const
{
	if (ExtendedTypeText)
	{
		*ExtendedTypeText = FString(TEXT("<")) + Inner->GetCPPType(nullptr, CPPExportFlags) + TEXT(">");
		return TEXT("TArray");
	}
	return FString(TEXT("TArray<")) + Inner->GetCPPType(nullptr, CPPExportFlags) + TEXT(">");
}

bool UArrayProperty::Identical(const void* A, const void* B, uint32 PortFlags) const
{
	FScriptArrayHelper ArrayA(this, A);
	if (B == nullptr)
	{
		return ArrayA.Num() == 0;
	}
	FScriptArrayHelper ArrayB(this, B);
	if (ArrayA.Num() != ArrayB.Num())
	{
		return false;
	}
	for (int32 Index = 0; Index < ArrayA.Num(); ++Index)
	{
		if (!Inner->Identical(ArrayA.GetRawPtr(Index), ArrayB.GetRawPtr(Index), PortFlags))
		{
			return false;
		}
	}
	return true;
}

void UArrayProperty::CollectReferences(void* Value, FReferenceCollector& Collector) const
{
	FScriptArrayHelper Array(this, Value);
	for (int32 Index = 0; Index < Array.Num(); ++Index)
	{
		Inner->CollectReferences(Array.GetRawPtr(Index), Collector);
	}
}

void UArrayProperty::DestroyValueInternal(void* Dest) const
{
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		FScriptArrayHelper Array(this, static_cast<uint8*>(Dest) + Index * ElementSize);
		Array.EmptyValues();
	}
}

void UArrayProperty::CopyValuesInternal(void* Dest, const void* Src, int32 Count) const
{
	for (int32 Index = 0; Index < Count; ++Index)
	{
		FScriptArrayHelper DestArray(this, static_cast<uint8*>(Dest) + Index * ElementSize);
		FScriptArrayHelper SrcArray(this, static_cast<const uint8*>(Src) + Index * ElementSize);
		// Exactly the source's count, as the engine's array copy allocates.
		DestArray.EmptyValues();
		DestArray.Resize(SrcArray.Num());
		for (int32 Element = 0; Element < SrcArray.Num(); ++Element)
		{
			Inner->CopySingleValue(DestArray.GetRawPtr(Element), SrcArray.GetRawPtr(Element));
		}
	}
}

FScriptArrayHelper::FScriptArrayHelper(const UArrayProperty* InProperty, const void* InArray)
	: Property(InProperty)
	, Array(static_cast<FRawArray*>(const_cast<void*>(InArray)))
{
	static_assert(sizeof(FRawArray) == sizeof(TArray<uint8>), "The raw view must match the engine's array");
}

int32 FScriptArrayHelper::Num() const
{
	return Array->ArrayNum;
}

uint8* FScriptArrayHelper::GetRawPtr(int32 Index) const
{
	return Array->Data + SIZE_T(Index) * Property->Inner->ElementSize;
}

void FScriptArrayHelper::Resize(int32 NewNum)
{
	check(NewNum >= 0);
	const int32 ElementSize = Property->Inner->ElementSize;
	const int32 OldNum = Array->ArrayNum;
	for (int32 Index = NewNum; Index < OldNum; ++Index)
	{
		Property->Inner->DestroyValue(GetRawPtr(Index));
	}
	if (NewNum > Array->ArrayMax)
	{
		const uint32 Alignment = uint32(Property->Inner->GetMinAlignment());
		Array->Data = static_cast<uint8*>(FMemory::Realloc(Array->Data, SIZE_T(NewNum) * ElementSize, Alignment > 16 ? Alignment : 0));
		Array->ArrayMax = NewNum;
	}
	Array->ArrayNum = NewNum;
	for (int32 Index = OldNum; Index < NewNum; ++Index)
	{
		Property->Inner->InitializeValue(GetRawPtr(Index));
	}
}

void FScriptArrayHelper::EmptyValues()
{
	Resize(0);
	FMemory::Free(Array->Data);
	Array->Data = nullptr;
	Array->ArrayMax = 0;
}

int32 FScriptArrayHelper::AddValue()
{
	const int32 Index = Array->ArrayNum;
	if (Index + 1 > Array->ArrayMax)
	{
		// Grow geometrically, as the engine's array does, so appending stays cheap.
		const int32 ElementSize = Property->Inner->ElementSize;
		const int32 NewMax = Index < 4 ? 4 : Index + 3 * Index / 8 + 16;
		const uint32 Alignment = uint32(Property->Inner->GetMinAlignment());
		Array->Data = static_cast<uint8*>(FMemory::Realloc(Array->Data, SIZE_T(NewMax) * ElementSize, Alignment > 16 ? Alignment : 0));
		Array->ArrayMax = NewMax;
	}
	Array->ArrayNum = Index + 1;
	Property->Inner->InitializeValue(GetRawPtr(Index));
	return Index;
}
