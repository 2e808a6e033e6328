/*
 * Implements a growable array that manages raw storage from FMemory and the lifetimes of the
 * elements in it separately. The first ArrayNum slots hold constructed elements and the rest, up
 * to ArrayMax, are raw memory. Additions go through AddUninitialized or Reserve, which make room
 * by way of ResizeTo, and then construct in place; removals destroy first and then close the gap
 * bitwise. Anything that resizes the storage can move it, so pointers, references and iterators
 * into the array do not survive growth.
 */
#pragma once

#include "CoreTypes.h"
#include "HAL/UnrealMemory.h"
#include "Misc/AssertionMacros.h"
#include "Templates/UnrealTemplate.h"

#include <initializer_list>
#include <new>
#include <type_traits>

/**
 * The engine's dynamic array. Elements are relocated bitwise when the storage grows, as the engine
 * does, so element types must not hold pointers into themselves. An empty array owns no storage.
 */
template <typename InElementType>
class TArray
{
public:
	typedef InElementType ElementType;
	typedef int32 SizeType;

	TArray() = default;

	TArray(std::initializer_list<ElementType> InitList)
	{
		CopyFrom(InitList.begin(), static_cast<SizeType>(InitList.size()));
	}

	TArray(const ElementType* Ptr, SizeType Count)
	{
		CopyFrom(Ptr, Count);
	}

	/** Allocates exactly the source's element count, nothing when it is empty. */
	TArray(const TArray& Other)
	{
		CopyFrom(Other.Data, Other.ArrayNum);
	}

	/** Takes the source's storage and leaves it empty. */
	TArray(TArray&& Other) noexcept
		: Data(Other.Data)
		, ArrayNum(Other.ArrayNum)
		, ArrayMax(Other.ArrayMax)
	{
		// The source must forget the storage, or both destructors would free it.
		Other.Data = nullptr;
		Other.ArrayNum = 0;
		Other.ArrayMax = 0;
	}

	~TArray()
	{
		// Elements first, then their memory. For an array that never allocated, both calls get a
		// null pointer.
		DestructItems(Data, ArrayNum);
		FMemory::Free(Data);
	}

	/** Resizes the storage to exactly the source's count, as the engine does, then copies. */
	TArray& operator=(const TArray& Other)
	{
		if (this != &Other)
		{
			DestructItems(Data, ArrayNum);
			// The old elements are gone, so the count is cleared before the storage is resized and
			// refilled.
			ArrayNum = 0;
			if (Other.ArrayNum != ArrayMax)
			{
				ResizeTo(Other.ArrayNum);
			}
			ConstructItemsFrom(Data, Other.Data, Other.ArrayNum);
			ArrayNum = Other.ArrayNum;
		}
		return *this;
	}

	/** Releases this array's storage and takes the source's; the source is left empty. */
	TArray& operator=(TArray&& Other) noexcept
	{
		// Without this test, assigning an array to itself would free the storage it is about to
		// take.
		if (this != &Other)
		{
			DestructItems(Data, ArrayNum);
			FMemory::Free(Data);
			Data = Other.Data;
			ArrayNum = Other.ArrayNum;
			ArrayMax = Other.ArrayMax;
			Other.Data = nullptr;
			Other.ArrayNum = 0;
			Other.ArrayMax = 0;
		}
		return *this;
	}

	FORCEINLINE SizeType Num() const { return ArrayNum; }
	FORCEINLINE SizeType Max() const { return ArrayMax; }
	FORCEINLINE bool IsEmpty() const { return ArrayNum == 0; }
	FORCEINLINE ElementType* GetData() { return Data; }
	FORCEINLINE const ElementType* GetData() const { return Data; }
	FORCEINLINE bool IsValidIndex(SizeType Index) const { return Index >= 0 && Index < ArrayNum; }
	// Counts capacity, not elements: 5 int32 values in room for 22 report 88 bytes.
	FORCEINLINE SIZE_T GetAllocatedSize() const { return static_cast<SIZE_T>(ArrayMax) * sizeof(ElementType); }

	FORCEINLINE ElementType& operator[](SizeType Index)
	{
		RangeCheck(Index);
		return Data[Index];
	}

	FORCEINLINE const ElementType& operator[](SizeType Index) const
	{
		RangeCheck(Index);
		return Data[Index];
	}

	// 0 means the last element and 1 the one before it. On an empty array the index becomes -1 and
	// fails the range check.
	ElementType& Last(SizeType IndexFromTheEnd = 0) { return (*this)[ArrayNum - IndexFromTheEnd - 1]; }
	const ElementType& Last(SizeType IndexFromTheEnd = 0) const { return (*this)[ArrayNum - IndexFromTheEnd - 1]; }

	SizeType Add(const ElementType& Item) { return Emplace(Item); }
	SizeType Add(ElementType&& Item) { return Emplace(MoveTemp(Item)); }

	// Constructs the element directly in its slot from the arguments and returns its index.
	template <typename... ArgsType>
	SizeType Emplace(ArgsType&&... Args)
	{
		const SizeType Index = AddUninitialized(1);
		new (Data + Index) ElementType(Forward<ArgsType>(Args)...);
		return Index;
	}

	/** Adds Count elements whose storage the caller constructs. */
	SizeType AddUninitialized(SizeType Count = 1)
	{
		check(Count >= 0);
		const SizeType OldNum = ArrayNum;
		if (OldNum + Count > ArrayMax)
		{
			// Asks for more than is needed, so that a run of single additions does not reallocate
			// each time.
			ResizeTo(CalculateSlackGrow(OldNum + Count));
		}
		ArrayNum = OldNum + Count;
		return OldNum;
	}

	SizeType AddDefaulted(SizeType Count = 1)
	{
		const SizeType Index = AddUninitialized(Count);
		for (SizeType I = 0; I < Count; ++I)
		{
			// The empty parentheses value-initialise, so plain numbers and pointers start at zero.
			new (Data + Index + I) ElementType();
		}
		return Index;
	}

	SizeType AddZeroed(SizeType Count = 1)
	{
		const SizeType Index = AddUninitialized(Count);
		// No constructor runs, so this suits only types for which all-zero bytes are a valid
		// value.
		FMemory::Memzero(Data + Index, sizeof(ElementType) * Count);
		return Index;
	}

	// Returns the index of the equal element if there is one. The search is linear, so filling a
	// large array this way takes quadratic time.
	SizeType AddUnique(const ElementType& Item)
	{
		const SizeType Existing = Find(Item);
		return Existing != INDEX_NONE ? Existing : Add(Item);
	}

	void Append(const TArray& Source)
	{
		check(this != &Source);
		// Grows to exactly the combined count with no slack, so the next addition after a growing
		// Append reallocates again.
		Reserve(ArrayNum + Source.ArrayNum);
		ConstructItemsFrom(Data + ArrayNum, Source.Data, Source.ArrayNum);
		ArrayNum += Source.ArrayNum;
	}

	void Insert(const ElementType& Item, SizeType Index)
	{
		check(Index >= 0 && Index <= ArrayNum);
		// Copied before the array grows, because Item may be an element of this array and would
		// move with it.
		ElementType Copy(Item);
		AddUninitialized(1);
		// ArrayNum already includes the new slot, hence the -1: inserting at 1 into three elements
		// moves 4 - 1 - 1 = 2 of them up.
		FMemory::Memmove(static_cast<void*>(Data + Index + 1), Data + Index, sizeof(ElementType) * (ArrayNum - Index - 1));
		new (Data + Index) ElementType(MoveTemp(Copy));
	}

	// Keeps the order of the remaining elements and the capacity. With A, B, C, D, RemoveAt(1, 2)
	// destroys B and C, moves 4 - 1 - 2 = 1 element down and leaves A, D.
	void RemoveAt(SizeType Index, SizeType Count = 1)
	{
		check(Count >= 0 && Index >= 0 && Index + Count <= ArrayNum);
		DestructItems(Data + Index, Count);
		FMemory::Memmove(static_cast<void*>(Data + Index), Data + Index + Count, sizeof(ElementType) * (ArrayNum - Index - Count));
		ArrayNum -= Count;
	}

	SizeType Remove(const ElementType& Item)
	{
		SizeType Removed = 0;
		// Runs backwards, so the elements that RemoveAt shifts down have already been examined and
		// none is skipped.
		for (SizeType Index = ArrayNum - 1; Index >= 0; --Index)
		{
			if (Data[Index] == Item)
			{
				RemoveAt(Index);
				++Removed;
			}
		}
		return Removed;
	}

	ElementType Pop()
	{
		// Moved out before RemoveAt, which destroys the moved-from element left in the slot.
		ElementType Result = MoveTemp(Last());
		RemoveAt(ArrayNum - 1);
		return Result;
	}

	/** Destroys every element; keeps room for Slack elements (releasing the storage when Slack is 0). */
	void Empty(SizeType Slack = 0)
	{
		DestructItems(Data, ArrayNum);
		ArrayNum = 0;
		if (ArrayMax != Slack)
		{
			ResizeTo(Slack);
		}
	}

	/** Destroys every element and keeps the storage. */
	void Reset()
	{
		DestructItems(Data, ArrayNum);
		ArrayNum = 0;
	}

	void Reserve(SizeType Number)
	{
		// Never shrinks, and allocates exactly Number when it grows.
		if (Number > ArrayMax)
		{
			ResizeTo(Number);
		}
	}

	void SetNum(SizeType NewNum)
	{
		if (NewNum > ArrayNum)
		{
			AddDefaulted(NewNum - ArrayNum);
		}
		else if (NewNum < ArrayNum)
		{
			// Shrinking destroys the tail but keeps the storage; Empty is what gives memory back.
			RemoveAt(NewNum, ArrayNum - NewNum);
		}
	}

	void SetNumZeroed(SizeType NewNum)
	{
		if (NewNum > ArrayNum)
		{
			AddZeroed(NewNum - ArrayNum);
		}
		else
		{
			// Nothing needs zeroing when the array shrinks or keeps its size.
			SetNum(NewNum);
		}
	}

	// Returns the first match by the element's own ==, or INDEX_NONE.
	SizeType Find(const ElementType& Item) const
	{
		for (SizeType Index = 0; Index < ArrayNum; ++Index)
		{
			if (Data[Index] == Item)
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}

	bool Contains(const ElementType& Item) const { return Find(Item) != INDEX_NONE; }

	template <typename PredicateType>
	const ElementType* FindByPredicate(PredicateType Predicate) const
	{
		for (SizeType Index = 0; Index < ArrayNum; ++Index)
		{
			if (Predicate(Data[Index]))
			{
				// Points into the storage, so it is valid only until the array is changed.
				return Data + Index;
			}
		}
		return nullptr;
	}

	// Compares count and elements in order; capacity plays no part.
	bool operator==(const TArray& Other) const
	{
		if (ArrayNum != Other.ArrayNum)
		{
			return false;
		}
		for (SizeType Index = 0; Index < ArrayNum; ++Index)
		{
			if (!(Data[Index] == Other.Data[Index]))
			{
				return false;
			}
		}
		return true;
	}

	bool operator!=(const TArray& Other) const { return !(*this == Other); }

	FORCEINLINE ElementType* begin() { return Data; }
	FORCEINLINE ElementType* end() { return Data + ArrayNum; }
	FORCEINLINE const ElementType* begin() const { return Data; }
	FORCEINLINE const ElementType* end() const { return Data + ArrayNum; }

private:
	// The engine's growth rule: a first allocation of a few elements, then 3/8 more each time.
	static SizeType CalculateSlackGrow(SizeType NumElements)
	{
		const SizeType FirstGrow = 4;
		if (NumElements <= FirstGrow)
		{
			return FirstGrow;
		}
		// Needing 5 elements gives 5 + 15 / 8 + 16 = 22, and needing 23 gives 23 + 69 / 8 + 16 =
		// 47. The sum is done in 64 bits so that it can be capped instead of overflowing.
		const int64 Grown = int64(NumElements) + 3 * int64(NumElements) / 8 + 16;
		return Grown > INT32_MAX ? INT32_MAX : static_cast<SizeType>(Grown);
	}

	// Changes capacity only and neither constructs nor destroys, so a caller that shrinks must
	// already have destroyed the elements beyond NewMax.
	void ResizeTo(SizeType NewMax)
	{
		if (NewMax == 0)
		{
			FMemory::Free(Data);
			Data = nullptr;
		}
		else
		{
			// Realloc carries the existing bytes over, which is the bitwise relocation. Alignment
			// 0 is passed for types that need 16 bytes or less, and larger alignments are passed
			// explicitly.
			Data = static_cast<ElementType*>(FMemory::Realloc(Data, sizeof(ElementType) * static_cast<SIZE_T>(NewMax), alignof(ElementType) > 16 ? alignof(ElementType) : 0));
		}
		ArrayMax = NewMax;
	}

	// For constructors only: it relies on the array still being empty and would overwrite existing
	// elements without destroying them.
	void CopyFrom(const ElementType* Source, SizeType Count)
	{
		if (Count > 0)
		{
			ResizeTo(Count);
			ConstructItemsFrom(Data, Source, Count);
			ArrayNum = Count;
		}
	}

	// Dest must be raw storage that does not overlap Source. Trivially copyable types are copied
	// as one block, others by their copy constructor.
	static void ConstructItemsFrom(ElementType* Dest, const ElementType* Source, SizeType Count)
	{
		if constexpr (std::is_trivially_copyable<ElementType>::value)
		{
			FMemory::Memcpy(Dest, Source, sizeof(ElementType) * Count);
		}
		else
		{
			for (SizeType Index = 0; Index < Count; ++Index)
			{
				new (Dest + Index) ElementType(Source[Index]);
			}
		}
	}

	static void DestructItems(ElementType* Items, SizeType Count)
	{
		// For types with a trivial destructor the loop is left out at compile time, so clearing
		// such an array costs nothing per element.
		if constexpr (!std::is_trivially_destructible<ElementType>::value)
		{
			for (SizeType Index = 0; Index < Count; ++Index)
			{
				Items[Index].~ElementType();
			}
		}
	}

	FORCEINLINE void RangeCheck(SizeType Index) const
	{
		checkf(Index >= 0 && Index < ArrayNum, TEXT("Array index out of bounds: %d from an array of size %d"), Index, ArrayNum);
	}

	// Null exactly when ArrayMax is 0.
	ElementType* Data = nullptr;
	SizeType ArrayNum = 0;
	SizeType ArrayMax = 0;
};
