/*
 * Builds the content classes that the dialogue tests share and keeps the log that the recording
 * ones write to. Get builds the set on its first call and returns that same object afterwards, so
 * classes and log outlive a single test. The recording overrides append to Calls through Record,
 * and CountCalls searches that log, so a test has to clear Calls before it counts.
 * ContentClassOnce serves tests that need further classes of their own.
 */
#include "DialogueTestContent.h"

#include "AndCondition.h"
#include "DialogueConditions.h"
#include "DialogueEvents.h"
#include "UObject/UObjectGlobals.h"

namespace
{
	// Reads the parameters by name, so it only suits functions that have both ConsideringPlayer
	// and NPCActor. It goes through Get, so it must not run while MakeContent is still filling the
	// static there.
	void Record(FContentCall& Call)
	{
		FDialogueTestContent::Get().Calls.push_back(FRecordedCall{Call.GetSelf(), Call.Get<APlayerController*>(TEXT("ConsideringPlayer")), Call.Get<AActor*>(TEXT("NPCActor"))});
	}

	FDialogueTestContent MakeContent()
	{
		FDialogueTestContent Content;
		Content.RecordingCondition = FContentClassBuilder(TEXT("/Game/Tests/RecordingCondition.RecordingCondition_C"), UDialogueConditions::StaticClass())
			.Property(TEXT("Answer"), FContentType::MakeBool())
			.Override(TEXT("IsConditionMet"), [](FContentCall& Call)
			{
				Record(Call);
				// The answer is read from the object, not the class, so conditions of this one
				// class can answer differently within one list.
				Call.Get<bool>(TEXT("ReturnValue")) = PropertyValue<bool>(Call.GetSelf(), TEXT("Answer"));
			})
			.Build();
		Content.RecordingEvent = FContentClassBuilder(TEXT("/Game/Tests/RecordingEvent.RecordingEvent_C"), UDialogueEvents::StaticClass())
			.Override(TEXT("RecieveEventTriggered"), [](FContentCall& Call) { Record(Call); })
			.Build();
		Content.PlainCondition = FContentClassBuilder(TEXT("/Game/Tests/PlainCondition.PlainCondition_C"), UDialogueConditions::StaticClass()).Build();
		Content.PlainEvent = FContentClassBuilder(TEXT("/Game/Tests/PlainEvent.PlainEvent_C"), UDialogueEvents::StaticClass()).Build();
		Content.AndWithoutParent = FContentClassBuilder(TEXT("/Game/Tests/AndWithoutParent.AndWithoutParent_C"), UAndCondition::StaticClass())
			.Override(TEXT("IsConditionMet"), [](FContentCall& Call) { Call.Get<bool>(TEXT("ReturnValue")) = true; })
			.Build();
		Content.AlwaysFalseCondition = FContentClassBuilder(TEXT("/Game/Tests/AlwaysFalse.AlwaysFalse_C"), UDialogueConditions::StaticClass())
			.Override(TEXT("IsConditionMet"), [](FContentCall& Call) { Call.Get<bool>(TEXT("ReturnValue")) = false; })
			.Build();
		return Content;
	}
}

FDialogueTestContent& FDialogueTestContent::Get()
{
	static FDialogueTestContent Content = MakeContent();
	return Content;
}

UDialogueConditions* FDialogueTestContent::NewCondition(UObject* Outer, bool bAnswer)
{
	UDialogueConditions* Condition = NewObject<UDialogueConditions>(Outer, RecordingCondition);
	PropertyValue<bool>(Condition, TEXT("Answer")) = bAnswer;
	return Condition;
}

UDialogueEvents* FDialogueTestContent::NewEvent(UObject* Outer)
{
	return NewObject<UDialogueEvents>(Outer, RecordingEvent);
}

int32 FDialogueTestContent::CountCalls(const UObject* Object) const
{
	int32 Count = 0;
	for (const FRecordedCall& Call : Calls)
	{
		Count += Call.Object == Object ? 1 : 0;
	}
	return Count;
}

UClass* ContentClassOnce(const TCHAR* ClassPath, const std::function<UClass*(const TCHAR* ClassPath)>& Make)
{
	if (UClass* Existing = FindObject<UClass>(nullptr, ClassPath))
	{
		return Existing;
	}
	// Make has to create the class at exactly ClassPath, or the lookup above misses it next time
	// and Make runs again.
	return Make(ClassPath);
}
