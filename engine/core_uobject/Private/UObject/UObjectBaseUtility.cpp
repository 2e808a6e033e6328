/*
 * Answers questions about an object by walking its chain of outers or asking its class: path
 * names, the outermost object, containment and type.
 */
#include "UObject/UObjectBaseUtility.h"

#include "UObject/Class.h"
#include "UObject/Package.h"

FString UObjectBaseUtility::GetPathName(const UObject* StopOuter) const
{
	if (this == StopOuter)
	{
		return FString(TEXT("None"));
	}
	FString Result;
	const UObject* Outer = GetOuter();
	if (Outer && Outer != StopOuter)
	{
		Result = Outer->GetPathName(StopOuter);
		// "Package.Asset:SubObject.Deeper": the ':' marks a sub-object of an object that stands in a package.
		const bool bOuterIsPackage = Outer->GetClass() == UPackage::StaticClass();
		// Each recursion level adds its own separator and name: "Package", then ".Asset", then
		// ":SubObject", then ".Deeper". The ':' is used for SubObject because its outer, Asset,
		// has a package as direct outer.
		const bool bOuterStandsInPackage = !bOuterIsPackage && Outer->GetOuter() && Outer->GetOuter()->GetClass() == UPackage::StaticClass();
		Result += bOuterStandsInPackage ? TEXT(":") : TEXT(".");
	}
	GetFName().AppendString(Result);
	return Result;
}

FString UObjectBaseUtility::GetFullName() const
{
	return GetClass()->GetName() + TEXT(" ") + GetPathName();
}

UPackage* UObjectBaseUtility::GetOutermost() const
{
	const UObjectBaseUtility* Top = this;
	while (Top->GetOuter())
	{
		Top = Top->GetOuter();
	}
	// The cast is unchecked and relies on the object at the top of the chain being a package.
	return static_cast<UPackage*>(const_cast<UObjectBaseUtility*>(Top));
}

bool UObjectBaseUtility::IsA(const UClass* SomeBase) const
{
	return SomeBase && GetClass() && GetClass()->IsChildOf(SomeBase);
}

UObject* UObjectBaseUtility::GetTypedOuter(UClass* Target) const
{
	for (UObject* Outer = GetOuter(); Outer; Outer = Outer->GetOuter())
	{
		if (Outer->IsA(Target))
		{
			return Outer;
		}
	}
	return nullptr;
}

bool UObjectBaseUtility::IsIn(const UObject* SomeOuter) const
{
	// The walk starts at the outer, so an object does not count as being in itself.
	for (const UObject* Outer = GetOuter(); Outer; Outer = Outer->GetOuter())
	{
		if (Outer == SomeOuter)
		{
			return true;
		}
	}
	return false;
}
