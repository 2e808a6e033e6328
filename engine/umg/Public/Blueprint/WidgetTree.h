#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "WidgetTree.generated.h"

/** The widgets a user widget is made of; each user widget has its own. */
UCLASS()
class UMG_API UWidgetTree : public UObject
{
	GENERATED_BODY()

public:
	UWidgetTree(const FObjectInitializer& ObjectInitializer);
};
