/*
 * Checks the garbage collector by building small graphs of objects, collecting, and then looking
 * for the objects by name. Looking up by name matters, because a pointer to a destroyed object
 * must not be followed. Leaf objects own strings and texts, while holder objects refer to others
 * through four kinds of property. An object marked as root stays until it is taken off the root
 * set, so the tests release their roots; the collection in SetUp then clears leftovers, which lets
 * the tests count exactly.
 */
#include "ObjectTestSupport.h"

#include "UObject/GarbageCollection.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

namespace
{
	// Built once and kept, as later tests and the derived class below rely on it.
	UClass* GetLeafClass()
	{
		static UClass* Class = FContentClassBuilder(TEXT("/Game/GcTest/Leaf.Leaf_C"), UObject::StaticClass())
								   .Property(TEXT("Note"), FContentType::MakeString())
								   .Property(TEXT("Title"), FContentType::MakeText())
								   .Property(TEXT("Titles"), FContentType::MakeArray(FContentType::MakeText()))
								   .Build();
		return Class;
	}

	// Has a reference in each shape the collector must follow: a plain property, an array, a
	// struct, and an array of structs.
	UClass* GetHolderClass()
	{
		static UClass* Class = FContentClassBuilder(TEXT("/Game/GcTest/Holder.Holder_C"), UObject::StaticClass())
								   .Property(TEXT("Direct"), FContentType::MakeObject(UObject::StaticClass()))
								   .Property(TEXT("List"), FContentType::MakeArray(FContentType::MakeObject(UObject::StaticClass())))
								   .Property(TEXT("Pair"), FContentType::MakeStruct(GetObjectTestRefStruct()))
								   .Property(TEXT("Pairs"), FContentType::MakeArray(FContentType::MakeStruct(GetObjectTestRefStruct())))
								   .Build();
		return Class;
	}

	// Gives null once the object is gone, so it can be asked about a destroyed object without
	// touching its memory.
	UObject* Find(const TCHAR* Name)
	{
		return FindObject<UObject>(GetTransientPackage(), Name);
	}

	class GarbageCollectionTest : public testing::Test
	{
	protected:
		// Starts from what the rest of the suite keeps for good.
		void SetUp() override { CollectGarbage(); }

		// With the default flags nothing protects the new object, so the next collection frees it
		// unless something that stays refers to it.
		static UObject* NewLeaf(const TCHAR* Name, EObjectFlags Flags = RF_NoFlags) { return NewObject<UObject>(GetTransientPackage(), GetLeafClass(), Name, Flags); }
		static UObject* NewHolder(const TCHAR* Name, EObjectFlags Flags = RF_NoFlags) { return NewObject<UObject>(GetTransientPackage(), GetHolderClass(), Name, Flags); }

		// This and the three below return references into the object, so a test can assign to the
		// property in place.
		static UObject*& Direct(UObject* Holder) { return ValueOf<UObject*>(Holder, TEXT("Direct")); }
		static TArray<UObject*>& List(UObject* Holder) { return ValueOf<TArray<UObject*>>(Holder, TEXT("List")); }
		static FObjectTestRef& Pair(UObject* Holder) { return ValueOf<FObjectTestRef>(Holder, TEXT("Pair")); }
		static TArray<FObjectTestRef>& Pairs(UObject* Holder) { return ValueOf<TArray<FObjectTestRef>>(Holder, TEXT("Pairs")); }
	};
}

TEST_F(GarbageCollectionTest, WhatTheRootSetReachesStaysAndTheRestIsFreed)
{
	UObject* Holder = NewHolder(TEXT("GcHolder"), RF_MarkAsRootSet);
	UObject* ByProperty = NewLeaf(TEXT("GcByProperty"));
	UObject* ByArray = NewLeaf(TEXT("GcByArray"));
	UObject* ByStruct = NewLeaf(TEXT("GcByStruct"));
	UObject* ByArrayOfStructs = NewLeaf(TEXT("GcByArrayOfStructs"));
	UObject* Chained = NewLeaf(TEXT("GcChained"));
	UObject* Middle = NewHolder(TEXT("GcMiddle"));
	Direct(Holder) = ByProperty;
	// The null entry checks that the collector passes over empty places in an array.
	List(Holder) = {nullptr, ByArray, Middle};
	Pair(Holder) = FObjectTestRef{ByStruct, TEXT("pair")};
	Pairs(Holder).Add(FObjectTestRef{ByArrayOfStructs, TEXT("first")});
	// The chained leaf is reached only through the middle holder, itself reached only through the
	// array, so the collector has to follow several steps.
	Direct(Middle) = Chained;

	// Garbage that refers to other garbage, and garbage that nothing refers to.
	UObject* Orphan = NewLeaf(TEXT("GcOrphan"));
	UObject* Unreached = NewHolder(TEXT("GcUnreached"));
	// No variable keeps this leaf; it can be found afterwards only by its name.
	Direct(Unreached) = NewLeaf(TEXT("GcHeldByGarbage"));
	List(Unreached) = {Orphan};

	// Taken after the last object is made, so that the difference is due to the collection alone.
	const int32 Before = GetNumObjects();
	CollectGarbage();
	// The three are the orphan, the unreached holder and the leaf it holds. References between
	// them do not save them.
	EXPECT_EQ(GetLastGarbageCollectionDestroyedCount(), 3);
	EXPECT_EQ(GetNumObjects(), Before - 3);
	for (UObject* Kept : {Holder, ByProperty, ByArray, ByStruct, ByArrayOfStructs, Middle, Chained})
	{
		EXPECT_EQ(Find(*Kept->GetName()), Kept) << TCHAR_TO_UTF8(*Kept->GetName());
	}
	for (const TCHAR* Gone : {TEXT("GcOrphan"), TEXT("GcUnreached"), TEXT("GcHeldByGarbage")})
	{
		EXPECT_EQ(Find(Gone), nullptr) << TCHAR_TO_UTF8(Gone);
	}
	EXPECT_EQ(Pair(Holder).Label, FString(TEXT("pair")));

	Holder->RemoveFromRoot();
	CollectGarbage();
	// With the root gone the whole graph goes: two holders and five leaves.
	EXPECT_EQ(GetLastGarbageCollectionDestroyedCount(), 7);
	EXPECT_EQ(Find(TEXT("GcHolder")), nullptr);
	EXPECT_EQ(Find(TEXT("GcChained")), nullptr);
}

TEST_F(GarbageCollectionTest, ReferencesToObjectsPendingKillAreCleared)
{
	UObject* Holder = NewHolder(TEXT("GcClearingHolder"), RF_MarkAsRootSet);
	UObject* Doomed = NewLeaf(TEXT("GcDoomed"));
	UObject* Survivor = NewLeaf(TEXT("GcSurvivor"));
	Direct(Holder) = Doomed;
	List(Holder) = {Survivor, Doomed};
	Pair(Holder) = FObjectTestRef{Doomed, TEXT("kept label")};
	Pairs(Holder) = {FObjectTestRef{Doomed, TEXT("a")}, FObjectTestRef{Survivor, TEXT("b")}};
	// From here on, references no longer keep this object alive. The holder refers to it in all
	// four shapes, and each must be set to null.
	Doomed->MarkPendingKill();

	CollectGarbage();

	EXPECT_EQ(Find(TEXT("GcDoomed")), nullptr);
	EXPECT_EQ(Direct(Holder), nullptr);
	// The array keeps its length and the dead entry becomes null, so the positions of the other
	// entries do not shift.
	ASSERT_EQ(List(Holder).Num(), 2);
	EXPECT_EQ(List(Holder)[0], Survivor);
	EXPECT_EQ(List(Holder)[1], nullptr);
	EXPECT_EQ(Pair(Holder).Target, nullptr);
	// Only the reference inside the struct is cleared; the label next to it is untouched.
	EXPECT_EQ(Pair(Holder).Label, FString(TEXT("kept label")));
	ASSERT_EQ(Pairs(Holder).Num(), 2);
	EXPECT_EQ(Pairs(Holder)[0].Target, nullptr);
	EXPECT_EQ(Pairs(Holder)[1].Target, Survivor);
	EXPECT_EQ(Find(TEXT("GcSurvivor")), Survivor);
	// Otherwise the holder and its survivor would stay for the rest of the run.
	Holder->RemoveFromRoot();
}

TEST_F(GarbageCollectionTest, AnObjectKeepsItsOuterAndItsClassAlive)
{
	UObject* Outer = NewLeaf(TEXT("GcOuter"));
	// No property refers to the outer object, so being the outer of this rooted one is all that
	// keeps it.
	UObject* Inner = NewObject<UObject>(Outer, GetLeafClass(), TEXT("GcInner"), RF_MarkAsRootSet);

	// A content class that nothing else holds, with defaults, a function and an object of its own.
	UClass* Temporary = FContentClassBuilder(TEXT("/Game/GcTest/Temporary.Temporary_C"), GetLeafClass())
							.Property(TEXT("Motto"), FContentType::MakeString())
							.Default(TEXT("Motto"), TEXT("a default long enough to need the heap"))
							.Function(TEXT("Speak"), {FContentParam::Input(TEXT("Words"), FContentType::MakeString()), FContentParam::Local(TEXT("Echo"), FContentType::MakeArray(FContentType::MakeText()))}, [](FContentCall&) {})
							.Build();
	// Takes away the class's own protection, so that the instance made next is the only thing that
	// keeps it.
	Temporary->RemoveFromRoot();
	UObject* Instance = NewObject<UObject>(GetTransientPackage(), Temporary, TEXT("GcInstance"), RF_MarkAsRootSet);
	// Not even a class marked for destruction goes while an object of it lives.
	Temporary->MarkPendingKill();

	CollectGarbage();
	EXPECT_EQ(Find(TEXT("GcOuter")), Outer);
	EXPECT_EQ(FindObject<UObject>(Outer, TEXT("GcInner")), Inner);
	EXPECT_EQ(StaticFindObject(UClass::StaticClass(), nullptr, TEXT("/Game/GcTest/Temporary.Temporary_C")), Temporary);
	// With false the default object is not created on demand, so this shows that the existing one
	// survived.
	EXPECT_NE(Temporary->GetDefaultObject(false), nullptr);
	EXPECT_EQ(ValueOf<FString>(Instance, TEXT("Motto")), FString(TEXT("a default long enough to need the heap")));

	// Once its last object goes, the class goes with its defaults, functions and package.
	Inner->RemoveFromRoot();
	Instance->RemoveFromRoot();
	CollectGarbage();
	EXPECT_EQ(Find(TEXT("GcOuter")), nullptr);
	EXPECT_EQ(Find(TEXT("GcInstance")), nullptr);
	// Searched without a class or an outer, so that an object of whatever kind left under this
	// path would be found.
	EXPECT_EQ(StaticFindObject(nullptr, nullptr, TEXT("/Game/GcTest/Temporary.Temporary_C")), nullptr);
	EXPECT_EQ(StaticFindObject(nullptr, nullptr, TEXT("/Game/GcTest/Temporary")), nullptr);
	// The leaf class it derived from stays.
	EXPECT_EQ(StaticFindObject(nullptr, nullptr, TEXT("/Game/GcTest/Leaf.Leaf_C")), GetLeafClass());
}

TEST_F(GarbageCollectionTest, KeepFlagsKeepFlaggedObjectsAndWhatTheyReach)
{
	// The flag alone protects nothing; it counts only when it is passed to the collection, as the
	// second call below shows.
	UObject* Kept = NewHolder(TEXT("GcKept"), RF_Standalone);
	UObject* Reached = NewLeaf(TEXT("GcReachedFromKept"));
	Direct(Kept) = Reached;
	NewLeaf(TEXT("GcNotFlagged"));

	CollectGarbage(RF_Standalone);
	EXPECT_EQ(Find(TEXT("GcKept")), Kept);
	EXPECT_EQ(Find(TEXT("GcReachedFromKept")), Reached);
	EXPECT_EQ(Find(TEXT("GcNotFlagged")), nullptr);

	// Without keep flags only the root set protects, so the flagged holder goes too, and with it
	// the leaf it reached.
	CollectGarbage();
	EXPECT_EQ(Find(TEXT("GcKept")), nullptr);
	EXPECT_EQ(Find(TEXT("GcReachedFromKept")), nullptr);
}

TEST_F(GarbageCollectionTest, ContentPropertiesAreDestroyedWithTheirObject)
{
	const FText Shared = FText::FromString(TEXT("shared by the test and the object"));
	// Taken as a starting point instead of assuming a number, so the test depends only on the
	// change.
	const int32 References = Shared.GetData().RefCount.load();
	UObject* Leaf = NewLeaf(TEXT("GcReleasing"));
	ValueOf<FText>(Leaf, TEXT("Title")) = Shared;
	ValueOf<TArray<FText>>(Leaf, TEXT("Titles")) = {Shared, Shared};
	ValueOf<FString>(Leaf, TEXT("Note")) = TEXT("a note long enough that it owns heap memory");
	// One reference from Title and two from the array make three; the temporaries of the
	// assignments are gone by now.
	EXPECT_EQ(Shared.GetData().RefCount.load(), References + 3);

	CollectGarbage();
	EXPECT_EQ(Find(TEXT("GcReleasing")), nullptr);
	// Back at the starting point, which shows that the title and both array entries were destroyed
	// with the object.
	EXPECT_EQ(Shared.GetData().RefCount.load(), References);
}
