#include "DialogueUserWidget.h"

#include "DialogueConditions.h"
#include "DialogueEvents.h"

UDialogueUserWidget::UDialogueUserWidget(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

bool UDialogueUserWidget::IsConditionsMetForNode_Implementation(FDialogueNode Node)
{
	// The node is this call's own copy, so its array cannot change under the walk. The owning player and
	// the character are read afresh for each entry: an earlier entry may have changed them.
	const int32 Count = Node.Conditions.Num();
	for (int32 Index = 0; Index < Count; ++Index)
	{
		UDialogueConditions* Condition = Node.Conditions[Index];
		if (Condition == nullptr || Condition->IsPendingKill())
		{
			continue;
		}
		if (!Condition->IsConditionMet(GetOwningPlayer(), NPCActor))
		{
			return false;
		}
	}
	return true;
}

void UDialogueUserWidget::RunEventsForNode_Implementation(FDialogueNode Node)
{
	const int32 Count = Node.Events.Num();
	for (int32 Index = 0; Index < Count; ++Index)
	{
		UDialogueEvents* Event = Node.Events[Index];
		if (Event == nullptr || Event->IsPendingKill())
		{
			continue;
		}
		Event->RecieveEventTriggered(GetOwningPlayer(), NPCActor);
	}
}
