/*
 * Creates user widgets by class, with initial property values given as text. CreateWidget checks
 * the class and the property names first, then makes the object, sets its owner and parses the
 * values into it. Each failure it detects is written to Errors and yields null, so the caller gets
 * either a widget with its values set or none.
 */
#include "Blueprint/UserWidget.h"

#include "Blueprint/WidgetTree.h"
#include "GameFramework/PlayerController.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"

UWidgetTree::UWidgetTree(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

UUserWidget::UUserWidget(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

APlayerController* UUserWidget::GetOwningPlayer() const
{
	return OwningPlayerController;
}

void UUserWidget::SetOwningPlayer(APlayerController* LocalPlayerController)
{
	OwningPlayerController = LocalPlayerController;
}

void UUserWidget::GetSlotNames(TArray<FName>&) const
{
	// A user widget made in content declares its slots there; the native base has none.
}

UUserWidget* CreateWidget(APlayerController* OwningPlayer, UClass* WidgetClass, const TArray<TPair<FName, FString>>& ExposeOnSpawn, FOutputDevice& Errors)
{
	// The null test comes first because IsChildOf is called through the pointer.
	if (WidgetClass == nullptr || !WidgetClass->IsChildOf(UUserWidget::StaticClass()))
	{
		Errors.Logf(TEXT("CreateWidget: %s is not a user widget class"), WidgetClass ? *WidgetClass->GetPathName() : TEXT("None"));
		return nullptr;
	}
	if (WidgetClass->HasAnyClassFlags(CLASS_Abstract))
	{
		Errors.Logf(TEXT("CreateWidget: %s is abstract; only widgets of classes derived from it can be made"), *WidgetClass->GetPathName());
		return nullptr;
	}

	// Check every value before making anything, so a bad one leaves no half-made widget behind.
	for (const TPair<FName, FString>& Value : ExposeOnSpawn)
	{
		// Names and flags are tested here; whether a value's text parses is known only once
		// ImportText runs on the new widget.
		UProperty* Property = WidgetClass->FindPropertyByName(Value.Key);
		if (Property == nullptr || !Property->HasAnyPropertyFlags(CPF_ExposeOnSpawn))
		{
			Errors.Logf(TEXT("CreateWidget: %s has no ExposeOnSpawn property '%s'"), *WidgetClass->GetPathName(), *Value.Key.ToString());
			return nullptr;
		}
	}

	UUserWidget* Widget = NewObject<UUserWidget>(GetTransientPackage(), WidgetClass);
	Widget->SetOwningPlayer(OwningPlayer);
	for (const TPair<FName, FString>& Value : ExposeOnSpawn)
	{
		// The loop above has already found this property for the same class, so the result is used
		// without a null test.
		UProperty* Property = WidgetClass->FindPropertyByName(Value.Key);
		FImportTextErrors Error;
		if (Property->ImportText(*Value.Value, Property->ContainerPtrToValuePtr(Widget), PPF_Delimited, Widget, &Error) == nullptr)
		{
			Errors.Logf(TEXT("CreateWidget: value '%s' for %s.%s: %s"), *Value.Value, *WidgetClass->GetName(), *Value.Key.ToString(), *Error.Message);
			// Earlier values may already be written into the widget, so it is given up to the
			// garbage collector instead of being returned half set.
			Widget->MarkPendingKill();
			return nullptr;
		}
	}
	return Widget;
}
