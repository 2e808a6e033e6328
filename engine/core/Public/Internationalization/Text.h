#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "UObject/NameTypes.h"

#include <atomic>

/** The shared, immutable data behind texts; only the display string of a localisable text is refreshed. */
class CORE_API FTextData
{
public:
	std::atomic<int32> RefCount{1};
	FString Namespace;
	FString Key;
	FString Source;
	bool bLocalizable = false;
	bool bCultureInvariant = false;

	/** The string in the current culture, brought up to date when the culture has changed. */
	const FString& GetDisplayString() const;

private:
	// The resolved string is never rewritten in place: it is either Source or one of the localisation
	// table's strings, which live for the whole process. So any thread may read while another refreshes.
	mutable std::atomic<const FString*> Display{nullptr};
	mutable std::atomic<uint32> DisplayRevision{0};
};

/**
 * The engine's localisable text: a counted reference to shared immutable text data. Copies share the data;
 * move construction shares too (the source keeps its text), and move assignment exchanges the two texts.
 */
class CORE_API FText
{
public:
	/** The empty text; shares one data object and allocates nothing. */
	FText();
	FText(const FText& Other);
	FText(FText&& Other);
	~FText();
	FText& operator=(const FText& Other);
	FText& operator=(FText&& Other);

	static const FText& GetEmpty();
	static FText FromString(const FString& String);
	static FText FromName(FName Name);
	static FText AsCultureInvariant(const FString& String);
	/** A text that the localisation table resolves by namespace and key, falling back to its source. */
	static FText AsLocalizable(const FString& Namespace, const FString& Key, const FString& Source);

	/** The display string in the current culture. */
	const FString& ToString() const { return Data->GetDisplayString(); }
	bool IsEmpty() const { return ToString().IsEmpty(); }
	bool IsCultureInvariant() const { return Data->bCultureInvariant; }
	/** Equal display strings, letter case included. */
	bool EqualTo(const FText& Other) const { return ToString().Equals(Other.ToString(), ESearchCase::CaseSensitive); }
	/** The same shared data. */
	bool IdenticalTo(const FText& Other) const { return Data == Other.Data; }

	const FTextData& GetData() const { return *Data; }

private:
	explicit FText(FTextData* InData)
		: Data(InData)
	{
	}

	FTextData* Data;
};

/** The current culture and the table of localised display strings. Thread-safe. */
class CORE_API FTextLocalizationManager
{
public:
	static FTextLocalizationManager& Get();

	void SetCurrentCulture(const FString& Culture);
	FString GetCurrentCulture() const;
	void AddDisplayString(const FString& Culture, const FString& Namespace, const FString& Key, const FString& DisplayString);
	/** Changes whenever the culture or the table changes; texts compare it with the revision they resolved at. */
	uint32 GetRevision() const;
	/** The display string for the current culture, or none; it stays valid for the whole process. */
	const FString* FindDisplayString(const FString& Namespace, const FString& Key) const;

private:
	FTextLocalizationManager() = default;
	struct FImpl;
	FImpl& Impl() const;
};

#define NSLOCTEXT(InNamespace, InKey, InTextLiteral) FText::AsLocalizable(TEXT(InNamespace), TEXT(InKey), TEXT(InTextLiteral))
#define INVTEXT(InTextLiteral) FText::AsCultureInvariant(TEXT(InTextLiteral))
