/*
 * Checks how objects are created, named, found, classified, rooted and given their default values.
 * The helper functions build content classes once, on first call, and the tests share them for the
 * life of the process. Tests on the fixture first collect garbage, then make objects in the
 * transient package or in a package of their own and compare what they read back. Properties of
 * content classes have no C++ members, so their values are reached by name through ValueOf.
 */
#include "ObjectTestSupport.h"

#include "UObject/GarbageCollection.h"
#include "UObject/NoExportTypes.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
	/** A native class whose constructor leaves its members alone, so they show what the allocation held. */
	class UZeroFillProbe : public UObject
	{
		// These macros declare GetPrivateStaticClass, which is written out by hand below because
		// no generated code registers this class.
		DECLARE_CLASS(UZeroFillProbe, UObject, CLASS_Native, CASTCLASS_None, TEXT("/Script/CoreUObjectTests"), )
		DECLARE_WITHIN(UObject)
		DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UZeroFillProbe)

	public:
		UZeroFillProbe(const FObjectInitializer& ObjectInitializer)
			: UObject(ObjectInitializer)
		{
		}

		// An initializer on any of these members would make the zero-fill checks pass without
		// proving anything about the allocation.
		int32 Count;
		float Ratio;
		UObject* Link;
		uint8 Bytes[40];
	};

	UClass* UZeroFillProbe::GetPrivateStaticClass()
	{
		static UClass* Class = nullptr;
		// Registration hands the new class back through the Class argument, so the null check lets
		// it run only once.
		if (Class == nullptr)
		{
			// The null argument means there are no native functions to register. The two trailing
			// StaticClass functions give the super class and the within class, and must agree with
			// DECLARE_CLASS and DECLARE_WITHIN above.
			GetPrivateStaticClassBody(StaticPackage(), TEXT("ZeroFillProbe"), Class, nullptr, sizeof(UZeroFillProbe), alignof(UZeroFillProbe), StaticClassFlags, StaticClassCastFlags(), UObject::StaticConfigName(), &InternalConstructor<UZeroFillProbe>, &UObject::AddReferencedObjects, &UObject::StaticClass, &UObject::StaticClass);
		}
		return Class;
	}

	// Thirteen properties, of which the first ten get a default. Untouched, Blank and Nobody stay
	// without one so that a test can see their zero state. NewObjectsCopyTheContentDefaults
	// asserts the total, so adding a property here means changing the number there.
	UClass* GetCreatureClass()
	{
		// Building the same path twice is fatal, which is why the result is kept in a static.
		// Defaults are given as text and parsed by the property's type: "(X=1.5,Y=-2)" becomes
		// FVector2D(1.5, -2), and the path given for Home becomes a pointer to that package.
		static UClass* Class = FContentClassBuilder(TEXT("/Game/ObjectTest/Creature.Creature_C"), UObject::StaticClass())
								   .Property(TEXT("Gold"), FContentType::MakeInt())
								   .Property(TEXT("bAlive"), FContentType::MakeBool())
								   .Property(TEXT("Level"), FContentType::MakeByte())
								   .Property(TEXT("Speed"), FContentType::MakeFloat())
								   .Property(TEXT("Nickname"), FContentType::MakeName())
								   .Property(TEXT("Motto"), FContentType::MakeString())
								   .Property(TEXT("Title"), FContentType::MakeText())
								   .Property(TEXT("Home"), FContentType::MakeObject(UPackage::StaticClass()))
								   .Property(TEXT("Where"), FContentType::MakeStruct(Z_Construct_UScriptStruct_FVector2D()))
								   .Property(TEXT("Items"), FContentType::MakeArray(FContentType::MakeInt()))
								   .Property(TEXT("Untouched"), FContentType::MakeInt())
								   .Property(TEXT("Blank"), FContentType::MakeString())
								   .Property(TEXT("Nobody"), FContentType::MakeObject(UObject::StaticClass()))
								   .Default(TEXT("Gold"), TEXT("12"))
								   .Default(TEXT("bAlive"), TEXT("True"))
								   .Default(TEXT("Level"), TEXT("7"))
								   .Default(TEXT("Speed"), TEXT("1.5"))
								   .Default(TEXT("Nickname"), TEXT("Old Smaug"))
								   .Default(TEXT("Motto"), TEXT("Gold, \"always\" gold"))
								   .Default(TEXT("Title"), TEXT("NSLOCTEXT(\"Creatures\", \"Title\", \"The Creature\")"))
								   .Default(TEXT("Home"), TEXT("/Script/CoreUObject"))
								   .Default(TEXT("Where"), TEXT("(X=1.5,Y=-2)"))
								   .Default(TEXT("Items"), TEXT("(1,2,3)"))
								   .Build();
		return Class;
	}

	/** A content child of a content class: inherits the defaults, overrides some, adds its own. */
	UClass* GetDragonClass()
	{
		// Naming GetCreatureClass() as the parent makes sure it is built first. Gold and Items are
		// not declared again here; only their defaults change.
		static UClass* Class = FContentClassBuilder(TEXT("/Game/ObjectTest/Dragon.Dragon_C"), GetCreatureClass())
								   .Property(TEXT("Fire"), FContentType::MakeFloat())
								   .Property(TEXT("Lair"), FContentType::MakeText())
								   .Default(TEXT("Gold"), TEXT("500"))
								   .Default(TEXT("Items"), TEXT("(9)"))
								   .Default(TEXT("Fire"), TEXT("2.5"))
								   .Default(TEXT("Lair"), TEXT("A cave under the hill"))
								   .Build();
		return Class;
	}

	/** Objects made here must not meet leftovers of an earlier run of the same test. */
	class ObjectTest : public testing::Test
	{
	protected:
		// Without this, a repeated run could find Creature_C_0 to Creature_C_2 still in NamesA,
		// and the numbering test would get Creature_C_3 first. The class pointers held in statics
		// are used again afterwards, so they rely on the classes outliving a collection.
		void SetUp() override { CollectGarbage(); }
	};
}

TEST_F(ObjectTest, NewObjectStartsFromZeroFilledMemory)
{
	// Leave a pattern where the object is likely to be placed.
	void* Dirty = FMemory::Malloc(sizeof(UZeroFillProbe));
	// Any byte that is not cleared would read as 0xAB. A freed block of the same size is likely,
	// not certain, to be handed out again; if the object lands elsewhere the test still passes, it
	// just proves less.
	FMemory::Memset(Dirty, 0xAB, sizeof(UZeroFillProbe));
	FMemory::Free(Dirty);

	UZeroFillProbe* Probe = NewObject<UZeroFillProbe>(GetTransientPackage());
	EXPECT_EQ(Probe->Count, 0);
	EXPECT_EQ(Probe->Ratio, 0.0f);
	EXPECT_EQ(Probe->Link, nullptr);
	for (uint8 Byte : Probe->Bytes)
	{
		EXPECT_EQ(Byte, 0);
	}

	// The same check for a content class: these three properties have no default text, so an int
	// must read 0, a string must be empty and a reference must be null.
	UObject* Creature = NewObject<UObject>(GetTransientPackage(), GetCreatureClass());
	EXPECT_EQ(ValueOf<int32>(Creature, TEXT("Untouched")), 0);
	EXPECT_TRUE(ValueOf<FString>(Creature, TEXT("Blank")).IsEmpty());
	EXPECT_EQ(ValueOf<UObject*>(Creature, TEXT("Nobody")), nullptr);
}

TEST_F(ObjectTest, NewObjectSetsClassNameOuterAndFlags)
{
	UPackage* Package = CreatePackage(nullptr, TEXT("/Game/ObjectTest/Header"));
	// RF_MarkAsRootSet is a request to root the object on creation, which the checks below tell
	// apart from the two flags that stay on it.
	UObject* Object = NewObject<UObject>(Package, GetCreatureClass(), TEXT("Smaug"), RF_Public | RF_Transient | RF_MarkAsRootSet);

	EXPECT_EQ(Object->GetClass(), GetCreatureClass());
	EXPECT_EQ(Object->GetFName(), FName(TEXT("Smaug")));
	EXPECT_EQ(Object->GetOuter(), Package);
	EXPECT_EQ(Object->GetOutermost(), Package);
	EXPECT_TRUE(Object->HasAllFlags(RF_Public | RF_Transient));
	EXPECT_FALSE(Object->HasAnyFlags(RF_Standalone | RF_ClassDefaultObject));
	// Rooting is kept beside the object, not among its flags.
	EXPECT_FALSE(Object->HasAnyFlags(RF_MarkAsRootSet));
	EXPECT_TRUE(Object->IsRooted());
	EXPECT_TRUE(Object->IsValidLowLevel());
	// The object was rooted at creation, so without this it would survive later collections and
	// keep the name Smaug taken in its package.
	Object->RemoveFromRoot();
}

// Numbers are counted separately for each outer and class name. B0 gets 0 because it lives in
// another package, and P0 gets 0 although First already holds two creatures.
TEST_F(ObjectTest, UnnamedObjectsTakeTheLowestFreeNumberInTheirOuter)
{
	UPackage* First = CreatePackage(nullptr, TEXT("/Game/ObjectTest/NamesA"));
	UPackage* Second = CreatePackage(nullptr, TEXT("/Game/ObjectTest/NamesB"));
	UClass* Creature = GetCreatureClass();

	UObject* A0 = NewObject<UObject>(First, Creature);
	UObject* A1 = NewObject<UObject>(First, Creature);
	UObject* B0 = NewObject<UObject>(Second, Creature);
	UObject* P0 = NewObject<UPackage>(First);
	EXPECT_EQ(A0->GetName(), FString(TEXT("Creature_C_0")));
	EXPECT_EQ(A1->GetName(), FString(TEXT("Creature_C_1")));
	EXPECT_EQ(B0->GetName(), FString(TEXT("Creature_C_0")));
	EXPECT_EQ(P0->GetName(), FString(TEXT("Package_0")));

	// A freed number is the next one given.
	First->AddToRoot();
	// Only First and A1 are rooted, so the collection destroys A0 and frees number 0 while 1 stays
	// taken. The next two names are therefore 0 and 2. A0, B0 and P0 must not be used after the
	// collection.
	A1->AddToRoot();
	CollectGarbage();
	EXPECT_EQ(NewObject<UObject>(First, Creature)->GetName(), FString(TEXT("Creature_C_0")));
	EXPECT_EQ(NewObject<UObject>(First, Creature)->GetName(), FString(TEXT("Creature_C_2")));
	// Unrooting both lets the collection before a later test remove them.
	A1->RemoveFromRoot();
	First->RemoveFromRoot();
}

TEST_F(ObjectTest, IsAFollowsTheClassChain)
{
	UObject* Creature = NewObject<UObject>(GetTransientPackage(), GetCreatureClass());
	UObject* Dragon = NewObject<UObject>(GetTransientPackage(), GetDragonClass());
	struct FCase
	{
		// Printed when a row fails, since the loop gives every row the same source line.
		const char* What;
		const UObject* Object;
		const UClass* Class;
		bool bExpected;
	};
	// Dragon reaches Creature_C through its parent class, but a creature is no dragon. The class
	// object rows test a class as an object in its own right: its type is UClass, which derives
	// from UStruct, while UFunction is a separate branch below UStruct. A null class must answer
	// false.
	const FCase Cases[] = {
		{"own class", Creature, GetCreatureClass(), true},
		{"native root", Creature, UObject::StaticClass(), true},
		{"derived class", Creature, GetDragonClass(), false},
		{"content parent", Dragon, GetCreatureClass(), true},
		{"unrelated native", Dragon, UPackage::StaticClass(), false},
		{"no class", Dragon, nullptr, false},
		{"class object", GetDragonClass(), UStruct::StaticClass(), true},
		{"class object as a function", GetDragonClass(), UFunction::StaticClass(), false},
		{"package", GetTransientPackage(), UPackage::StaticClass(), true},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(Case.Object->IsA(Case.Class), Case.bExpected) << Case.What;
	}
	EXPECT_EQ(Cast<UClass>(Dragon), nullptr);
	// The static_cast hides the type from the compiler's view, so Cast has to make a real downcast
	// from UObject.
	EXPECT_EQ(Cast<UClass>(static_cast<UObject*>(GetDragonClass())), GetDragonClass());
}

TEST_F(ObjectTest, TypedOuterAndIsInWalkTheOuterChain)
{
	UPackage* Package = CreatePackage(nullptr, TEXT("/Game/ObjectTest/Outers"));
	// The chain is Package, Asset, Sub, Deeper. Asset is a dragon and the other two are creatures,
	// so the search can be tested both for derived matches and for skipped levels.
	UObject* Asset = NewObject<UObject>(Package, GetDragonClass(), TEXT("Asset"));
	UObject* Sub = NewObject<UObject>(Asset, GetCreatureClass(), TEXT("Sub"));
	UObject* Deeper = NewObject<UObject>(Sub, GetCreatureClass(), TEXT("Deeper"));

	struct FCase
	{
		const char* What;
		UObject* Object;
		UClass* Target;
		UObject* Expected;
	};
	// The nearest match wins: from Deeper, a search for a creature stops at Sub although Asset
	// would match as well. A search for a dragon passes Sub, which is only a creature, and ends at
	// Asset.
	const FCase Cases[] = {
		{"starts at the outer, not the object", Deeper, GetCreatureClass(), Sub},
		{"a derived class counts", Sub, GetCreatureClass(), Asset},
		{"two levels up", Deeper, GetDragonClass(), Asset},
		{"the package at any depth", Deeper, UPackage::StaticClass(), Package},
		{"the object itself never counts", Asset, GetDragonClass(), nullptr},
		{"none above the package", Package, UPackage::StaticClass(), nullptr},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(Case.Object->GetTypedOuter(Case.Target), Case.Expected) << Case.What;
	}
	EXPECT_EQ(Deeper->GetTypedOuter<UPackage>(), Package);

	EXPECT_TRUE(Deeper->IsIn(Sub));
	EXPECT_TRUE(Deeper->IsIn(Asset));
	EXPECT_TRUE(Deeper->IsIn(Package));
	// IsIn is strict: an object does not count as being inside itself.
	EXPECT_FALSE(Deeper->IsIn(Deeper));
	EXPECT_FALSE(Asset->IsIn(Sub));
	EXPECT_FALSE(Asset->IsIn(GetTransientPackage()));
}

TEST_F(ObjectTest, PathNamesAndFinding)
{
	UPackage* Package = CreatePackage(nullptr, TEXT("/Game/ObjectTest/Paths"));
	UObject* Asset = NewObject<UObject>(Package, GetCreatureClass(), TEXT("Asset"));
	UObject* Sub = NewObject<UObject>(Asset, GetCreatureClass(), TEXT("Sub"));
	UObject* Deeper = NewObject<UObject>(Sub, GetCreatureClass(), TEXT("Deeper"));

	struct FCase
	{
		UObject* Object;
		const TCHAR* Path;
	};
	// A dot separates the package from the asset, a colon separates the asset from its first
	// subobject, and levels below that use dots again. The last two rows show that classes have
	// paths like other objects.
	const FCase Cases[] = {
		{Package, TEXT("/Game/ObjectTest/Paths")},
		{Asset, TEXT("/Game/ObjectTest/Paths.Asset")},
		{Sub, TEXT("/Game/ObjectTest/Paths.Asset:Sub")},
		{Deeper, TEXT("/Game/ObjectTest/Paths.Asset:Sub.Deeper")},
		{GetCreatureClass(), TEXT("/Game/ObjectTest/Creature.Creature_C")},
		{UObject::StaticClass(), TEXT("/Script/CoreUObject.Object")},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(Case.Object->GetPathName(), FString(Case.Path));
		EXPECT_EQ(StaticFindObject(nullptr, nullptr, Case.Path), Case.Object) << TCHAR_TO_UTF8(Case.Path);
		// The last argument asks for an exact class match, so this passes only if the object's own
		// class is compared rather than a base class.
		EXPECT_EQ(StaticFindObject(Case.Object->GetClass(), nullptr, Case.Path, true), Case.Object) << TCHAR_TO_UTF8(Case.Path);
	}
	// The given outer is where the path stops, and its own name is left out.
	EXPECT_EQ(Deeper->GetPathName(Asset), FString(TEXT("Sub.Deeper")));
	EXPECT_EQ(Deeper->GetFullName(), FString(TEXT("Creature_C /Game/ObjectTest/Paths.Asset:Sub.Deeper")));

	// By name, only among the outer's direct objects, and only of the class asked for.
	EXPECT_EQ(FindObject<UObject>(Asset, TEXT("Sub")), Sub);
	EXPECT_EQ(FindObject<UObject>(Package, TEXT("Sub")), nullptr);
	EXPECT_EQ(FindObject<UClass>(Asset, TEXT("Sub")), nullptr);
	// A package has no outer, so it is looked up by its full name with a null outer.
	EXPECT_EQ(FindObject<UPackage>(nullptr, TEXT("/Game/ObjectTest/Paths")), Package);

	// Paths must name each level. Deeper exists, but inside Sub, so asking for it directly under
	// Asset finds nothing.
	const TCHAR* const Misses[] = {
		TEXT("/Game/ObjectTest/Paths.Nobody"),
		TEXT("/Game/ObjectTest/Elsewhere.Asset"),
		TEXT("/Game/ObjectTest/Paths.Asset:Deeper"),
		TEXT(""),
	};
	for (const TCHAR* Miss : Misses)
	{
		EXPECT_EQ(StaticFindObject(nullptr, nullptr, Miss), nullptr) << TCHAR_TO_UTF8(Miss);
	}
	// The path is right but Asset is not a class, so the type filter must reject it.
	EXPECT_EQ(StaticFindObject(UClass::StaticClass(), nullptr, TEXT("/Game/ObjectTest/Paths.Asset")), nullptr);
}

TEST_F(ObjectTest, RootSetAndPendingKillAreFlagsBesideTheObject)
{
	UObject* Object = NewObject<UObject>(GetTransientPackage(), GetCreatureClass());
	EXPECT_FALSE(Object->IsRooted());
	Object->AddToRoot();
	EXPECT_TRUE(Object->IsRooted());
	Object->RemoveFromRoot();
	EXPECT_FALSE(Object->IsRooted());

	EXPECT_FALSE(Object->IsPendingKill());
	// Marking only sets state. No collection runs in this test, so the object stays in memory and
	// the mark can be taken back.
	Object->MarkPendingKill();
	EXPECT_TRUE(Object->IsPendingKill());
	EXPECT_FALSE(Object->IsRooted());
	Object->ClearPendingKill();
	EXPECT_FALSE(Object->IsPendingKill());
}

// This does not use the fixture, so no collection runs first. The DeathTest suffix makes
// GoogleTest run the suite ahead of the ordinary ones.
TEST(ObjectDeathTest, MisusedCreationIsFatal)
{
	UClass* Creature = GetCreatureClass();
	UPackage* Package = CreatePackage(nullptr, TEXT("/Game/ObjectTest/Fatal"));
	// When the test is repeated in one process, the rooted object from the earlier run is still
	// there, and it is reused instead of created again under a taken name.
	if (FindObject<UObject>(Package, TEXT("Taken")) == nullptr)
	{
		NewObject<UObject>(Package, Creature, TEXT("Taken"))->AddToRoot();
	}
	struct FCase
	{
		const char* What;
		// Held as a callable so that building the table does not run the fatal code; it runs only
		// inside EXPECT_DEATH.
		std::function<void()> Statement;
		const char* Pattern;
	};
	// Patterns are regular expressions, hence the escaped dots. "lots" fails at once because no
	// integer is found, whereas "12 coins" parses as 12 and fails on the text left over. The last
	// row needs Creature_C to exist, which the first line of the test ensures.
	const FCase Cases[] = {
		{"abstract class", [] { NewObject<UObject>(); }, "Unable to create a new object of class /Script/CoreUObject\\.Object: the class is abstract"},
		{"abstract class given", [] { NewObject<UObject>(GetTransientPackage(), UObject::StaticClass(), TEXT("Abstract")); }, "class /Script/CoreUObject\\.Object: the class is abstract"},
		{"name taken in the outer", [Package] { NewObject<UObject>(Package, GetDragonClass(), TEXT("Taken")); }, "Cannot create object Taken: its outer already holds an object of that name"},
		{"class not of the type asked", [] { NewObject<UPackage>(GetTransientPackage(), GetCreatureClass()); }, "not derived from Package"},
		{"default for no property", [] { FContentClassBuilder(TEXT("/Game/ObjectTest/Bad.NoSuch_C"), UObject::StaticClass()).Default(TEXT("Gold"), TEXT("1")).Build(); }, "Content class NoSuch_C has no property Gold to give a default"},
		{"default that does not parse", [] { FContentClassBuilder(TEXT("/Game/ObjectTest/Bad.Unparsed_C"), UObject::StaticClass()).Property(TEXT("Gold"), FContentType::MakeInt()).Default(TEXT("Gold"), TEXT("lots")).Build(); }, "Default 'lots' of Unparsed_C\\.Gold does not parse: expected an integer but found 'lots'"},
		{"default with text left over", [] { FContentClassBuilder(TEXT("/Game/ObjectTest/Bad.LeftOver_C"), UObject::StaticClass()).Property(TEXT("Gold"), FContentType::MakeInt()).Default(TEXT("Gold"), TEXT("12 coins")).Build(); }, "Default '12 coins' of LeftOver_C\\.Gold has text after its value: 'coins'"},
		{"class that exists already", [] { FContentClassBuilder(TEXT("/Game/ObjectTest/Creature.Creature_C"), UObject::StaticClass()).Build(); }, "Content class /Game/ObjectTest/Creature\\.Creature_C exists already"},
	};
	for (const FCase& Case : Cases)
	{
		// The statement runs in a child process, so a half-built class from a failing case does
		// not reach the later rows.
		EXPECT_DEATH(Case.Statement(), Case.Pattern) << Case.What;
	}
	// An abstract class still has its defaults.
	UObject* Defaults = UObject::StaticClass()->GetDefaultObject(false);
	ASSERT_NE(Defaults, nullptr);
	EXPECT_TRUE(Defaults->HasAnyFlags(RF_ClassDefaultObject));
}

TEST_F(ObjectTest, ContentDefaultsLiveInTheClassDefaultObject)
{
	UClass* Creature = GetCreatureClass();
	// Passing false asks for the default object without creating it, so a non-null answer shows
	// that building the class already made it.
	UObject* Defaults = Creature->GetDefaultObject(false);
	ASSERT_NE(Defaults, nullptr);
	EXPECT_EQ(Defaults->GetClass(), Creature);
	// The default object sits beside its class in the same package, named Default__ followed by
	// the class name.
	EXPECT_EQ(Defaults->GetPathName(), FString(TEXT("/Game/ObjectTest/Creature.Default__Creature_C")));
	EXPECT_TRUE(Defaults->HasAllFlags(RF_ClassDefaultObject | RF_ArchetypeObject));

	EXPECT_EQ(ValueOf<int32>(Defaults, TEXT("Gold")), 12);
	EXPECT_TRUE(ValueOf<bool>(Defaults, TEXT("bAlive")));
	EXPECT_EQ(ValueOf<uint8>(Defaults, TEXT("Level")), 7);
	EXPECT_EQ(ValueOf<float>(Defaults, TEXT("Speed")), 1.5f);
	EXPECT_EQ(ValueOf<FName>(Defaults, TEXT("Nickname")), FName(TEXT("Old Smaug")));
	// Commas and quotes in a string default are kept as they stand and do not end the value.
	EXPECT_EQ(ValueOf<FString>(Defaults, TEXT("Motto")), FString(TEXT("Gold, \"always\" gold")));
	// This refers into the text held by the default object, not to a copy. The NSLOCTEXT form is
	// split into namespace, key and source.
	const FTextData& Title = ValueOf<FText>(Defaults, TEXT("Title")).GetData();
	EXPECT_TRUE(Title.bLocalizable);
	EXPECT_EQ(Title.Namespace, FString(TEXT("Creatures")));
	EXPECT_EQ(Title.Key, FString(TEXT("Title")));
	EXPECT_EQ(Title.Source, FString(TEXT("The Creature")));
	EXPECT_EQ(ValueOf<UObject*>(Defaults, TEXT("Home")), FindPackage(nullptr, TEXT("/Script/CoreUObject")));
	EXPECT_EQ(ValueOf<FVector2D>(Defaults, TEXT("Where")), FVector2D(1.5f, -2.0f));
	// The extra parentheses keep the commas inside the braces from splitting the macro's
	// arguments.
	EXPECT_EQ(ValueOf<TArray<int32>>(Defaults, TEXT("Items")), (TArray<int32>{1, 2, 3}));
}

TEST_F(ObjectTest, NewObjectsCopyTheContentDefaults)
{
	UClass* Creature = GetCreatureClass();
	UObject* Defaults = Creature->GetDefaultObject();
	UObject* Object = NewObject<UObject>(GetTransientPackage(), Creature);
	EXPECT_EQ(Object->GetArchetype(), Defaults);

	int32 Compared = 0;
	for (TFieldIterator<UProperty> It(Creature); It; ++It)
	{
		EXPECT_TRUE(It->Identical(It->ContainerPtrToValuePtr(Object), It->ContainerPtrToValuePtr(Defaults))) << TCHAR_TO_UTF8(*It->GetName());
		++Compared;
	}
	// Guards against a loop that visits too few properties and so proves nothing. The number is
	// the property count of GetCreatureClass.
	EXPECT_EQ(Compared, 13);

	// The copy is the object's own.
	ValueOf<TArray<int32>>(Object, TEXT("Items")).Add(4);
	ValueOf<FString>(Object, TEXT("Motto")) = TEXT("changed");
	// The array must have been copied deeply: if both objects shared one allocation, the change
	// above could reach the defaults.
	EXPECT_EQ(ValueOf<TArray<int32>>(Defaults, TEXT("Items")).Num(), 3);
	EXPECT_EQ(ValueOf<FString>(Defaults, TEXT("Motto")), FString(TEXT("Gold, \"always\" gold")));
}

TEST_F(ObjectTest, AContentChildInheritsAndOverridesDefaults)
{
	UObject* Dragon = NewObject<UObject>(GetTransientPackage(), GetDragonClass());
	UObject* CreatureDefaults = GetCreatureClass()->GetDefaultObject();
	// Defaults form a chain that follows the classes: the child's default object has the parent's
	// as its archetype, which is where values it does not override come from.
	EXPECT_EQ(GetDragonClass()->GetDefaultObject()->GetArchetype(), CreatureDefaults);

	EXPECT_EQ(ValueOf<int32>(Dragon, TEXT("Gold")), 500);
	// An overriding default replaces the whole array. The result is {9}, not {9, 2, 3} or {1, 2,
	// 3, 9}.
	EXPECT_EQ(ValueOf<TArray<int32>>(Dragon, TEXT("Items")), (TArray<int32>{9}));
	EXPECT_EQ(ValueOf<float>(Dragon, TEXT("Fire")), 2.5f);
	EXPECT_EQ(ValueOf<FText>(Dragon, TEXT("Lair")).ToString(), FString(TEXT("A cave under the hill")));
	// Inherited untouched.
	EXPECT_EQ(ValueOf<uint8>(Dragon, TEXT("Level")), 7);
	EXPECT_EQ(ValueOf<FName>(Dragon, TEXT("Nickname")), FName(TEXT("Old Smaug")));
	EXPECT_EQ(ValueOf<FText>(Dragon, TEXT("Title")).GetData().Source, FString(TEXT("The Creature")));
	// The parent keeps its own.
	EXPECT_EQ(ValueOf<int32>(CreatureDefaults, TEXT("Gold")), 12);
	// Overrides in the child must not write through to the parent's default object.
	EXPECT_EQ(ValueOf<TArray<int32>>(CreatureDefaults, TEXT("Items")).Num(), 3);
}

TEST_F(ObjectTest, ATemplateGivesItsValuesAndTransientsMayComeFromTheDefaults)
{
	// Mood is marked transient and Call is not, which is the only difference the copy option below
	// acts on.
	static UClass* Pet = FContentClassBuilder(TEXT("/Game/ObjectTest/Pet.Pet_C"), UObject::StaticClass())
							 .Property(TEXT("Call"), FContentType::MakeString())
							 .Property(TEXT("Mood"), FContentType::MakeInt(), CPF_Edit | CPF_Transient)
							 .Default(TEXT("Call"), TEXT("Rex"))
							 .Default(TEXT("Mood"), TEXT("5"))
							 .Build();
	UObject* Template = NewObject<UObject>(GetTransientPackage(), Pet);
	// Both values now differ from the class defaults, Fido against Rex and 9 against 5, so each
	// copy shows where its values came from.
	ValueOf<FString>(Template, TEXT("Call")) = TEXT("Fido");
	ValueOf<int32>(Template, TEXT("Mood")) = 9;

	struct FCase
	{
		bool bCopyTransientsFromClassDefaults;
		int32 ExpectedMood;
	};
	// With false, Mood comes from the template as 9; with true, it comes from the class defaults
	// as 5. Call is Fido both times.
	const FCase Cases[] = {{false, 9}, {true, 5}};
	for (const FCase& Case : Cases)
	{
		UObject* Copy = NewObject<UObject>(GetTransientPackage(), Pet, NAME_None, RF_NoFlags, Template, Case.bCopyTransientsFromClassDefaults);
		EXPECT_EQ(ValueOf<FString>(Copy, TEXT("Call")), FString(TEXT("Fido")));
		EXPECT_EQ(ValueOf<int32>(Copy, TEXT("Mood")), Case.ExpectedMood) << "transients from class defaults: " << Case.bCopyTransientsFromClassDefaults;
	}
}

TEST_F(ObjectTest, InstancedSubobjectsOfTheDefaultsAreMadeAnewForEachObject)
{
	// The lambda runs once and finishes the default object before any Rider is created. Only Mount
	// carries the instancing flags; Shared is a plain reference to the same object, for contrast.
	static UClass* Rider = []
	{
		UClass* Class = FContentClassBuilder(TEXT("/Game/ObjectTest/Rider.Rider_C"), UObject::StaticClass())
							.Property(TEXT("Mount"), FContentType::MakeObject(GetCreatureClass()), CPF_Edit | CPF_ExportObject | CPF_InstancedReference)
							.Property(TEXT("Shared"), FContentType::MakeObject(GetCreatureClass()))
							.Build();
		UObject* Defaults = Class->GetDefaultObject();
		// The default object is the outer, which makes this a subobject of the defaults.
		UObject* Mount = NewObject<UObject>(Defaults, GetCreatureClass(), TEXT("Mount"));
		// The value differs from the creature default of 12, so a new mount that reads 77 was
		// copied from this object and not just made from its class.
		ValueOf<int32>(Mount, TEXT("Gold")) = 77;
		ValueOf<UObject*>(Defaults, TEXT("Mount")) = Mount;
		ValueOf<UObject*>(Defaults, TEXT("Shared")) = Mount;
		return Class;
	}();
	// The builder sets this class flag because of the instanced property.
	EXPECT_TRUE(Rider->HasAnyClassFlags(CLASS_HasInstancedReference));
	UObject* DefaultMount = ValueOf<UObject*>(Rider->GetDefaultObject(), TEXT("Mount"));

	UObject* First = NewObject<UObject>(GetTransientPackage(), Rider);
	UObject* Second = NewObject<UObject>(GetTransientPackage(), Rider);
	for (UObject* Object : {First, Second})
	{
		UObject* Mount = ValueOf<UObject*>(Object, TEXT("Mount"));
		ASSERT_NE(Mount, nullptr);
		EXPECT_NE(Mount, DefaultMount);
		// Each copy belongs to its own rider, so all of them can keep the name Mount without a
		// clash.
		EXPECT_EQ(Mount->GetOuter(), Object);
		EXPECT_EQ(Mount->GetFName(), FName(TEXT("Mount")));
		EXPECT_EQ(Mount->GetClass(), GetCreatureClass());
		// The defaults' mount counts as a template because its outer is a default object; the
		// copies have left that chain.
		EXPECT_FALSE(Mount->IsTemplate());
		EXPECT_EQ(ValueOf<int32>(Mount, TEXT("Gold")), 77);
		// A reference that is not instanced keeps pointing at the defaults' object.
		EXPECT_EQ(ValueOf<UObject*>(Object, TEXT("Shared")), DefaultMount);
	}
	EXPECT_NE(ValueOf<UObject*>(First, TEXT("Mount")), ValueOf<UObject*>(Second, TEXT("Mount")));
}
