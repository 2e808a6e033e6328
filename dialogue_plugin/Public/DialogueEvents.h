#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "DialogueEvents.generated.h"

class AActor;
class APlayerController;
class UWorld;

/** The base of a node event. Content derives its events from it and overrides RecieveEventTriggered. */
UCLASS(Abstract, EditInlineNew, CollapseCategories)
class DIALOGUEPLUGIN_API UDialogueEvents : public UObject
{
	GENERATED_BODY()

public:
	/** The event's action, for the player and the character spoken to. The name is spelled as content knows it. */
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable)
	void RecieveEventTriggered(APlayerController* ConsideringPlayer, AActor* NPCActor);
	virtual void RecieveEventTriggered_Implementation(APlayerController* ConsideringPlayer, AActor* NPCActor);

	/** The world of the nearest dialogue among the outers, or none. */
	UWorld* GetWorld() const override;
};
