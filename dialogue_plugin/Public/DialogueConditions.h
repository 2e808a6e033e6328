#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "DialogueConditions.generated.h"

class AActor;
class APlayerController;
class UWorld;

/**
 * The base of a node condition. Content derives its conditions from it and overrides IsConditionMet;
 * native subclasses override IsConditionMet_Internal. A condition that overrides nothing is always met.
 */
UCLASS(Abstract, EditInlineNew, CollapseCategories)
class DIALOGUEPLUGIN_API UDialogueConditions : public UObject
{
	GENERATED_BODY()

public:
	/** Whether the condition holds for the player and the character spoken to. */
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable)
	bool IsConditionMet(APlayerController* ConsideringPlayer, AActor* NPCActor);
	virtual bool IsConditionMet_Implementation(APlayerController* ConsideringPlayer, AActor* NPCActor);

	/** The test proper, for native subclasses; content can neither call nor override it. */
	UFUNCTION()
	virtual bool IsConditionMet_Internal(APlayerController* ConsideringPlayer, AActor* NPCActor);

	/** The world of the nearest dialogue among the outers, or none. */
	UWorld* GetWorld() const override;
};
