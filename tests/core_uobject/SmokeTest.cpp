/*
 * Builds a class at run time with two properties and one function, creates an object of it and
 * checks that the default given as the text "12" comes back as the integer 12 through a reflected
 * call, then runs a collection.
 */
#include "UObject/ContentClass.h"
#include "UObject/GarbageCollection.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

TEST(ObjectSmoke, ContentClassWithPropertiesAndFunction)
{
	UClass* Class = FContentClassBuilder(TEXT("/Game/Smoke.Smoke_C"), UObject::StaticClass())
		.Property(TEXT("Gold"), FContentType::MakeInt())
		.Property(TEXT("Title"), FContentType::MakeText())
		.Default(TEXT("Gold"), TEXT("12"))
		.Function(TEXT("GetGold"), {FContentParam::Return(FContentType::MakeInt())}, [](FContentCall& Call) { Call.Get<int32>(TEXT("ReturnValue")) = Call.GetSelf()->GetClass()->FindPropertyByName(TEXT("Gold"))->ContainerPtrToValuePtr<int32>(Call.GetSelf())[0]; })
		.Build();
	UObject* Object = NewObject<UObject>(GetTransientPackage(), Class);
	ASSERT_NE(Object, nullptr);
	int32 Result = 0;
	// The parameter block is a bare int32, because the return value is the function's only
	// parameter.
	Object->ProcessEvent(Object->FindFunctionChecked(TEXT("GetGold")), &Result);
	EXPECT_EQ(Result, 12);
	EXPECT_EQ(Class->GetPathName(), FString(TEXT("/Game/Smoke.Smoke_C")));
	CollectGarbage();
}
