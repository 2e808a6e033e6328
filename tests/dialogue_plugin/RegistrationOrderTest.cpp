/*
 * Checks, through the registration log, that asking for one type builds what it depends on first,
 * and builds it once. The tests share process-wide state and rely on running in the order written:
 * the first needs a log in which the base class has not been built, and the last processes the
 * queues, after which every type is complete. Each looks up whole log lines and compares their
 * positions or counts.
 */
#include "AndCondition.h"
#include "DialogueConditions.h"
#include "OrCondition.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

// Runs before the object system processes its queues, so the order in which types are first asked for
// decides what is built when. Its own executable: no other test may have started the object system.

UClass* Z_Construct_UClass_UAndCondition();

namespace
{
	int32 CountLines(const TCHAR* Line)
	{
		int32 Count = 0;
		for (const FString& Entry : GetCompiledInRegistrationLog())
		{
			Count += Entry.Equals(Line, ESearchCase::CaseSensitive) ? 1 : 0;
		}
		return Count;
	}

	int32 IndexOfLine(const TCHAR* Line)
	{
		const TArray<FString>& Log = GetCompiledInRegistrationLog();
		for (int32 Index = 0; Index < Log.Num(); ++Index)
		{
			if (Log[Index].Equals(Line, ESearchCase::CaseSensitive))
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}
}

TEST(RegistrationOrder, AClassObjectAskedForFirstMakesItsBaseFirstAndOnlyOnce)
{
	ASSERT_EQ(CountLines(TEXT("GetPrivateStaticClassBody:DialogueConditions")), 0) << "nothing is built during static initialisation";

	UClass* Or = UOrCondition::StaticClass();
	const int32 Base = IndexOfLine(TEXT("GetPrivateStaticClassBody:DialogueConditions"));
	const int32 Child = IndexOfLine(TEXT("GetPrivateStaticClassBody:OrCondition"));
	// A missing line gives INDEX_NONE, which is -1 and would pass as smaller than Child. Only Base
	// needs this guard: if Child were missing, the comparison below would fail by itself.
	ASSERT_NE(Base, INDEX_NONE);
	EXPECT_LT(Base, Child);
	EXPECT_EQ(Or->GetSuperClass(), UDialogueConditions::StaticClass());

	const int32 LogSize = GetCompiledInRegistrationLog().Num();
	EXPECT_EQ(UOrCondition::StaticClass(), Or);
	EXPECT_EQ(UDialogueConditions::StaticClass(), Or->GetSuperClass());
	EXPECT_EQ(GetCompiledInRegistrationLog().Num(), LogSize) << "a cached class object does no work";
}

TEST(RegistrationOrder, ConstructingAChildConstructsItsBaseAndThePackageFirstAndOnce)
{
	UClass* And = Z_Construct_UClass_UAndCondition();
	const int32 Package = IndexOfLine(TEXT("ConstructUPackage:/Script/DialoguePlugin"));
	const int32 Base = IndexOfLine(TEXT("ConstructUClass:DialogueConditions"));
	const int32 Child = IndexOfLine(TEXT("ConstructUClass:AndCondition"));
	// Guards only the first link of the chain. A missing Base or Child gives -1 and fails one of
	// the two comparisons that follow.
	ASSERT_NE(Package, INDEX_NONE);
	EXPECT_LT(Package, Base);
	EXPECT_LT(Base, Child);
	EXPECT_TRUE(And->HasAnyClassFlags(CLASS_Constructed));

	const int32 LogSize = GetCompiledInRegistrationLog().Num();
	EXPECT_EQ(Z_Construct_UClass_UAndCondition(), And);
	EXPECT_EQ(GetCompiledInRegistrationLog().Num(), LogSize) << "a second construction does nothing";
	EXPECT_EQ(CountLines(TEXT("ConstructUPackage:/Script/DialoguePlugin")), 1);
}

TEST(RegistrationOrder, ProcessingTheQueuesAfterwardsCompletesEveryType)
{
	ProcessNewlyLoadedUObjects();
	// Passing false asks for the default object without creating it, so a non-null answer proves
	// that processing the queues made it.
	EXPECT_NE(UAndCondition::StaticClass()->GetDefaultObject(false), nullptr);
	EXPECT_NE(UOrCondition::StaticClass()->GetDefaultObject(false), nullptr);
	// The test before has already constructed this class, so the count stays at 1 only if
	// processing the queues does not construct it again.
	EXPECT_EQ(CountLines(TEXT("ConstructUClass:AndCondition")), 1);
	EXPECT_EQ(UAndCondition::StaticClass()->GetOuter(), FindPackage(nullptr, TEXT("/Script/DialoguePlugin")));
}
