#pragma once

#include "CoreMinimal.h"
#include "DialogueConditions.h"
#include "AndCondition.generated.h"

/** Met when every listed condition is met; an empty list is met. */
UCLASS()
class DIALOGUEPLUGIN_API UAndCondition : public UDialogueConditions
{
	GENERATED_BODY()

public:
	UPROPERTY(EditDefaultsOnly, Instanced)
	TArray<UDialogueConditions*> AndConditions;

	bool IsConditionMet_Internal(APlayerController* ConsideringPlayer, AActor* NPCActor) override;
};
