#pragma once

#include "CoreMinimal.h"
#include "DialogueNode.generated.h"

class UDialogueConditions;
class UDialogueEvents;
class UDialogueWave;
class USoundBase;

/**
 * One line of a dialogue as a plain value. The default value is the empty node (id -1), which the graph
 * walk also answers for an id that no node has. Copies share the text and the condition, event and asset
 * objects, and own their arrays.
 */
USTRUCT(BlueprintType)
struct DIALOGUEPLUGIN_API FDialogueNode
{
	GENERATED_BODY()

	/** The node's number within its asset; 0 is the entry node, -1 the empty node. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	int32 id;

	/** Whether the player speaks the line. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool isPlayer;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FText Text;

	/** The ids of the nodes that may follow, in order. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TArray<int32> Links;

	/** Where the node stands in the editor's graph. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FVector2D Coordinates;

	/** Fired in order when the node is used; objects of the asset that holds the node. */
	UPROPERTY(EditDefaultsOnly, Instanced)
	TArray<UDialogueEvents*> Events;

	/** Tested in order to decide whether the node may be offered; objects of the asset that holds the node. */
	UPROPERTY(EditDefaultsOnly, Instanced)
	TArray<UDialogueConditions*> Conditions;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	USoundBase* Sound;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	UDialogueWave* DialogueWave;

	/** The empty node. */
	FDialogueNode()
		: id(-1)
		, isPlayer(false)
		, Coordinates(0.0f, 0.0f)
		, Sound(nullptr)
		, DialogueWave(nullptr)
	{
	}
};
