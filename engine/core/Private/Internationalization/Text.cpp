/*
 * Implements shared, reference-counted text and the table of translations behind it. An FText
 * points at an FTextData, which is never null; copies share it and the last owner deletes it.
 * Localizable data asks FTextLocalizationManager for its display string and caches the answer
 * together with the manager's revision number. Changing the culture or adding a string raises that
 * number, which makes cached answers stale without visiting the texts that hold them.
 */
#include "Internationalization/Text.h"

#include <map>
#include <mutex>
#include <tuple>

namespace
{
	FTextData* NewTextData(const FString& Source)
	{
		FTextData* Data = new FTextData();
		Data->Source = Source;
		return Data;
	}

	FTextData& GetEmptyData()
	{
		// Never destroyed, and holding one reference of its own that is never released, so texts in
		// static storage may share it until the very end of the process.
		alignas(FTextData) static unsigned char Storage[sizeof(FTextData)];
		static FTextData* EmptyData = new (Storage) FTextData();
		return *EmptyData;
	}
}

const FString& FTextData::GetDisplayString() const
{
	if (!bLocalizable)
	{
		return Source;
	}
	const FTextLocalizationManager& Manager = FTextLocalizationManager::Get();
	// Read before the lookup: if the table changes in between, the cached number lags behind the
	// manager's and the next call looks up again.
	const uint32 Revision = Manager.GetRevision();
	const FString* Current = Display.load(std::memory_order_acquire);
	if (Current == nullptr || DisplayRevision.load(std::memory_order_acquire) != Revision)
	{
		const FString* Found = Manager.FindDisplayString(Namespace, Key);
		// A missing translation is cached too, as a pointer to Source, so it costs one lookup per
		// revision.
		Current = Found ? Found : &Source;
		Display.store(Current, std::memory_order_release);
		DisplayRevision.store(Revision, std::memory_order_release);
	}
	return *Current;
}

FText::FText()
	: Data(&GetEmptyData())
{
	Data->RefCount.fetch_add(1, std::memory_order_relaxed);
}

FText::FText(const FText& Other)
	: Data(Other.Data)
{
	Data->RefCount.fetch_add(1, std::memory_order_relaxed);
}

// Copies rather than steals, because the destructor dereferences Data without a null test and the
// source must still own a valid one.
FText::FText(FText&& Other)
	: FText(static_cast<const FText&>(Other))
{
}

FText::~FText()
{
	// fetch_sub returns the count before the decrement, so 1 means this was the last reference.
	if (Data->RefCount.fetch_sub(1, std::memory_order_acq_rel) == 1)
	{
		delete Data;
	}
}

FText& FText::operator=(const FText& Other)
{
	// The new reference is taken before the old one is dropped, when Copy is destroyed, so
	// self-assignment works.
	FText Copy(Other);
	Swap(Data, Copy.Data);
	return *this;
}

FText& FText::operator=(FText&& Other)
{
	// The old data goes to Other and is released when Other lets go of it.
	Swap(Data, Other.Data);
	return *this;
}

const FText& FText::GetEmpty()
{
	static const FText Empty;
	return Empty;
}

FText FText::FromString(const FString& String)
{
	return FText(NewTextData(String));
}

FText FText::FromName(FName Name)
{
	return FromString(Name.ToString());
}

FText FText::AsCultureInvariant(const FString& String)
{
	FTextData* Data = NewTextData(String);
	Data->bCultureInvariant = true;
	return FText(Data);
}

FText FText::AsLocalizable(const FString& Namespace, const FString& Key, const FString& Source)
{
	FTextData* Data = NewTextData(Source);
	Data->Namespace = Namespace;
	Data->Key = Key;
	Data->bLocalizable = true;
	return FText(Data);
}

struct FTextLocalizationManager::FImpl
{
	// Guards Culture and Table. Revision is atomic, so GetRevision needs no lock.
	mutable std::mutex Mutex;
	FString Culture = TEXT("en");
	// Strings are never freed: texts on any thread may still be reading a replaced one.
	std::map<std::tuple<std::u16string, std::u16string, std::u16string>, const FString*> Table;
	std::atomic<uint32> Revision{1};
};

FTextLocalizationManager& FTextLocalizationManager::Get()
{
	static FTextLocalizationManager* Manager = new FTextLocalizationManager();
	return *Manager;
}

FTextLocalizationManager::FImpl& FTextLocalizationManager::Impl() const
{
	static FImpl* Instance = new FImpl();
	return *Instance;
}

void FTextLocalizationManager::SetCurrentCulture(const FString& Culture)
{
	std::lock_guard<std::mutex> Lock(Impl().Mutex);
	// Setting the same culture again leaves the revision alone and so keeps the cached strings
	// valid.
	if (!Impl().Culture.Equals(Culture))
	{
		Impl().Culture = Culture;
		Impl().Revision.fetch_add(1);
	}
}

FString FTextLocalizationManager::GetCurrentCulture() const
{
	std::lock_guard<std::mutex> Lock(Impl().Mutex);
	return Impl().Culture;
}

void FTextLocalizationManager::AddDisplayString(const FString& Culture, const FString& Namespace, const FString& Key, const FString& DisplayString)
{
	std::lock_guard<std::mutex> Lock(Impl().Mutex);
	// Keys are held as std::u16string, which compares exactly, whereas FString's own comparison
	// operators ignore the case of A to Z.
	Impl().Table[std::make_tuple(std::u16string(*Culture), std::u16string(*Namespace), std::u16string(*Key))] = new FString(DisplayString);
	Impl().Revision.fetch_add(1);
}

uint32 FTextLocalizationManager::GetRevision() const
{
	return Impl().Revision.load();
}

const FString* FTextLocalizationManager::FindDisplayString(const FString& Namespace, const FString& Key) const
{
	std::lock_guard<std::mutex> Lock(Impl().Mutex);
	// The culture must match exactly: with "en-GB" current, a string added for "en" is not found
	// and the text shows its source.
	auto Found = Impl().Table.find(std::make_tuple(std::u16string(*Impl().Culture), std::u16string(*Namespace), std::u16string(*Key)));
	return Found == Impl().Table.end() ? nullptr : Found->second;
}
