#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "SoundBase.generated.h"

/** A sound asset. */
UCLASS()
class ENGINE_API USoundBase : public UObject
{
	GENERATED_BODY()

public:
	USoundBase(const FObjectInitializer& ObjectInitializer);
};
