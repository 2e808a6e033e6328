#pragma once

#include "CoreMinimal.h"
#include "UObject/ContentClass.h"

#include <functional>
#include <vector>

class AActor;
class APlayerController;
class UDialogueConditions;
class UDialogueEvents;

/** What a recording condition or event was asked, in order. */
struct FRecordedCall
{
	UObject* Object;
	APlayerController* ConsideringPlayer;
	AActor* NPCActor;
};

/** Content classes that the dialogue tests share, built once per process, as content is loaded once. */
struct FDialogueTestContent
{
	/** A condition that records each call and answers its property "Answer". */
	UClass* RecordingCondition;
	/** An event that records each call. */
	UClass* RecordingEvent;
	/** A condition that overrides nothing. */
	UClass* PlainCondition;
	/** An event that overrides nothing. */
	UClass* PlainEvent;
	/** An And whose IsConditionMet answers true without asking its parent. */
	UClass* AndWithoutParent;
	/** A condition whose IsConditionMet answers false, though its IsConditionMet_Internal is the base's true. */
	UClass* AlwaysFalseCondition;

	std::vector<FRecordedCall> Calls;

	static FDialogueTestContent& Get();

	/** A recording condition inside Outer answering Answer. */
	UDialogueConditions* NewCondition(UObject* Outer, bool bAnswer);
	UDialogueEvents* NewEvent(UObject* Outer);
	/** How often Object was asked since the log was last cleared. */
	int32 CountCalls(const UObject* Object) const;
};

/**
 * The content class at ClassPath, made by Make the first time a test asks for it: content is loaded once per
 * process, and a test may run more than once in one.
 */
UClass* ContentClassOnce(const TCHAR* ClassPath, const std::function<UClass*(const TCHAR* ClassPath)>& Make);

/** A property value of an object, by name. */
template <typename T>
T& PropertyValue(UObject* Object, const TCHAR* Name)
{
	UProperty* Property = Object->GetClass()->FindPropertyByName(FName(Name, FNAME_Find));
	checkf(Property != nullptr, TEXT("%s has no property %s"), *Object->GetName(), Name);
	return *Property->ContainerPtrToValuePtr<T>(Object);
}
