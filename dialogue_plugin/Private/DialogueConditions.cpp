/*
 * Passes the content-facing condition event on to a native virtual, so a native subclass replaces
 * only the test, while a content override takes the place of both.
 */
#include "DialogueConditions.h"

#include "DialogueWorld.h"

bool UDialogueConditions::IsConditionMet_Implementation(APlayerController* ConsideringPlayer, AActor* NPCActor)
{
	return IsConditionMet_Internal(ConsideringPlayer, NPCActor);
}

bool UDialogueConditions::IsConditionMet_Internal(APlayerController*, AActor*)
{
	return true;
}

UWorld* UDialogueConditions::GetWorld() const
{
	return GetWorldOfEnclosingDialogue(this);
}
