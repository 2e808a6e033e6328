#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "PlayerController.generated.h"

/** The actor through which a player acts in the world. */
UCLASS()
class ENGINE_API APlayerController : public AActor
{
	GENERATED_BODY()

public:
	APlayerController(const FObjectInitializer& ObjectInitializer);
};
