#include "Engine/DataAsset.h"
#include "Engine/GameInstance.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "GameFramework/PlayerController.h"
#include "Sound/DialogueWave.h"
#include "Sound/SoundBase.h"
#include "UObject/GarbageCollection.h"

UDataAsset::UDataAsset(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

UWorld::UWorld(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

UWorld* UWorld::GetWorld() const
{
	return const_cast<UWorld*>(this);
}

UGameInstance::UGameInstance(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

UGameInstance::~UGameInstance()
{
	delete WorldContext;
}

UWorld* UGameInstance::GetWorld() const
{
	return WorldContext ? WorldContext->World() : nullptr;
}

FWorldContext& UGameInstance::CreateWorldContext(UWorld* World)
{
	if (WorldContext == nullptr)
	{
		WorldContext = new FWorldContext();
	}
	WorldContext->SetCurrentWorld(World);
	return *WorldContext;
}

void UGameInstance::AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector)
{
	UGameInstance* This = static_cast<UGameInstance*>(InThis);
	if (This->WorldContext)
	{
		UWorld* World = This->WorldContext->World();
		Collector.AddReferencedObject(World, This);
		This->WorldContext->SetCurrentWorld(World);
	}
}

AActor::AActor(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

APlayerController::APlayerController(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

USoundBase::USoundBase(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

UDialogueWave::UDialogueWave(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
