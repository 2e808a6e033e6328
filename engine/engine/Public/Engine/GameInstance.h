#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "GameInstance.generated.h"

class UWorld;

/** What the engine keeps of the world a game instance runs. */
struct FWorldContext
{
	UWorld* World() const { return ThisCurrentWorld; }
	void SetCurrentWorld(UWorld* World) { ThisCurrentWorld = World; }

private:
	UWorld* ThisCurrentWorld = nullptr;
};

/** The running game: lives from start to end of play, above every level. */
UCLASS()
class ENGINE_API UGameInstance : public UObject
{
	GENERATED_BODY()

public:
	UGameInstance(const FObjectInitializer& ObjectInitializer);
	~UGameInstance() override;

	/** The world of the world context; none while the game instance has no world context. */
	UWorld* GetWorld() const override;

	/** Gives the game instance a world context running World; the game instance owns the context. */
	FWorldContext& CreateWorldContext(UWorld* World);
	FWorldContext* GetWorldContext() const { return WorldContext; }

	/** Keeps the world of the world context alive, which no reflected property holds. */
	static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector);

private:
	FWorldContext* WorldContext = nullptr;
};
