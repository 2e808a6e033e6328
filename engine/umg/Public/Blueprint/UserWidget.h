#pragma once

#include "CoreMinimal.h"
#include "Components/NamedSlotInterface.h"
#include "UObject/Object.h"
#include "UserWidget.generated.h"

class APlayerController;
class UWidgetTree;

/** The base of every widget that content makes: a screen, a panel, a dialogue box. */
UCLASS(Abstract, EditInlineNew, DefaultToInstanced)
class UMG_API UUserWidget : public UObject, public INamedSlotInterface
{
	GENERATED_BODY()

public:
	UUserWidget(const FObjectInitializer& ObjectInitializer);

	/** The player controller of the player that owns the widget, or none. */
	virtual APlayerController* GetOwningPlayer() const;
	void SetOwningPlayer(APlayerController* LocalPlayerController);

	void GetSlotNames(TArray<FName>& SlotNames) const override;

	/** The widgets this one is made of. */
	UPROPERTY(Instanced)
	UWidgetTree* WidgetTree;

	/** Set by widget creation; kept as a reflected reference so the player controller outlives the widget's use of it. */
	UPROPERTY(Transient)
	APlayerController* OwningPlayerController;
};

/**
 * Creates a widget of WidgetClass for OwningPlayer, as content's "Create Widget" does. ExposeOnSpawn holds
 * the widget's ExposeOnSpawn properties by name with values in their text form; any other name, or a value
 * that does not parse, is reported to Errors and no widget is made.
 */
UMG_API UUserWidget* CreateWidget(APlayerController* OwningPlayer, UClass* WidgetClass, const TArray<TPair<FName, FString>>& ExposeOnSpawn, FOutputDevice& Errors);
