#pragma once

#include "UObject/Object.h"

/** The class object side of a reflected interface; the I-prefixed class is what native code implements. */
class COREUOBJECT_API UInterface : public UObject
{
	DECLARE_CLASS(UInterface, UObject, CLASS_Interface | CLASS_Abstract | CLASS_Native | CLASS_Intrinsic, CASTCLASS_None, TEXT("/Script/CoreUObject"), COREUOBJECT_API)
	DECLARE_WITHIN(UObject)
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UInterface)

public:
	UInterface() {}
	UInterface(const FObjectInitializer& ObjectInitializer)
		: UObject(ObjectInitializer)
	{
	}
};

class IInterface
{
public:
	typedef UInterface UClassType;
	virtual ~IInterface() {}
};
