#pragma once

#include "CoreMinimal.h"
#include "UObject/Interface.h"
#include "NamedSlotInterface.generated.h"

UINTERFACE(MinimalAPI)
class UNamedSlotInterface : public UInterface
{
	GENERATED_BODY()
};

/** A widget with named places that other widgets can be put into. */
class UMG_API INamedSlotInterface
{
	GENERATED_BODY()

public:
	/** The names of the widget's slots. */
	virtual void GetSlotNames(TArray<FName>& SlotNames) const = 0;
};
