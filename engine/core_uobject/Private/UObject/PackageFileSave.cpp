#include "UObject/PackageFile.h"

#include "PackageFileFormat.h"
#include "UObject/GarbageCollection.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace
{
	/** Reflection records and class defaults belong to the code that made them; transient and doomed objects are not data. */
	bool IsSavedObject(const UObject* Object)
	{
		return !Object->IsA(UField::StaticClass()) && !Object->IsTemplate() && !Object->IsPendingKill() && !Object->HasAnyFlags(RF_Transient);
	}

	bool IsWritablePropertyName(const FString& Name)
	{
		if (Name.IsEmpty())
		{
			return false;
		}
		for (int32 Index = 0; Index < Name.Len(); ++Index)
		{
			const TCHAR Char = Name[Index];
			if (!FCString::IsAlpha(Char) && !FCString::IsDigit(Char) && Char != TEXT('_'))
			{
				return false;
			}
		}
		return true;
	}

	/** Finds a reference to an object of the package that the file leaves out: no load could resolve it. */
	class FUnsavedReferenceFinder final : public FReferenceCollector
	{
	public:
		FUnsavedReferenceFinder(const UPackage* InPackage, const std::unordered_set<const UObject*>& InSaved)
			: Package(InPackage)
			, Saved(InSaved)
		{
		}

		void AddReferencedObject(UObject*& Object, const UObject*) override
		{
			if (Object && Missing == nullptr && Object != Package && Object->GetOutermost() == Package && Saved.count(Object) == 0)
			{
				Missing = Object;
			}
		}

		UObject* Missing = nullptr;

	private:
		const UPackage* Package;
		const std::unordered_set<const UObject*>& Saved;
	};

	class FPackageWriter
	{
	public:
		explicit FPackageWriter(UPackage* InPackage)
			: Package(InPackage)
		{
			TArray<UObject*> Objects;
			GetObjectsWithOuter(Package, Objects, true);
			for (UObject* Object : Objects)
			{
				Children[Object->GetOuter()].push_back(Object);
			}
			// By name, so that the file depends on the objects alone and not on where memory put them.
			for (auto& Entry : Children)
			{
				std::sort(Entry.second.begin(), Entry.second.end(), [](const UObject* A, const UObject* B)
				{
					const FString NameA = A->GetName();
					const FString NameB = B->GetName();
					const int32 Order = NameA.Compare(NameB, ESearchCase::IgnoreCase);
					return Order != 0 ? Order < 0 : NameA.Compare(NameB, ESearchCase::CaseSensitive) < 0;
				});
			}
			MarkSaved(Package);
		}

		bool Write(FString& Out, FString& OutProblem)
		{
			const FString PackageName = Package->GetName();
			if (!PackageFileFormat::IsValidPackageName(PackageName))
			{
				OutProblem = FString::Printf(TEXT("package name '%s' cannot be written: expected /Root/Path without whitespace, '.' or ':'"), *PackageName);
				return false;
			}
			if (Saved.empty())
			{
				OutProblem = FString::Printf(TEXT("package '%s' holds no objects to save"), *PackageName);
				return false;
			}
			Out += TEXT("Begin Package Name=");
			Out += PackageName;
			Out += TEXT("\n");
			for (UObject* Object : GetSavedChildren(Package))
			{
				if (!WriteObject(Object, 1, Out, OutProblem))
				{
					return false;
				}
			}
			Out += TEXT("End Package\n");
			return true;
		}

	private:
		void MarkSaved(const UObject* Outer)
		{
			for (UObject* Object : GetChildren(Outer))
			{
				if (IsSavedObject(Object))
				{
					Saved.insert(Object);
					MarkSaved(Object);
				}
			}
		}

		const std::vector<UObject*>& GetChildren(const UObject* Outer) const
		{
			static const std::vector<UObject*> None;
			auto Found = Children.find(Outer);
			return Found != Children.end() ? Found->second : None;
		}

		std::vector<UObject*> GetSavedChildren(const UObject* Outer) const
		{
			std::vector<UObject*> Result;
			for (UObject* Object : GetChildren(Outer))
			{
				if (Saved.count(Object))
				{
					Result.push_back(Object);
				}
			}
			return Result;
		}

		bool WriteObject(UObject* Object, int32 Depth, FString& Out, FString& OutProblem)
		{
			if (!PackageFileFormat::IsValidObjectName(Object->GetName()))
			{
				OutProblem = FString::Printf(TEXT("object '%s' cannot be written: %s"), *Object->GetPathName(), PackageFileFormat::GetObjectNameRule());
				return false;
			}
			FString Indent;
			for (int32 Level = 0; Level < Depth; ++Level)
			{
				Indent += TEXT("\t");
			}
			UClass* Class = Object->GetClass();
			Out += Indent;
			Out += TEXT("Begin Object Class=");
			Out += Class->GetPathName();
			Out += TEXT(" Name=");
			Out += Object->GetName();
			Out += TEXT("\n");

			// Loading starts from the class defaults too, so only what differs from them needs a line.
			UObject* Defaults = Class->GetDefaultObject();
			for (UProperty* Property = Class->PropertyLink; Property; Property = Property->PropertyLinkNext)
			{
				if (Property->HasAnyPropertyFlags(CPF_Transient | CPF_Parm))
				{
					continue;
				}
				bool bReferencesChecked = false;
				for (int32 Index = 0; Index < Property->ArrayDim; ++Index)
				{
					const void* Value = Property->ContainerPtrToValuePtr(Object, Index);
					const void* DefaultValue = Defaults ? Property->ContainerPtrToValuePtr(Defaults, Index) : nullptr;
					if (Property->Identical(Value, DefaultValue, PPF_None))
					{
						continue;
					}
					if (!IsWritablePropertyName(Property->GetName()))
					{
						OutProblem = FString::Printf(TEXT("property '%s' of class %s cannot be written: a property name is letters, digits and '_'"), *Property->GetName(), *Class->GetName());
						return false;
					}
					if (!bReferencesChecked && !CheckReferences(Object, Property, OutProblem))
					{
						return false;
					}
					bReferencesChecked = true;
					Out += Indent;
					Out += TEXT("\t");
					Out += Property->GetName();
					if (Property->ArrayDim > 1)
					{
						Out += FString::Printf(TEXT("(%d)"), Index);
					}
					Out += TEXT("=");
					Property->ExportTextItem(Out, Value, DefaultValue, Object, PPF_Delimited | PPF_SerializedAsImportText);
					Out += TEXT("\n");
				}
			}

			for (UObject* SubObject : GetSavedChildren(Object))
			{
				if (!WriteObject(SubObject, Depth + 1, Out, OutProblem))
				{
					return false;
				}
			}
			Out += Indent;
			Out += TEXT("End Object\n");
			return true;
		}

		bool CheckReferences(UObject* Object, UProperty* Property, FString& OutProblem) const
		{
			if (!Property->ContainsObjectReference())
			{
				return true;
			}
			FUnsavedReferenceFinder Finder(Package, Saved);
			Property->CollectReferences(Property->ContainerPtrToValuePtr(Object), Finder);
			if (Finder.Missing)
			{
				OutProblem = FString::Printf(TEXT("property '%s' of '%s' refers to '%s', which is not saved with the package (it is transient, pending kill or part of a class)"), *Property->GetName(), *Object->GetPathName(), *Finder.Missing->GetPathName());
				return false;
			}
			return true;
		}

		UPackage* Package;
		std::unordered_map<const UObject*, std::vector<UObject*>> Children;
		std::unordered_set<const UObject*> Saved;
	};
}

bool SavePackageToFile(UPackage* Package, const TCHAR* Filename, FOutputDevice& Error)
{
	const FString File(Filename ? Filename : TEXT(""));
	if (Package == nullptr)
	{
		Error.Log(File + TEXT(": no package to save"));
		return false;
	}

	// The whole text first: a package that cannot be written leaves the file as it was.
	FString Text;
	FString Problem;
	FPackageWriter Writer(Package);
	if (!Writer.Write(Text, Problem))
	{
		Error.Log(File + TEXT(": ") + Problem);
		return false;
	}
	FString Reason;
	if (!PackageFileFormat::WriteTextFile(File, Text, Reason))
	{
		Error.Log(FString::Printf(TEXT("%s: cannot write the package file: %s"), *File, *Reason));
		return false;
	}
	return true;
}
