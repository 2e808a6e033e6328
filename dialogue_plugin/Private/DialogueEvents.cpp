/*
 * Gives events an empty default action and the enclosing dialogue's world.
 */
#include "DialogueEvents.h"

#include "DialogueWorld.h"

void UDialogueEvents::RecieveEventTriggered_Implementation(APlayerController*, AActor*)
{
}

UWorld* UDialogueEvents::GetWorld() const
{
	return GetWorldOfEnclosingDialogue(this);
}
