#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"

/** Whether constructing a name may add it to the name table. */
enum EFindName
{
	FNAME_Find,
	FNAME_Add,
};

enum EName
{
	NAME_None = 0,
};

/** Asks a constructor to leave the memory as it is. */
enum ENoInit
{
	NoInit
};

/**
 * A process-wide interned name. Names compare without regard to the case of A to Z; the table keeps the
 * spelling that was added first. Thread-safe.
 */
class CORE_API FName
{
public:
	constexpr FName()
		: ComparisonIndex(0)
	{
	}
	constexpr FName(EName)
		: ComparisonIndex(0)
	{
	}
	/** Leaves the name as the memory holds it (object headers are written before their constructor runs). */
	explicit FName(ENoInit) {}
	FName(const TCHAR* Name, EFindName FindType = FNAME_Add);
	FName(const ANSICHAR* Name, EFindName FindType = FNAME_Add);
	FName(const FString& Name, EFindName FindType = FNAME_Add);

	FORCEINLINE bool operator==(FName Other) const { return ComparisonIndex == Other.ComparisonIndex; }
	FORCEINLINE bool operator!=(FName Other) const { return ComparisonIndex != Other.ComparisonIndex; }
	FORCEINLINE bool operator==(EName Other) const { return ComparisonIndex == int32(Other); }
	FORCEINLINE bool operator!=(EName Other) const { return ComparisonIndex != int32(Other); }
	FORCEINLINE bool IsNone() const { return ComparisonIndex == 0; }
	FORCEINLINE int32 GetComparisonIndex() const { return ComparisonIndex; }

	/** The spelling first added to the table ("None" for the none name). */
	FString ToString() const;
	void AppendString(FString& Out) const;
	/** The table's own characters; valid for the whole process. */
	const TCHAR* GetPlainNameString() const;

	/** Orders names by their text, ignoring the case of A to Z. */
	bool LexicalLess(FName Other) const;

private:
	int32 ComparisonIndex;
};

FORCEINLINE uint32 GetTypeHash(FName Name)
{
	return uint32(Name.GetComparisonIndex()) * 2654435761u;
}
