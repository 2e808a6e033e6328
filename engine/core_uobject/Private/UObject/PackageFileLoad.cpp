/*
 * Loads a package file into live objects. The text is parsed into records, Check compares all of
 * them with the known classes and properties and builds the flat Pending list, and Create then
 * makes the objects and imports their values. Checking first means that most errors are found
 * before anything has been created. Pending ties the stages together: it pairs each block with its
 * class, its properties and, later, its object. Any failure is logged with the file name and gives
 * null.
 */
#include "UObject/PackageFile.h"

#include "PackageFileFormat.h"
#include "UObject/GarbageCollection.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"

#include <unordered_map>
#include <vector>

namespace
{
	/** One block of the file with what checking found for it; outers come before their sub-objects. */
	struct FPendingObject
	{
		// Points into the parsed contents, which must outlive the loader and stay unchanged.
		const FPackageFileObject* Block = nullptr;
		/** Into the pending objects; INDEX_NONE for an object directly in the package. */
		int32 OuterIndex = INDEX_NONE;
		UClass* Class = nullptr;
		/** One for each property line of the block. */
		std::vector<UProperty*> Properties;
		UObject* Object = nullptr;
	};

	// Puts an object's stored properties back to the values of its class default object. Transient
	// ones keep what construction gave them, as a file cannot set them either.
	void ResetToClassDefaults(UObject* Object)
	{
		UObject* Defaults = Object->GetClass()->GetDefaultObject();
		for (UProperty* Property = Object->GetClass()->PropertyLink; Property; Property = Property->PropertyLinkNext)
		{
			if (!Property->HasAnyPropertyFlags(CPF_Transient))
			{
				Property->CopyCompleteValue_InContainer(Object, Defaults);
			}
		}
	}

	class FPackageLoader
	{
	public:
		explicit FPackageLoader(const FPackageFileContents& InContents)
			: Contents(InContents)
		{
		}

		/** Everything that can be known before any object exists: the package, classes, names, properties. */
		bool Check(const FString& PackageName)
		{
			if (Contents.PackageName != PackageName)
			{
				return Fail(Contents.Line, FString::Printf(TEXT("expected package %s but the file holds package %s"), *PackageName, *Contents.PackageName));
			}
			if (UObject* Taken = StaticFindObjectFast(nullptr, nullptr, FName(*PackageName, FNAME_Find)))
			{
				return Fail(Contents.Line, FString::Printf(TEXT("expected a free package name but %s is a %s already in memory"), *PackageName, *Taken->GetClass()->GetName()));
			}
			return CheckSiblings(Contents.Objects, INDEX_NONE, PackageName);
		}

		/** Creates the package and its objects, then imports every value; on failure nothing it made is left. */
		UPackage* Create(const FString& PackageName)
		{
			UPackage* Package = CreatePackage(nullptr, *PackageName);
			Package->SetFlags(RF_WasLoaded);
			// Every object exists before any value is read, so references within the file resolve in any order.
			if (!CreateObjects(Package) || !ImportValues())
			{
				TArray<UObject*> Created;
				// Collects nested objects as well, but not the package itself, which is added
				// afterwards. Destroying them at once also frees the package name for another
				// attempt.
				GetObjectsWithOuter(Package, Created, true);
				Created.Add(Package);
				DestroyObjectsImmediately(Created.GetData(), Created.Num());
				return nullptr;
			}
			return Package;
		}

		const FPackageFileError& GetError() const { return Error; }

	private:
		bool CheckSiblings(const std::vector<FPackageFileObject>& Blocks, int32 OuterIndex, const FString& OuterName)
		{
			// One map for each group of siblings, so equal names clash only under the same outer.
			std::unordered_map<int32, int32> LinesByName;
			for (const FPackageFileObject& Block : Blocks)
			{
				// Object names compare as names do: letter case aside.
				const auto Inserted = LinesByName.emplace(FName(*Block.Name).GetComparisonIndex(), Block.Line);
				if (!Inserted.second)
				{
					return Fail(Block.Line, FString::Printf(TEXT("%s already holds an object named '%s' (line %d)"), *OuterName, *Block.Name, Inserted.first->second));
				}
				// Taken before CheckObject adds the block, so it is the block's own position and
				// serves as outer index for its sub-objects. A holding B, followed by C, gives A
				// 0, B 1 with outer 0, and C 2.
				const int32 Index = int32(Pending.size());
				if (!CheckObject(Block, OuterIndex) || !CheckSiblings(Block.SubObjects, Index, Block.Name))
				{
					return false;
				}
			}
			return true;
		}

		bool CheckObject(const FPackageFileObject& Block, int32 OuterIndex)
		{
			FPendingObject Object;
			Object.Block = &Block;
			Object.OuterIndex = OuterIndex;
			Object.Class = FindObject<UClass>(nullptr, *Block.ClassPath);
			if (Object.Class == nullptr)
			{
				return Fail(Block.Line, FString::Printf(TEXT("unknown class '%s'"), *Block.ClassPath));
			}
			if (Object.Class->HasAnyClassFlags(CLASS_Abstract))
			{
				return Fail(Block.Line, FString::Printf(TEXT("class '%s' is abstract"), *Block.ClassPath));
			}
			// Reflection types and packages are refused, as is any class without a constructor
			// function to create it.
			if (Object.Class->IsChildOf(UField::StaticClass()) || Object.Class->IsChildOf(UPackage::StaticClass()) || Object.Class->ClassConstructor == nullptr)
			{
				return Fail(Block.Line, FString::Printf(TEXT("class '%s' cannot be stored in a package file"), *Block.ClassPath));
			}

			const FString ClassName = Object.Class->GetName();
			for (size_t Line = 0; Line < Block.Properties.size(); ++Line)
			{
				const FPackageFileProperty& Entry = Block.Properties[Line];
				UProperty* Property = Object.Class->FindPropertyByName(FName(*Entry.Name, FNAME_Find));
				if (Property == nullptr)
				{
					return Fail(Entry.Line, FString::Printf(TEXT("unknown property '%s' of class %s"), *Entry.Name, *ClassName));
				}
				if (Property->HasAnyPropertyFlags(CPF_Transient))
				{
					return Fail(Entry.Line, FString::Printf(TEXT("property '%s' of class %s is transient and never stored"), *Entry.Name, *ClassName));
				}
				// Even element 0 must not be written out for a property that holds a single value.
				if (Entry.ArrayIndex != INDEX_NONE && Property->ArrayDim == 1)
				{
					return Fail(Entry.Line, FString::Printf(TEXT("expected %s=Value: property '%s' of class %s holds one value, not elements"), *Entry.Name, *Entry.Name, *ClassName));
				}
				// A line without an index carries INDEX_NONE, which is below any dimension and
				// passes.
				if (Entry.ArrayIndex >= Property->ArrayDim)
				{
					return Fail(Entry.Line, FString::Printf(TEXT("index %d of property '%s' of class %s is out of range: it holds %d elements"), Entry.ArrayIndex, *Entry.Name, *ClassName, Property->ArrayDim));
				}
				for (size_t Earlier = 0; Earlier < Line; ++Earlier)
				{
					// A missing index counts as element 0, so Slots=1 and Slots(0)=2 clash, while
					// Slots(1)=2 may stand beside either.
					if (Object.Properties[Earlier] == Property && GetElement(Block.Properties[Earlier]) == GetElement(Entry))
					{
						return Fail(Entry.Line, FString::Printf(TEXT("property '%s' is given twice (first on line %d)"), *Entry.Name, Block.Properties[Earlier].Line));
					}
				}
				// Added for every accepted line, which keeps this list parallel to
				// Block.Properties; ImportValues pairs the two by position.
				Object.Properties.push_back(Property);
			}
			Pending.push_back(MoveTemp(Object));
			return true;
		}

		bool CreateObjects(UPackage* Package)
		{
			for (FPendingObject& Entry : Pending)
			{
				// The outer's Object is already set, because outers come earlier in Pending.
				UObject* Outer = Entry.OuterIndex == INDEX_NONE ? static_cast<UObject*>(Package) : Pending[Entry.OuterIndex].Object;
				const FName Name(*Entry.Block->Name);
				// Only objects directly in the package get RF_Standalone.
				const EObjectFlags Flags = RF_Public | RF_WasLoaded | (Entry.OuterIndex == INDEX_NONE ? RF_Standalone : RF_NoFlags);
				// The outer's construction may have made this sub-object already, from its class defaults.
				if (UObject* Existing = StaticFindObjectFast(nullptr, Outer, Name))
				{
					if (Existing->GetClass() != Entry.Class)
					{
						return Fail(Entry.Block->Line, FString::Printf(TEXT("expected an object of class %s but %s made its sub-object '%s' as a %s"), *Entry.Class->GetPathName(), *Outer->GetName(), *Entry.Block->Name, *Existing->GetClass()->GetPathName()));
					}
					// The file holds what differs from the class defaults, not from the template this copy came from.
					ResetToClassDefaults(Existing);
					Existing->SetFlags(Flags);
					Entry.Object = Existing;
					continue;
				}
				Entry.Object = NewObject<UObject>(Outer, Entry.Class, Name, Flags);
			}
			return true;
		}

		bool ImportValues()
		{
			for (const FPendingObject& Entry : Pending)
			{
				// Lines are applied in file order, and properties the file does not mention keep
				// the values the object already has.
				for (size_t Line = 0; Line < Entry.Properties.size(); ++Line)
				{
					const FPackageFileProperty& Source = Entry.Block->Properties[Line];
					const UProperty* Property = Entry.Properties[Line];
					FImportTextErrors Errors;
					// Returns where reading stopped, or null on failure. The object is passed
					// along as the owner of the value.
					const TCHAR* End = Property->ImportText(*Source.Value, Property->ContainerPtrToValuePtr(Entry.Object, GetElement(Source)), PPF_Delimited, Entry.Object, &Errors);
					if (End == nullptr)
					{
						return Fail(Source.Line, FString::Printf(TEXT("value of '%s' does not parse: %s"), *Source.Name, Errors.Message.IsEmpty() ? TEXT("no reason given") : *Errors.Message));
					}
					while (FCString::IsWhitespace(*End))
					{
						++End;
					}
					// A value that parses but leaves text behind is an error, so a partly
					// understood line is not silently accepted.
					if (*End)
					{
						return Fail(Source.Line, FString::Printf(TEXT("expected the line to end after the value of '%s' but found '%s'"), *Source.Name, *PackageFileFormat::Excerpt(FString(End))));
					}
				}
			}
			return true;
		}

		static int32 GetElement(const FPackageFileProperty& Entry) { return Entry.ArrayIndex == INDEX_NONE ? 0 : Entry.ArrayIndex; }

		bool Fail(int32 Line, const FString& Message)
		{
			Error.Line = Line;
			Error.Message = Message;
			return false;
		}

		const FPackageFileContents& Contents;
		std::vector<FPendingObject> Pending;
		FPackageFileError Error;
	};
}

UPackage* LoadPackageFromFile(const TCHAR* PackageName, const TCHAR* Filename, FOutputDevice& Error)
{
	const FString File(Filename ? Filename : TEXT(""));
	if (PackageName == nullptr || *PackageName == 0)
	{
		Error.Log(File + TEXT(": expected the name of the package to load"));
		return nullptr;
	}
	// A package already in memory is returned as it is, without reading the file.
	if (UPackage* Existing = FindPackage(nullptr, PackageName))
	{
		return Existing;
	}

	FString Text;
	FString Reason;
	if (!PackageFileFormat::ReadTextFile(File, Text, Reason))
	{
		Error.Log(FString::Printf(TEXT("%s: cannot open (%s)"), *File, *Reason));
		return nullptr;
	}
	FPackageFileContents Contents;
	FPackageFileError ParseError;
	if (!PackageFileFormat::Parse(Text, Contents, ParseError))
	{
		Error.Log(PackageFileFormat::FormatError(File, ParseError));
		return nullptr;
	}

	FPackageLoader Loader(Contents);
	UPackage* Package = nullptr;
	if (Loader.Check(FString(PackageName)))
	{
		Package = Loader.Create(FString(PackageName));
	}
	// Check and Create both record an error before they fail, so GetError holds the reason here.
	if (Package == nullptr)
	{
		Error.Log(PackageFileFormat::FormatError(File, Loader.GetError()));
	}
	return Package;
}
