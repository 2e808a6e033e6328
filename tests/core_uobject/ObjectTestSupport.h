#pragma once

// Small fixtures shared by the object system's tests.

#include "CoreMinimal.h"
#include "UObject/ContentClass.h"
#include "UObject/UnrealType.h"

#include <ostream>
#include <string>

// Readable failure messages for the engine's string types.
inline void PrintTo(const FString& Value, std::ostream* Out)
{
	*Out << '"' << TCHAR_TO_UTF8(*Value) << '"';
}

inline void PrintTo(const FName& Value, std::ostream* Out)
{
	*Out << TCHAR_TO_UTF8(*Value.ToString());
}

inline void PrintTo(const FText& Value, std::ostream* Out)
{
	*Out << "FText(" << TCHAR_TO_UTF8(*Value.ToString()) << ')';
}

/** Keeps every line written to it. */
class FCapturingOutputDevice : public FOutputDevice
{
public:
	void Serialize(const TCHAR* Text, ELogVerbosity::Type, const FName&) override { Lines.Add(FString(Text)); }

	/** Every line, one after another, for matching in assertions. */
	std::string Joined() const
	{
		std::string Result;
		for (const FString& Line : Lines)
		{
			Result += TCHAR_TO_UTF8(*Line);
			Result += '\n';
		}
		return Result;
	}

	TArray<FString> Lines;
};

/** One value of a property in storage of its own, constructed and destroyed through the property. */
class FPropertyValue
{
public:
	explicit FPropertyValue(const UProperty* InProperty)
		: Property(InProperty)
		, Memory(FMemory::Malloc(SIZE_T(InProperty->GetSize() > 0 ? InProperty->GetSize() : 1)))
	{
		FMemory::Memset(Memory, 0xCD, SIZE_T(Property->GetSize()));
		Property->InitializeValue(Memory);
	}
	~FPropertyValue()
	{
		Property->DestroyValue(Memory);
		FMemory::Free(Memory);
	}
	FPropertyValue(const FPropertyValue&) = delete;
	FPropertyValue& operator=(const FPropertyValue&) = delete;

	void* Get() const { return Memory; }
	template <typename T>
	T& As() const
	{
		return *static_cast<T*>(Memory);
	}

private:
	const UProperty* Property;
	void* Memory;
};

/** A function's parameter block as a caller builds it: parameters constructed, the rest zero. */
class FParmBlock
{
public:
	explicit FParmBlock(UFunction* InFunction)
		: Function(InFunction)
		, Memory(static_cast<uint8*>(FMemory::Malloc(SIZE_T(InFunction->ParmsSize > 0 ? InFunction->ParmsSize : 1))))
	{
		FMemory::Memzero(Memory, SIZE_T(Function->ParmsSize));
		for (TFieldIterator<UProperty> It(Function); It; ++It)
		{
			if (It->HasAnyPropertyFlags(CPF_Parm))
			{
				It->InitializeValue_InContainer(Memory);
			}
		}
	}
	~FParmBlock()
	{
		for (TFieldIterator<UProperty> It(Function); It; ++It)
		{
			if (It->HasAnyPropertyFlags(CPF_Parm))
			{
				It->DestroyValue_InContainer(Memory);
			}
		}
		FMemory::Free(Memory);
	}
	FParmBlock(const FParmBlock&) = delete;
	FParmBlock& operator=(const FParmBlock&) = delete;

	template <typename T>
	T& Get(const TCHAR* ParamName) const
	{
		UProperty* Property = Function->FindPropertyByName(FName(ParamName, FNAME_Find));
		checkf(Property != nullptr && Property->HasAnyPropertyFlags(CPF_Parm), TEXT("%s has no parameter %s"), *Function->GetName(), ParamName);
		return *Property->ContainerPtrToValuePtr<T>(Memory);
	}
	uint8* GetData() const { return Memory; }

private:
	UFunction* Function;
	uint8* Memory;
};

/** A value of a content class property on an object. */
template <typename T>
T& ValueOf(UObject* Object, const TCHAR* PropertyName)
{
	UProperty* Property = Object->GetClass()->FindPropertyByName(FName(PropertyName, FNAME_Find));
	checkf(Property != nullptr, TEXT("%s has no property %s"), *Object->GetClass()->GetName(), PropertyName);
	return *Property->ContainerPtrToValuePtr<T>(Object);
}

/** A struct that holds an object reference beside a string, reflected as generated code registers one. */
struct FObjectTestRef
{
	UObject* Target = nullptr;
	FString Label;
};

/** "/Script/CoreUObjectTests.ObjectTestRef": made on first use and kept for the whole process. */
UScriptStruct* GetObjectTestRefStruct();

/**
 * A content class with a property of every kind and no defaults: bFlag, Count (byte), Gold (int), Ratio,
 * Tag (name), Label (string), Title (text), Target (object), Home (package), Where (FVector2D),
 * Pair (FObjectTestRef), Numbers, Points, Lines, Texts and Pairs (arrays of int, FVector2D, string, text
 * and FObjectTestRef).
 */
UClass* GetAllKindsClass();

/** A property of GetAllKindsClass(); a wrong name is fatal. */
UProperty* GetKindProperty(const TCHAR* Name);
