/*
 * Saves packages of objects to text files and loads them back, checking the exact text, the error
 * messages and what is left in memory after a success or a failure. The content classes are built
 * once per process and shared; MakeVault fills a package with objects of them, and
 * FPackageComparison walks two packages side by side. To compare a loaded copy with its original,
 * a test saves the package, changes the package name in the file's text and loads it under that
 * second name. Objects live in one global table, so a load works only as a test expects if its
 * package name is still free at that moment. FMessages collects what saving and loading report.
 */
#include "UObject/PackageFile.h"

#include "UObject/ContentClass.h"
#include "UObject/GarbageCollection.h"
#include "UObject/NoExportTypes.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

namespace
{
	std::string Narrow(const FString& Text)
	{
		// The converted buffer lives only until the end of this expression, so the text is copied
		// into a string that owns it.
		return std::string(TCHAR_TO_UTF8(*Text));
	}

	std::string ReplaceAll(std::string Text, const std::string& From, const std::string& To)
	{
		// The search goes on behind the inserted text, because To may contain From: replacing
		// "Vault" by "VaultCopy" would otherwise find the same spot again and never end. From must
		// not be empty, since an empty string is found at every position.
		for (size_t At = Text.find(From); At != std::string::npos; At = Text.find(From, At + To.size()))
		{
			Text.replace(At, From.size(), To);
		}
		return Text;
	}

	/** Keeps every message, one per line. */
	class FMessages : public FOutputDevice
	{
	public:
		// Verbosity and category are dropped. Count goes up once per call, so a message that
		// itself holds a line break still counts as one.
		void Serialize(const TCHAR* Text, ELogVerbosity::Type, const FName&) override
		{
			All += Narrow(FString(Text));
			All += '\n';
			++Count;
		}

		std::string All;
		int32 Count = 0;
	};

	/** A file in the test's temporary folder, unique to this process, removed afterwards. */
	class FTempFile
	{
	public:
		// A leftover of the same name is deleted first, so Exists() being true later means that
		// the code under test made the file. Two objects with the same Name in one process share
		// one path.
		explicit FTempFile(const char* Name)
			: Path(testing::TempDir() + "PackageFileTest." + std::to_string(getpid()) + "." + Name)
		{
			std::remove(Path.c_str());
		}
		~FTempFile() { std::remove(Path.c_str()); }

		void Write(const std::string& Text) const
		{
			// The temporary stream closes at the end of the statement, so the text is on disk
			// before a load opens the file. Earlier content is replaced, and binary mode keeps
			// line ends exactly as given.
			std::ofstream(Path, std::ios::binary) << Text;
		}
		std::string Read() const
		{
			// Binary mode again, so that comparisons see the bytes as they were written. A missing
			// or empty file gives an empty string rather than an error.
			std::ifstream File(Path, std::ios::binary);
			std::stringstream Text;
			Text << File.rdbuf();
			return Text.str();
		}
		bool Exists() const { return std::ifstream(Path).good(); }

		FString GetPath() const { return FString(Path.c_str()); }
		const std::string& GetNarrowPath() const { return Path; }

	private:
		std::string Path;
	};

	// Gives a reference straight into the object's memory, for reading and for writing. T has to
	// be the type the property is stored as, because nothing here checks it, and the reference is
	// good only while the object lives.
	template <typename T>
	T& Value(UObject* Object, const TCHAR* PropertyName)
	{
		// FNAME_Find looks the name up without adding it to the name table, so a mistyped name
		// finds no property and stops at the check below instead of leaving a new name behind.
		UProperty* Property = Object->GetClass()->FindPropertyByName(FName(PropertyName, FNAME_Find));
		checkf(Property != nullptr, TEXT("%s has no property %s"), *Object->GetClass()->GetName(), PropertyName);
		return *Property->ContainerPtrToValuePtr<T>(Object);
	}

	/** The content classes of these tests: an asset with one property of each kind, and conditions to nest in it. */
	struct FTestClasses
	{
		UClass* Condition = nullptr;
		UClass* HasGold = nullptr;
		UClass* AndCondition = nullptr;
		UClass* Sound = nullptr;
		UClass* Chest = nullptr;
		/** Its class defaults hold an instanced condition, so each new object gets a copy of its own. */
		UClass* Lockbox = nullptr;
		/** An object of another package that assets refer to. */
		UObject* Beep = nullptr;

		// The first call builds the classes and later calls return the same ones, so their paths
		// are registered once and class pointers can be compared across tests.
		static const FTestClasses& Get()
		{
			static const FTestClasses Classes;
			return Classes;
		}

	private:
		FTestClasses()
		{
			// The order below matters: Condition is the parent of HasGold and AndCondition and the
			// element type of the condition arrays, and Sound is the type of Chest's Opened, so
			// those are built before the classes that take them.
			const FContentType Int = FContentType::MakeInt();
			Condition = FContentClassBuilder(TEXT("/Game/PackageFileTest/Condition.Condition_C"), UObject::StaticClass())
				.Property(TEXT("Weight"), Int)
				.Build();
			// HasGold inherits Weight from Condition, so its objects also test that inherited
			// properties are saved and compared.
			HasGold = FContentClassBuilder(TEXT("/Game/PackageFileTest/HasGold.HasGold_C"), Condition)
				.Property(TEXT("Amount"), Int)
				.Build();
			// The instanced flag marks the array's elements as sub-objects belonging to the
			// holder. An AndCondition can hold another one, which gives nesting of any depth.
			AndCondition = FContentClassBuilder(TEXT("/Game/PackageFileTest/AndCondition.AndCondition_C"), Condition)
				.Property(TEXT("Conditions"), FContentType::MakeArray(FContentType::MakeObject(Condition)), CPF_Edit | CPF_ContainsInstancedReference)
				.Build();
			Sound = FContentClassBuilder(TEXT("/Game/PackageFileTest/Sound.Sound_C"), UObject::StaticClass()).Build();
			// Gold and Anchor get defaults other than zero, which separates "equals the class
			// default" from "equals zero" when values are left out of a file. Scratch is transient
			// and must never reach a file.
			Chest = FContentClassBuilder(TEXT("/Game/PackageFileTest/Chest.Chest_C"), UObject::StaticClass())
				.Property(TEXT("Gold"), Int)
				.Property(TEXT("bLocked"), FContentType::MakeBool())
				.Property(TEXT("Title"), FContentType::MakeText())
				.Property(TEXT("Label"), FContentType::MakeString())
				.Property(TEXT("Tag"), FContentType::MakeName())
				.Property(TEXT("Weight"), FContentType::MakeFloat())
				.Property(TEXT("Codes"), FContentType::MakeArray(Int))
				.Property(TEXT("Anchor"), FContentType::MakeStruct(Z_Construct_UScriptStruct_FVector2D()))
				.Property(TEXT("Points"), FContentType::MakeArray(FContentType::MakeStruct(Z_Construct_UScriptStruct_FVector2D())))
				.Property(TEXT("Conditions"), FContentType::MakeArray(FContentType::MakeObject(Condition)), CPF_Edit | CPF_ContainsInstancedReference)
				.Property(TEXT("Opened"), FContentType::MakeObject(Sound))
				.Property(TEXT("Scratch"), FContentType::MakeObject(UObject::StaticClass()), CPF_Transient)
				.Default(TEXT("Gold"), TEXT("12"))
				.Default(TEXT("Anchor"), TEXT("(X=1.0)"))
				.Build();
			Lockbox = FContentClassBuilder(TEXT("/Game/PackageFileTest/Lockbox.Lockbox_C"), UObject::StaticClass())
				.Property(TEXT("Lock"), FContentType::MakeObject(Condition), CPF_Edit | CPF_InstancedReference)
				.Build();
			// The builder has no step for an instanced default, so the class default object is
			// changed after Build and before the first Lockbox is made.
			UObject* LockboxDefaults = Lockbox->GetDefaultObject();
			// The template is owned by the class default object, and a new Lockbox gets its own
			// copy of it. That copy starts with Amount 30 while a plain HasGold starts with 0, a
			// difference the Strongroom test depends on.
			UObject* LockTemplate = NewObject<UObject>(LockboxDefaults, HasGold, TEXT("Lock"), RF_Public | RF_ArchetypeObject);
			Value<int32>(LockTemplate, TEXT("Amount")) = 30;
			Value<UObject*>(LockboxDefaults, TEXT("Lock")) = LockTemplate;
			// Beep sits in a package of its own, so a reference to it from a saved asset leads out
			// of that asset's package.
			Beep = NewObject<UObject>(CreatePackage(nullptr, TEXT("/Game/PackageFileTest/Sounds/Beep")), Sound, TEXT("Beep"), RF_Public | RF_Standalone);
			// The collector does not see the pointers in this struct. One test runs a collection
			// that frees standalone objects too, so without the root Beep would be gone for the
			// tests after it.
			Beep->AddToRoot();
		}
	};

	/**
	 * An asset with every property away from its default, a condition list whose And holds a condition of its
	 * own, a reference into another package, a transient reference, and a second asset left at its defaults.
	 */
	UObject* MakeVault(UPackage* Package)
	{
		const FTestClasses& Classes = FTestClasses::Get();
		UObject* Vault = NewObject<UObject>(Package, Classes.Chest, TEXT("Vault"), RF_Public | RF_Standalone);
		Value<int32>(Vault, TEXT("Gold")) = 250;
		Value<bool>(Vault, TEXT("bLocked")) = true;
		// The quotes inside the title have to survive being written between quotes.
		Value<FText>(Vault, TEXT("Title")) = FText::AsLocalizable(TEXT("Chests"), TEXT("VaultTitle"), TEXT("The \"Old\" Vault"));
		// A line break, a comma and parentheses all mean something in a line-based file with
		// bracketed lists, so they come back intact only if the writer escapes or quotes them.
		Value<FString>(Vault, TEXT("Label")) = TEXT("Line one\nLine two, (with) commas");
		Value<FName>(Vault, TEXT("Tag")) = FName(TEXT("Iron Gate"));
		// 0.1 has no exact binary form, so the text needs enough digits to read back as the very
		// same float.
		Value<float>(Vault, TEXT("Weight")) = 0.1f;
		// A negative number and the largest int32 test the sign and the upper limit of the integer
		// parser.
		Value<TArray<int32>>(Vault, TEXT("Codes")) = {3, -7, 2147483647};
		// X equals the type's zero but not the class default, so it must be written.
		Value<FVector2D>(Vault, TEXT("Anchor")) = FVector2D(0.0f, 2.5f);
		// The second point is all zero. It must still be stored as an element, or the array would
		// come back with one point instead of two.
		Value<TArray<FVector2D>>(Vault, TEXT("Points")) = {FVector2D(1.0f, 2.0f), FVector2D()};

		// And is owned by Vault and Inner by And, two levels below the asset, which gives the path
		// Vault:AndCondition_0.HasGold_C_0.
		UObject* And = NewObject<UObject>(Vault, Classes.AndCondition, TEXT("AndCondition_0"));
		Value<int32>(And, TEXT("Weight")) = 2;
		UObject* Inner = NewObject<UObject>(And, Classes.HasGold, TEXT("HasGold_C_0"));
		Value<int32>(Inner, TEXT("Amount")) = 50;
		Value<TArray<UObject*>>(And, TEXT("Conditions")) = {Inner};
		// A sibling of And with nothing set, so the list mixes a nested object with one that stays
		// at its defaults.
		UObject* Plain = NewObject<UObject>(Vault, Classes.HasGold, TEXT("HasGold_C_1"));
		Value<TArray<UObject*>>(Vault, TEXT("Conditions")) = {And, Plain};

		Value<UObject*>(Vault, TEXT("Opened")) = Classes.Beep;
		// The target lives in the transient package. Only leaving the property out lets the save
		// succeed and the loaded copy hold null.
		Value<UObject*>(Vault, TEXT("Scratch")) = NewObject<UObject>(GetTransientPackage(), Classes.Sound);
		// Nothing refers to Spare and it has no values to write, yet it has to appear in the file:
		// an object is saved for being in the package, not for being referenced.
		NewObject<UObject>(Package, Classes.Chest, TEXT("Spare"), RF_Public | RF_Standalone);
		return Vault;
	}

	/** Where the object stands inside its package: "Asset" or "Asset:Sub.Deeper". */
	FString GetPathInPackage(const UObject* Object)
	{
		// Stopping at the outermost object leaves the package name out, so the paths of an
		// original and of its copy in another package compare equal.
		return Object->GetPathName(Object->GetOutermost());
	}

	/**
	 * Compares two packages that should hold the same objects: same paths inside the package, classes and
	 * values; a reference into the package must point at the corresponding object of the other one.
	 */
	class FPackageComparison
	{
	public:
		FPackageComparison(UPackage* InExpected, UPackage* InActual)
			: Expected(InExpected)
			, Actual(InActual)
		{
		}

		// Walks the expected objects and looks up the counterpart of each. A missing counterpart
		// ends the comparison, since there is nothing to compare with; other differences are
		// reported and the walk goes on.
		void ExpectSameObjects() const
		{
			TArray<UObject*> ExpectedObjects;
			TArray<UObject*> ActualObjects;
			// The last argument includes nested objects, not just the package's direct children.
			GetObjectsWithOuter(Expected, ExpectedObjects, true);
			GetObjectsWithOuter(Actual, ActualObjects, true);
			// The loop below starts from the expected objects and cannot notice extra ones in the
			// other package; the count does.
			EXPECT_EQ(ActualObjects.Num(), ExpectedObjects.Num());
			for (UObject* Source : ExpectedObjects)
			{
				const std::string Where = Narrow(GetPathInPackage(Source));
				UObject* Copy = Find(Source);
				ASSERT_NE(Copy, nullptr) << Where << " was not loaded";
				EXPECT_EQ(Copy->GetClass(), Source->GetClass()) << Where;
				EXPECT_EQ(Narrow(GetPathInPackage(Copy->GetOuter())), Narrow(GetPathInPackage(Source->GetOuter()))) << Where;
				// This chain includes inherited properties, such as Weight on a HasGold.
				for (UProperty* Property = Source->GetClass()->PropertyLink; Property; Property = Property->PropertyLinkNext)
				{
					// Transient values are meant to be lost on saving, so they differ by design.
					if (!Property->HasAnyPropertyFlags(CPF_Transient))
					{
						ExpectSameValue(Property, Property->ContainerPtrToValuePtr(Source), Property->ContainerPtrToValuePtr(Copy), Where + "." + Narrow(Property->GetName()));
					}
				}
			}
		}

	private:
		// Finds the object at the same place in the other package by putting that package's name
		// before the path. With VaultCopy as Actual, the inner condition is looked up as
		// /Game/PackageFileTest/VaultCopy.Vault:AndCondition_0.HasGold_C_0. The result is null if
		// there is none.
		UObject* Find(const UObject* Source) const
		{
			// The package is the root of those paths and has none inside itself, so it is matched
			// directly.
			if (Source == Expected)
			{
				return Actual;
			}
			return StaticFindObject(nullptr, nullptr, *(Actual->GetName() + TEXT(".") + GetPathInPackage(Source)));
		}

		// Compares one value and calls itself for array elements and struct members until it
		// reaches plain values or object pointers. Where grows on the way, for example to
		// "Vault.Conditions[0]", so a failure names the exact spot.
		void ExpectSameValue(const UProperty* Property, const void* Want, const void* Got, const std::string& Where) const
		{
			// Values without object references can be compared whole, so Anchor and Points end
			// here although one is a struct and the other an array. The branches below exist
			// because references into the package must differ between original and copy.
			if (!Property->ContainsObjectReference())
			{
				EXPECT_TRUE(Property->Identical(Want, Got)) << Where << ": expected " << Export(Property, Want) << " but found " << Export(Property, Got);
			}
			else if (Cast<UObjectProperty>(Property))
			{
				const UObject* WantObject = *static_cast<UObject* const*>(Want);
				const UObject* GotObject = *static_cast<UObject* const*>(Got);
				// A reference inside the package is translated with Find before comparing. One
				// that leads elsewhere, such as Opened to Beep, must be the same pointer in both
				// packages, and null must stay null.
				if (WantObject && WantObject->IsIn(Expected))
				{
					EXPECT_EQ(GotObject, Find(WantObject)) << Where << " should point at the loaded " << Narrow(GetPathInPackage(WantObject));
				}
				else
				{
					EXPECT_EQ(GotObject, WantObject) << Where;
				}
			}
			else if (const UArrayProperty* ArrayProperty = Cast<UArrayProperty>(Property))
			{
				FScriptArrayHelper WantArray(ArrayProperty, Want);
				FScriptArrayHelper GotArray(ArrayProperty, Got);
				// The sizes have to match before the loop, because it reads both arrays with the
				// same index.
				ASSERT_EQ(GotArray.Num(), WantArray.Num()) << Where;
				for (int32 Index = 0; Index < WantArray.Num(); ++Index)
				{
					ExpectSameValue(ArrayProperty->Inner, WantArray.GetRawPtr(Index), GotArray.GetRawPtr(Index), Where + "[" + std::to_string(Index) + "]");
				}
			}
			else
			{
				// What remains must be a struct. A property of some other kind that holds
				// references fails the assertion instead of passing unchecked.
				const UStructProperty* StructProperty = Cast<UStructProperty>(Property);
				ASSERT_NE(StructProperty, nullptr) << Where;
				for (TFieldIterator<UProperty> It(StructProperty->Struct); It; ++It)
				{
					ExpectSameValue(*It, It->ContainerPtrToValuePtr(Want), It->ContainerPtrToValuePtr(Got), Where + "." + Narrow(It->GetName()));
				}
			}
		}

		// Serves the wording of a failure only; the comparison itself works on the values in
		// memory.
		static std::string Export(const UProperty* Property, const void* Value)
		{
			FString Text;
			Property->ExportTextItem(Text, Value, nullptr, nullptr, PPF_Delimited);
			return Narrow(Text);
		}

		UPackage* Expected;
		UPackage* Actual;
	};

	// These two must spell the paths given to the class builder above, since the loader finds
	// classes by the path in the file.
	const char* const ChestClass = "/Game/PackageFileTest/Chest.Chest_C";
	const char* const HasGoldClass = "/Game/PackageFileTest/HasGold.HasGold_C";

	/** The files name the test classes, so they are built before each test, even one run on its own. */
	class FPackageFileTest : public testing::Test
	{
	protected:
		void SetUp() override { FTestClasses::Get(); }
	};
}

using PackageFileRoundTrip = FPackageFileTest;
using PackageFileSave = FPackageFileTest;
using PackageFileLoad = FPackageFileTest;

// Covers the whole way through the file: the comparison checks objects, classes and values, and
// the checks after it cover what the comparison skips, namely flags, ownership and the transient
// reference.
TEST_F(PackageFileRoundTrip, LoadedCopyHasEveryValueAndSubObjectOfTheOriginal)
{
	FTempFile File("Vault.txt");
	UPackage* Original = CreatePackage(nullptr, TEXT("/Game/PackageFileTest/Vault"));
	MakeVault(Original);
	FMessages Messages;
	ASSERT_TRUE(SavePackageToFile(Original, *File.GetPath(), Messages)) << Messages.All;

	// The same file under another package name, so that the original stays to compare with.
	File.Write(ReplaceAll(File.Read(), "/Game/PackageFileTest/Vault", "/Game/PackageFileTest/VaultCopy"));
	UPackage* Loaded = LoadPackageFromFile(TEXT("/Game/PackageFileTest/VaultCopy"), *File.GetPath(), Messages);
	ASSERT_NE(Loaded, nullptr) << Messages.All;
	// The same FMessages served the save and the load, so zero means that both were silent,
	// warnings included.
	EXPECT_EQ(Messages.Count, 0) << Messages.All;
	EXPECT_EQ(Loaded, FindPackage(nullptr, TEXT("/Game/PackageFileTest/VaultCopy")));
	// A rooted package could never be freed by garbage collection, so loading must leave it
	// unrooted.
	EXPECT_FALSE(Loaded->IsRooted());

	FPackageComparison(Original, Loaded).ExpectSameObjects();

	UObject* Vault = FindObject<UObject>(Loaded, TEXT("Vault"));
	ASSERT_NE(Vault, nullptr);
	// The original's Scratch pointed at an object, so null here shows that the value was left out
	// rather than carried over.
	EXPECT_EQ(Value<UObject*>(Vault, TEXT("Scratch")), nullptr);
	EXPECT_TRUE(Vault->HasAllFlags(RF_Public | RF_WasLoaded | RF_Standalone));
	UObject* And = Value<TArray<UObject*>>(Vault, TEXT("Conditions"))[0];
	UObject* Inner = Value<TArray<UObject*>>(And, TEXT("Conditions"))[0];
	EXPECT_EQ(Inner->GetOuter(), And);
	EXPECT_EQ(And->GetOuter(), Vault);
	EXPECT_EQ(Narrow(Inner->GetPathName()), "/Game/PackageFileTest/VaultCopy.Vault:AndCondition_0.HasGold_C_0");
	// MakeVault gave the sub-objects no flags, so RF_Public and RF_WasLoaded come from the load.
	// RF_Standalone is for the assets directly in the package and must not appear on what they
	// own.
	EXPECT_TRUE(Inner->HasAllFlags(RF_Public | RF_WasLoaded));
	EXPECT_FALSE(Inner->HasAnyFlags(RF_Standalone));
}

// With the original gone there is nothing in memory to compare with, so this test compares the
// text of two saves. Loading under the same name also leaves the file unedited.
TEST_F(PackageFileRoundTrip, PackageCollectedAndLoadedAgainSavesToTheSameText)
{
	FTempFile First("Cellar.First.txt");
	FTempFile Second("Cellar.Second.txt");
	FMessages Messages;
	// No pointer to the vault is kept, and nothing roots it, so the collection below can free the
	// whole package.
	MakeVault(CreatePackage(nullptr, TEXT("/Game/PackageFileTest/Cellar")));
	ASSERT_TRUE(SavePackageToFile(FindPackage(nullptr, TEXT("/Game/PackageFileTest/Cellar")), *First.GetPath(), Messages)) << Messages.All;

	CollectGarbage();
	// If the package were still here, the load would return it without reading the file and the
	// comparison of the texts would prove nothing.
	ASSERT_EQ(FindPackage(nullptr, TEXT("/Game/PackageFileTest/Cellar")), nullptr);

	UPackage* Loaded = LoadPackageFromFile(TEXT("/Game/PackageFileTest/Cellar"), *First.GetPath(), Messages);
	ASSERT_NE(Loaded, nullptr) << Messages.All;
	ASSERT_TRUE(SavePackageToFile(Loaded, *Second.GetPath(), Messages)) << Messages.All;
	EXPECT_EQ(Second.Read(), First.Read());
	// Two files that both lacked the nested objects would also be equal; this makes sure the
	// innermost one was written.
	EXPECT_THAT(First.Read(), HasSubstr("HasGold_C_0"));
}

// Pins the exact text, so a change to the format, to the order of the lines or to what is left out
// shows up here.
TEST_F(PackageFileSave, WritesNestedBlocksWithOnlyTheValuesThatDifferFromTheClassDefaults)
{
	const FTestClasses& Classes = FTestClasses::Get();
	UPackage* Package = CreatePackage(nullptr, TEXT("/Game/PackageFileTest/Shelf"));
	UObject* Shelf = NewObject<UObject>(Package, Classes.Chest, TEXT("Shelf"), RF_Public | RF_Standalone);
	// Zero differs from the class default of 12; Anchor's X keeps its class default of 1.
	Value<int32>(Shelf, TEXT("Gold")) = 0;
	Value<FString>(Shelf, TEXT("Label")) = TEXT("Iron");
	Value<FVector2D>(Shelf, TEXT("Anchor")).Y = 3.0f;
	// Key is owned by Shelf, so its block is expected inside Shelf's, while the Conditions line
	// refers to it by its full path.
	UObject* Key = NewObject<UObject>(Shelf, Classes.HasGold, TEXT("Key"));
	Value<int32>(Key, TEXT("Amount")) = 5;
	Value<TArray<UObject*>>(Shelf, TEXT("Conditions")) = {Key};
	// A transient reference to an object that is saved, so only the property's flag can keep this
	// line out of the file.
	Value<UObject*>(Shelf, TEXT("Scratch")) = Key;

	FTempFile File("Shelf.txt");
	FMessages Messages;
	ASSERT_TRUE(SavePackageToFile(Package, *File.GetPath(), Messages)) << Messages.All;
	// Values come in the order in which the class declares its properties, and nested objects
	// follow them. bLocked, Title and the others do not appear because they equal the class
	// defaults.
	EXPECT_EQ(File.Read(),
		"Begin Package Name=/Game/PackageFileTest/Shelf\n"
		"\tBegin Object Class=/Game/PackageFileTest/Chest.Chest_C Name=Shelf\n"
		"\t\tGold=0\n"
		"\t\tLabel=\"Iron\"\n"
		"\t\tAnchor=(Y=3.0)\n"
		"\t\tConditions=(/Game/PackageFileTest/HasGold.HasGold_C'/Game/PackageFileTest/Shelf.Shelf:Key')\n"
		"\t\tBegin Object Class=/Game/PackageFileTest/HasGold.HasGold_C Name=Key\n"
		"\t\t\tAmount=5\n"
		"\t\tEnd Object\n"
		"\tEnd Object\n"
		"End Package\n");
}

// A failed save returns false, gives exactly one message that begins with the path it was asked to
// write, and creates no file.
TEST_F(PackageFileSave, FailsNamingTheFileWhenThereIsNothingToWriteOrNowhereToWriteIt)
{
	const FTestClasses& Classes = FTestClasses::Get();
	struct FCase
	{
		const char* Label;
		UPackage* Package;
		bool bMissingFolder;
		const char* Fragment;
	};

	UPackage* Empty = CreatePackage(nullptr, TEXT("/Game/PackageFileTest/Empty"));
	UPackage* OnlyTransient = CreatePackage(nullptr, TEXT("/Game/PackageFileTest/OnlyTransient"));
	// The object itself is transient here, so the package is not empty in memory but has nothing
	// to save.
	NewObject<UObject>(OnlyTransient, Classes.Chest, TEXT("Scrap"), RF_Transient);
	UPackage* Dangling = CreatePackage(nullptr, TEXT("/Game/PackageFileTest/Dangling"));
	UObject* Holder = NewObject<UObject>(Dangling, Classes.Chest, TEXT("Holder"));
	UObject* Doomed = NewObject<UObject>(Holder, Classes.HasGold, TEXT("Doomed"));
	// An object pending kill is left out of the save, but Holder still lists it. Writing that
	// reference would produce a file that cannot be loaded, so the save has to refuse.
	Doomed->MarkPendingKill();
	Value<TArray<UObject*>>(Holder, TEXT("Conditions")) = {Doomed};
	// Sound in itself, so that in its case the missing folder is the sole reason to fail.
	UPackage* Fine = CreatePackage(nullptr, TEXT("/Game/PackageFileTest/Fine"));
	NewObject<UObject>(Fine, Classes.Chest, TEXT("Fine"));

	const FCase Cases[] = {
		{"no package", nullptr, false, "no package to save"},
		{"empty package", Empty, false, "package '/Game/PackageFileTest/Empty' holds no objects to save"},
		{"only transient objects", OnlyTransient, false, "holds no objects to save"},
		{"reference to an object left out", Dangling, false, "refers to '/Game/PackageFileTest/Dangling.Holder:Doomed', which is not saved"},
		{"folder missing", Fine, true, "cannot write the package file"},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Label);
		FTempFile File("Unsaved.txt");
		// Adding ".missing/Fine.txt" to the temporary path names a folder that was never created,
		// and the save is expected not to create it.
		const FString Path = Case.bMissingFolder ? File.GetPath() + TEXT(".missing/Fine.txt") : File.GetPath();
		FMessages Messages;
		EXPECT_FALSE(SavePackageToFile(Case.Package, *Path, Messages));
		EXPECT_EQ(Messages.Count, 1);
		EXPECT_THAT(Messages.All, StartsWith(Narrow(Path) + ": "));
		EXPECT_THAT(Messages.All, HasSubstr(Case.Fragment));
		// Not even an empty or partly written file may stay behind after an error.
		EXPECT_FALSE(File.Exists());
	}
}

// First refers to an object that stands further down in the file, so the reference can be resolved
// only once the later objects are known.
TEST_F(PackageFileLoad, ResolvesReferencesToObjectsLaterInTheFileAndReadsWindowsLineEnds)
{
	const std::string Chest = ChestClass;
	const std::string HasGold = HasGoldClass;
	// Besides the forward reference, the text has a blank line and spaces around the equals sign
	// of Amount, both of which the loader must accept.
	const std::string Text = "Begin Package Name=/Game/PackageFileTest/Pair\n"
							 "\tBegin Object Class=" + Chest + " Name=First\n"
							 "\t\tConditions=(" + HasGold + "'/Game/PackageFileTest/Pair.Second:Key')\n"
							 "\tEnd Object\n"
							 "\n"
							 "\tBegin Object Class=" + Chest + " Name=Second\n"
							 "\t\tBegin Object Class=" + HasGold + " Name=Key\n"
							 "\t\t\tAmount = 7\n"
							 "\t\tEnd Object\n"
							 "\tEnd Object\n"
							 "End Package\n";
	FTempFile File("Pair.txt");
	// A carriage return left at the end of a line would become part of a name or value, for
	// example "Second\r", and the lookups below would fail.
	File.Write(ReplaceAll(Text, "\n", "\r\n"));
	FMessages Messages;
	UPackage* Package = LoadPackageFromFile(TEXT("/Game/PackageFileTest/Pair"), *File.GetPath(), Messages);
	ASSERT_NE(Package, nullptr) << Messages.All;
	UObject* First = FindObject<UObject>(Package, TEXT("First"));
	UObject* Key = StaticFindObject(nullptr, nullptr, TEXT("/Game/PackageFileTest/Pair.Second:Key"));
	ASSERT_NE(First, nullptr);
	ASSERT_NE(Key, nullptr);
	EXPECT_EQ(Key->GetClass(), FTestClasses::Get().HasGold);
	EXPECT_EQ(Value<int32>(Key, TEXT("Amount")), 7);
	const TArray<UObject*>& Conditions = Value<TArray<UObject*>>(First, TEXT("Conditions"));
	ASSERT_EQ(Conditions.Num(), 1);
	EXPECT_EQ(Conditions[0], Key);
	EXPECT_EQ(Value<int32>(First, TEXT("Gold")), 12) << "a value the file does not give keeps the class default";
}

// Each case breaks the file in one way and expects one message with the path, the line and the
// reason. After each failure the object count must be back where it was and the package name free.
TEST_F(PackageFileLoad, MalformedFileFailsAtItsLineAndLeavesMemoryAsItWas)
{
	const std::string Chest = ChestClass;
	const std::string HasGold = HasGoldClass;
	const std::string Head = "Begin Package Name=/Game/PackageFileTest/Broken\n";
	const std::string Open = "\tBegin Object Class=" + Chest + " Name=Broken\n";
	const std::string Close = "\tEnd Object\nEnd Package\n";
	struct FCase
	{
		std::string Text;
		int32 Line;
		const char* Fragment;
	};
	// The cases run from the package header through blocks and attributes to properties and
	// values. The pair Key and key shows that object names differing only in case count as the
	// same name.
	const FCase Cases[] = {
		{"", 1, "expected Begin Package Name=<package name> but the file is empty"},
		{Open + Close, 1, "expected Begin Package Name=<package name> but found 'Begin Object"},
		{"Begin Package Name=/Game/PackageFileTest/Other\nEnd Package\n", 1, "expected package /Game/PackageFileTest/Broken but the file holds package /Game/PackageFileTest/Other"},
		{"Begin Package\nEnd Package\n", 1, "expected Name=<package name> after Begin Package"},
		{Head, 1, "file ends before End Package"},
		{Head + Open + "\tEnd Object\n", 3, "file ends before End Package"},
		{Head + Open + "End Package\n", 3, "expected End Object of 'Broken' (begun on line 2) before End Package"},
		{Head + Open + "\t\tGold=3\n", 3, "file ends before End Object of 'Broken' (begun on line 2)"},
		{Head + "\tGold=3\nEnd Package\n", 2, "expected Begin Object or End Package but found 'Gold=3'"},
		{Head + "\tEnd Object\nEnd Package\n", 2, "expected Begin Object or End Package but found 'End Object'"},
		{Head + Open + "\t\tnot a property\n" + Close, 3, "expected Name=Value, Begin Object or End Object but found 'not a property'"},
		{Head + Open + Close + "Begin Object Class=" + Chest + " Name=Late\n", 5, "expected nothing after End Package"},
		{Head + "\tBegin Object Class=/Script/Nowhere.Thing Name=Broken\n" + Close, 2, "unknown class '/Script/Nowhere.Thing'"},
		{Head + "\tBegin Object Class=/Script/CoreUObject.Object Name=Broken\n" + Close, 2, "class '/Script/CoreUObject.Object' is abstract"},
		{Head + "\tBegin Object Class=/Script/CoreUObject.Package Name=Broken\n" + Close, 2, "class '/Script/CoreUObject.Package' cannot be stored in a package file"},
		{Head + "\tBegin Object Class=" + Chest + "\n" + Close, 2, "expected Name=<object name> after Begin Object"},
		{Head + "\tBegin Object Name=Broken\n" + Close, 2, "expected Class=<class path> after Begin Object"},
		{Head + "\tBegin Object Class=" + Chest + " Name=Broken Outer=Elsewhere\n" + Close, 2, "unknown attribute 'Outer' of Begin Object"},
		{Head + "\tBegin Object Class=" + Chest + " Name=Bro.ken\n" + Close, 2, "invalid object name 'Bro.ken'"},
		{Head + Open + "\t\tBegin Object Class=" + HasGold + " Name=Key\n\t\tEnd Object\n\t\tBegin Object Class=" + HasGold + " Name=key\n\t\tEnd Object\n" + Close, 5, "Broken already holds an object named 'key' (line 3)"},
		{Head + Open + "\t\tFoo=1\n" + Close, 3, "unknown property 'Foo' of class Chest_C"},
		{Head + Open + "\t\tScratch=None\n" + Close, 3, "property 'Scratch' of class Chest_C is transient and never stored"},
		{Head + Open + "\t\tGold=1\n\t\tGold=2\n" + Close, 4, "property 'Gold' is given twice (first on line 3)"},
		{Head + Open + "\t\tGold(1)=3\n" + Close, 3, "property 'Gold' of class Chest_C holds one value, not elements"},
		// From here on the file is sound up to the values, so objects exist when the error is found.
		{Head + Open + "\t\tGold=abc\n" + Close, 3, "value of 'Gold' does not parse: expected an integer but found 'abc'"},
		{Head + Open + "\t\tGold=3 4\n" + Close, 3, "expected the line to end after the value of 'Gold' but found '4'"},
		{Head + Open + "\t\tOpened=/Game/PackageFileTest/Sound.Sound_C'/Game/PackageFileTest/Sounds/Beep.Nothing'\n" + Close, 3, "value of 'Opened' does not parse: unknown object '/Game/PackageFileTest/Sounds/Beep.Nothing'"},
		{Head + Open + "\t\tConditions=(" + HasGold + "'/Game/PackageFileTest/Broken.Broken:Key')\n\t\tBegin Object Class=" + HasGold + " Name=Key\n\t\t\tAmount=lots\n\t\tEnd Object\n" + Close, 5, "value of 'Amount' does not parse: expected an integer but found 'lots'"},
	};

	// A package loaded before must survive every failure untouched.
	FTempFile NeighbourFile("Neighbour.txt");
	// The value 40 is neither zero nor the class default of 12, so a reset of this object would be
	// noticed.
	NeighbourFile.Write("Begin Package Name=/Game/PackageFileTest/Neighbour\n\tBegin Object Class=" + Chest + " Name=Neighbour\n\t\tGold=40\n\tEnd Object\nEnd Package\n");
	FMessages NeighbourMessages;
	ASSERT_NE(LoadPackageFromFile(TEXT("/Game/PackageFileTest/Neighbour"), *NeighbourFile.GetPath(), NeighbourMessages), nullptr) << NeighbourMessages.All;
	UObject* Neighbour = StaticFindObject(nullptr, nullptr, TEXT("/Game/PackageFileTest/Neighbour.Neighbour"));
	ASSERT_NE(Neighbour, nullptr);

	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Fragment);
		FTempFile File("Broken.txt");
		File.Write(Case.Text);
		// Taken anew for each case, so one leak is reported by the case that caused it and not by
		// those after it.
		const int32 ObjectsBefore = GetNumObjects();
		FMessages Messages;
		EXPECT_EQ(LoadPackageFromFile(TEXT("/Game/PackageFileTest/Broken"), *File.GetPath(), Messages), nullptr);
		// Loading stops at the first error; follow-up messages caused by the same mistake would
		// raise the count.
		EXPECT_EQ(Messages.Count, 1) << Messages.All;
		EXPECT_THAT(Messages.All, StartsWith(File.GetNarrowPath() + ":" + std::to_string(Case.Line) + ": "));
		EXPECT_THAT(Messages.All, HasSubstr(Case.Fragment));
		// The test runs no garbage collection, so the failed load has to destroy the objects it
		// made before it returns.
		EXPECT_EQ(GetNumObjects(), ObjectsBefore);
		EXPECT_EQ(FindPackage(nullptr, TEXT("/Game/PackageFileTest/Broken")), nullptr);
	}

	// The same pointer as before, so the neighbour was neither destroyed nor replaced by a new
	// object of that name.
	EXPECT_EQ(StaticFindObject(nullptr, nullptr, TEXT("/Game/PackageFileTest/Neighbour.Neighbour")), Neighbour);
	EXPECT_EQ(Value<int32>(Neighbour, TEXT("Gold")), 40);
}

// The first load fails on a value, when Retry and Key may already exist. The second uses the same
// package and object names, which works only if the first one gave them all back.
TEST_F(PackageFileLoad, FailedLoadFreesEveryNameForTheNextLoad)
{
	// Head stops right after "Amount=", so the two files differ in that one value: "many" does not
	// parse, 8 does.
	const std::string Head = std::string("Begin Package Name=/Game/PackageFileTest/Retry\n\tBegin Object Class=") + ChestClass + " Name=Retry\n\t\tBegin Object Class=" + HasGoldClass + " Name=Key\n\t\t\tAmount=";
	const std::string Tail = "\n\t\tEnd Object\n\tEnd Object\nEnd Package\n";
	FTempFile File("Retry.txt");
	FMessages Messages;
	File.Write(Head + "many" + Tail);
	ASSERT_EQ(LoadPackageFromFile(TEXT("/Game/PackageFileTest/Retry"), *File.GetPath(), Messages), nullptr);

	File.Write(Head + "8" + Tail);
	// Messages still holds the error of the first load, which is why no count is checked after
	// this one.
	UPackage* Package = LoadPackageFromFile(TEXT("/Game/PackageFileTest/Retry"), *File.GetPath(), Messages);
	ASSERT_NE(Package, nullptr) << Messages.All;
	UObject* Key = StaticFindObject(nullptr, nullptr, TEXT("/Game/PackageFileTest/Retry.Retry:Key"));
	ASSERT_NE(Key, nullptr) << "the names of the failed load must not stay taken";
	EXPECT_EQ(Value<int32>(Key, TEXT("Amount")), 8);
}

// Creating the box also creates its Lock from the class defaults, before the file's block for Lock
// is applied. The loader must fill in that existing object and undo what the template gave it.
TEST_F(PackageFileLoad, SubObjectThatTheClassDefaultsInstanceIsFilledInFromTheFile)
{
	UPackage* Original = CreatePackage(nullptr, TEXT("/Game/PackageFileTest/Strongroom"));
	UObject* Box = NewObject<UObject>(Original, FTestClasses::Get().Lockbox, TEXT("Strongroom"), RF_Public | RF_Standalone);
	UObject* Lock = Value<UObject*>(Box, TEXT("Lock"));
	ASSERT_NE(Lock, nullptr);
	ASSERT_EQ(Lock->GetOuter(), Box);
	// Back to the class default, away from the template's 30: the file leaves Amount out.
	Value<int32>(Lock, TEXT("Amount")) = 0;
	// Differs from the default, so Lock's block has a value in it and is not empty.
	Value<int32>(Lock, TEXT("Weight")) = 4;

	FTempFile File("Strongroom.txt");
	FMessages Messages;
	ASSERT_TRUE(SavePackageToFile(Original, *File.GetPath(), Messages)) << Messages.All;
	// Writing leaves out values equal to HasGold's own default of 0, even though the template in
	// Lockbox says 30.
	EXPECT_THAT(File.Read(), Not(HasSubstr("Amount")));
	File.Write(ReplaceAll(File.Read(), "/Game/PackageFileTest/Strongroom", "/Game/PackageFileTest/StrongroomCopy"));
	UPackage* Loaded = LoadPackageFromFile(TEXT("/Game/PackageFileTest/StrongroomCopy"), *File.GetPath(), Messages);
	ASSERT_NE(Loaded, nullptr) << Messages.All;

	FPackageComparison(Original, Loaded).ExpectSameObjects();
	// Only the package was renamed. The asset's own name stands in the file without the package
	// path, so it is still Strongroom.
	UObject* LoadedLock = StaticFindObject(nullptr, nullptr, TEXT("/Game/PackageFileTest/StrongroomCopy.Strongroom:Lock"));
	ASSERT_NE(LoadedLock, nullptr);
	// A loader that merely applied the lines of the file would leave the template's 30 here,
	// because no line mentions Amount.
	EXPECT_EQ(Value<int32>(LoadedLock, TEXT("Amount")), 0);
	// Lock came into being through instancing, not through its own block, and must be marked like
	// other loaded objects all the same.
	EXPECT_TRUE(LoadedLock->HasAllFlags(RF_Public | RF_WasLoaded));
}

// The name in memory wins over the file, so values changed since the package was made are not
// overwritten.
TEST_F(PackageFileLoad, PackageAlreadyInMemoryIsReturnedUntouchedWithoutReadingTheFile)
{
	const FTestClasses& Classes = FTestClasses::Get();
	UPackage* Existing = CreatePackage(nullptr, TEXT("/Game/PackageFileTest/Resident"));
	// A repeated run finds the package of the previous one still in memory.
	UObject* Resident = FindObject<UObject>(Existing, TEXT("Resident"));
	Resident = Resident ? Resident : NewObject<UObject>(Existing, Classes.Chest, TEXT("Resident"));
	// Neither the class default of 12 nor the file's 1, so each possible mistake would leave a
	// different number.
	Value<int32>(Resident, TEXT("Gold")) = 99;

	FTempFile File("Resident.txt");
	// The file disagrees with memory on purpose, with another value for Gold and an additional
	// object, so reading it would show in the checks below.
	File.Write(std::string("Begin Package Name=/Game/PackageFileTest/Resident\n\tBegin Object Class=") + ChestClass + " Name=Resident\n\t\tGold=1\n\tEnd Object\n\tBegin Object Class=" + ChestClass + " Name=Other\n\tEnd Object\nEnd Package\n");
	// Never written. The load must succeed for it too, which shows that the file is not even
	// opened.
	FTempFile Missing("Resident.Missing.txt");
	for (const FTempFile* Source : {&File, &Missing})
	{
		const int32 ObjectsBefore = GetNumObjects();
		FMessages Messages;
		EXPECT_EQ(LoadPackageFromFile(TEXT("/Game/PackageFileTest/Resident"), *Source->GetPath(), Messages), Existing);
		EXPECT_EQ(Messages.Count, 0) << Messages.All;
		EXPECT_EQ(GetNumObjects(), ObjectsBefore);
		EXPECT_EQ(Value<int32>(Resident, TEXT("Gold")), 99);
		EXPECT_FALSE(Resident->HasAnyFlags(RF_WasLoaded));
	}
}

// No line has been read at this point, so the message has the path without a line number, unlike
// those for malformed files.
TEST_F(PackageFileLoad, MissingFileFailsNamingIt)
{
	FTempFile Missing("Absent.txt");
	FMessages Messages;
	EXPECT_EQ(LoadPackageFromFile(TEXT("/Game/PackageFileTest/Absent"), *Missing.GetPath(), Messages), nullptr);
	EXPECT_THAT(Messages.All, StartsWith(Missing.GetNarrowPath() + ": cannot open"));
	// An empty package left behind would be returned by the next load as if it had been loaded.
	EXPECT_EQ(FindPackage(nullptr, TEXT("/Game/PackageFileTest/Absent")), nullptr);
}
