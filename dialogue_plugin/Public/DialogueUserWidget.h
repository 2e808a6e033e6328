#pragma once

#include "Blueprint/UserWidget.h"
#include "CoreMinimal.h"
#include "DialogueNode.h"
#include "DialogueUserWidget.generated.h"

class AActor;

/**
 * The base of a dialogue screen: tests a node's conditions, fires its events and resolves the variables
 * written between two '%' signs in a line through the screen's own functions named "Get_<variable>".
 */
UCLASS()
class DIALOGUEPLUGIN_API UDialogueUserWidget : public UUserWidget
{
	GENERATED_BODY()

public:
	UDialogueUserWidget(const FObjectInitializer& ObjectInitializer);

	/** The character the player speaks to; content sets it when it creates the widget or later. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, ExposeOnSpawn)
	AActor* NPCActor;

	/** Whether every condition of the node that is set and not pending destruction is met. */
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable)
	bool IsConditionsMetForNode(FDialogueNode Node);

	/** Fires every event of the node that is set and not pending destruction, in order. */
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable)
	void RunEventsForNode(FDialogueNode Node);

	virtual void RunEventsForNode_Implementation(FDialogueNode Node);
	virtual bool IsConditionsMetForNode_Implementation(FDialogueNode Node);

	/** The names written between two '%' signs in the text, once each, in order of first appearance. */
	UFUNCTION(BlueprintCallable)
	TArray<FString> FindVarStrings(FText inText);

	/**
	 * Runs this widget's own function "Get_<originalString>", which must take no input and give exactly one
	 * string, and puts that string into resultString. False, with resultString untouched, when there is none.
	 */
	UFUNCTION(BlueprintCallable)
	bool RunStringReplacer(FString originalString, FString& resultString);

	/** The text to display for a line; only content implements it. */
	UFUNCTION(BlueprintImplementableEvent, BlueprintPure, BlueprintCallable)
	FText ReplaceVarStrings(const FText& InText);
};
