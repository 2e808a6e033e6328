#pragma once

#include "UObject/Object.h"

/** The outermost object of everything loaded or compiled in together: "/Script/Module" or a content package. */
class COREUOBJECT_API UPackage : public UObject
{
	DECLARE_CLASS(UPackage, UObject, CLASS_Native | CLASS_Intrinsic, CASTCLASS_None, TEXT("/Script/CoreUObject"), COREUOBJECT_API)
	DECLARE_WITHIN(UObject)
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UPackage)

public:
	UPackage() {}
	UPackage(const FObjectInitializer& ObjectInitializer);

	EPackageFlags GetPackageFlags() const { return PackageFlags; }
	void SetPackageFlags(EPackageFlags NewFlags) { PackageFlags |= NewFlags; }
	void ClearPackageFlags(EPackageFlags NewFlags) { PackageFlags &= ~NewFlags; }
	bool HasAnyPackageFlags(EPackageFlags FlagsToCheck) const { return (PackageFlags & FlagsToCheck) != 0; }

	/** The identifier stamped from the two checksums of a compiled-in package's declarations. */
	uint64 GetGuid() const { return Guid; }
	void SetGuid(uint64 NewGuid) { Guid = NewGuid; }

private:
	EPackageFlags PackageFlags = PKG_None;
	uint64 Guid = 0;
};
