#pragma once

#include "CoreMinimal.h"
#include "DialogueConditions.h"
#include "OrCondition.generated.h"

/** Met when any listed condition is met; an empty list is not met. */
UCLASS()
class DIALOGUEPLUGIN_API UOrCondition : public UDialogueConditions
{
	GENERATED_BODY()

public:
	UPROPERTY(EditDefaultsOnly, Instanced)
	TArray<UDialogueConditions*> OrConditions;

	bool IsConditionMet_Internal(APlayerController* ConsideringPlayer, AActor* NPCActor) override;
};
