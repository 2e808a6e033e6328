/*
 * A data asset has no world of its own, so this code borrows that of the assigned game instance.
 * Objects nested in the dialogue reach it by climbing their outers; after CleanOuter they get
 * null.
 */
#include "Dialogue.h"

#include "DialogueWorld.h"
#include "Engine/GameInstance.h"
#include "Misc/OutputDeviceNull.h"

UDialogue::UDialogue(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
	, DisplayIdleSplines(true)
{
}

UDialogue::~UDialogue() = default;

void UDialogue::AssignPersistentOuter(UGameInstance* inGameInstance)
{
	PersistentGameInstance = inGameInstance;
}

void UDialogue::CleanOuter()
{
	PersistentGameInstance = nullptr;
}

void UDialogue::CallFunctionByName(UObject* Object, FString FunctionName)
{
	if (Object == nullptr)
	{
		return;
	}
	FOutputDeviceNull Discard;
	// The final true also permits functions that are not marked Exec.
	Object->CallFunctionByNameWithArguments(*FunctionName, Discard, nullptr, true);
}

UWorld* UDialogue::GetWorld() const
{
	return PersistentGameInstance ? PersistentGameInstance->GetWorld() : nullptr;
}

UWorld* GetWorldOfEnclosingDialogue(const UObject* Object)
{
	const UDialogue* Dialogue = Object->GetTypedOuter<UDialogue>();
	return Dialogue ? Dialogue->GetWorld() : nullptr;
}
