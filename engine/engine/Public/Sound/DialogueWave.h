#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "DialogueWave.generated.h"

/** A spoken line recorded for its speakers and listeners. */
UCLASS()
class ENGINE_API UDialogueWave : public UObject
{
	GENERATED_BODY()

public:
	UDialogueWave(const FObjectInitializer& ObjectInitializer);

	/** The words spoken, as written for subtitles. */
	UPROPERTY(EditAnywhere)
	FString SpokenText;
};
