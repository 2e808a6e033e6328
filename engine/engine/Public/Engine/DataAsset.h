#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "DataAsset.generated.h"

/** The base of assets that only hold data; content makes assets of the classes derived from it. */
UCLASS(Abstract, MinimalAPI)
class UDataAsset : public UObject
{
	GENERATED_BODY()

public:
	UDataAsset(const FObjectInitializer& ObjectInitializer);
};
