#include "OrCondition.h"

bool UOrCondition::IsConditionMet_Internal(APlayerController* ConsideringPlayer, AActor* NPCActor)
{
	// Each entry is asked through its event, so content overrides apply; one pending destruction answers false.
	// By index: an entry's content may change the list while it is asked.
	for (int32 Index = 0; Index < OrConditions.Num(); ++Index)
	{
		UDialogueConditions* Condition = OrConditions[Index];
		if (Condition != nullptr && Condition->IsConditionMet(ConsideringPlayer, NPCActor))
		{
			return true;
		}
	}
	return false;
}
