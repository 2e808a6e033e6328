#pragma once

#include "CoreMinimal.h"
#include "DialogueNode.h"
#include "Engine/DataAsset.h"
#include "Dialogue.generated.h"

class UGameInstance;
class UWorld;

/** A conversation: its nodes, and the game instance through which it and its conditions and events see the world. */
UCLASS()
class DIALOGUEPLUGIN_API UDialogue : public UDataAsset
{
	GENERATED_BODY()

public:
	UDialogue(const FObjectInitializer& ObjectInitializer);
	~UDialogue() override;

	/** A display setting of the editor, stored with the asset. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	bool DisplayIdleSplines;

	/** The dialogue's own name, apart from the asset's. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	FText Name;

	/** The nodes, in stored order; searched by id, the first match wins. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	TArray<FDialogueNode> Data;

	/** The id for the next node the editor adds. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	int32 NextNodeId;

	/** The running game instance, the source of the asset's world; never saved. */
	UPROPERTY(Transient)
	UGameInstance* PersistentGameInstance;

	/** Keeps the game instance; none has the effect of CleanOuter. */
	UFUNCTION(BlueprintCallable)
	void AssignPersistentOuter(UGameInstance* inGameInstance);

	UFUNCTION(BlueprintCallable)
	void CleanOuter();

	/** Calls a function of Object named, with its arguments, in the command; the outcome is not reported. */
	UFUNCTION(BlueprintCallable)
	static void CallFunctionByName(UObject* Object, FString FunctionName);

	/** The node named by the entry node's first link, or the empty node. */
	UFUNCTION(BlueprintCallable)
	FDialogueNode GetFirstNode();

	/** One node per link of Node, in link order; the empty node where no node has the id. */
	UFUNCTION(BlueprintCallable)
	TArray<FDialogueNode> GetNextNodes(FDialogueNode Node);

	/** The first stored node with the id, and its position; the empty node and -1 when there is none. */
	FDialogueNode FindNodeById(int32 inId, int32& outIndex) const;

	/** The world of the assigned game instance, or none. */
	UWorld* GetWorld() const override;
};
