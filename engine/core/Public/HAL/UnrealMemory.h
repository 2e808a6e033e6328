#pragma once

#include "CoreTypes.h"

#include <cstring>
#include <new>

/** The engine allocator's interface. One instance serves the whole process. */
class CORE_API FMalloc
{
public:
	virtual ~FMalloc() = default;
	virtual void* Malloc(SIZE_T Count, uint32 Alignment) = 0;
	virtual void* Realloc(void* Original, SIZE_T Count, uint32 Alignment) = 0;
	virtual void Free(void* Original) = 0;
	virtual const TCHAR* GetDescriptiveName() const = 0;
};

/** Allocation events seen on the calling thread; tests and benchmarks read them to prove a path allocates nothing. */
struct FMemoryThreadCounters
{
	uint64 Allocations = 0;
	uint64 Reallocations = 0;
	uint64 Frees = 0;
};

struct CORE_API FMemory
{
	/** Returns at least Count bytes; Alignment 0 asks for the allocator's default (16 bytes). Creates the allocator on first use. */
	static void* Malloc(SIZE_T Count, uint32 Alignment = DEFAULT_ALIGNMENT);
	static void* Realloc(void* Original, SIZE_T Count, uint32 Alignment = DEFAULT_ALIGNMENT);
	/** A null pointer returns at once, without creating the allocator. */
	static void Free(void* Original);

	/** Whether the process's allocator exists yet. */
	static bool IsAllocatorCreated();
	/** The counters of the calling thread. */
	static const FMemoryThreadCounters& GetThreadCounters();

	static FORCEINLINE void* Memcpy(void* Dest, const void* Src, SIZE_T Count) { return Count ? std::memcpy(Dest, Src, Count) : Dest; }
	static FORCEINLINE void* Memmove(void* Dest, const void* Src, SIZE_T Count) { return Count ? std::memmove(Dest, Src, Count) : Dest; }
	static FORCEINLINE void* Memset(void* Dest, uint8 Char, SIZE_T Count) { return Count ? std::memset(Dest, Char, Count) : Dest; }
	static FORCEINLINE void* Memzero(void* Dest, SIZE_T Count) { return Memset(Dest, 0, Count); }
	static FORCEINLINE int32 Memcmp(const void* A, const void* B, SIZE_T Count) { return Count ? std::memcmp(A, B, Count) : 0; }
};

/** The process's allocator; null until first use. */
extern CORE_API FMalloc* GMalloc;

/** Counts the calling thread's allocation events between construction and a call of one of the getters. */
class FScopedAllocationCounter
{
public:
	FScopedAllocationCounter()
		: Start(FMemory::GetThreadCounters())
	{
	}

	uint64 Allocations() const { return FMemory::GetThreadCounters().Allocations - Start.Allocations; }
	uint64 Reallocations() const { return FMemory::GetThreadCounters().Reallocations - Start.Reallocations; }
	uint64 Frees() const { return FMemory::GetThreadCounters().Frees - Start.Frees; }
	/** Every event that touched the heap: allocations, reallocations and frees. */
	uint64 HeapEvents() const { return Allocations() + Reallocations() + Frees(); }

private:
	FMemoryThreadCounters Start;
};

/**
 * The replacement global operator new and operator delete that come with a primary game module: every
 * form forwards straight to FMemory. Expanded once per executable.
 */
#define REPLACEMENT_OPERATOR_NEW_AND_DELETE \
	void* operator new(std::size_t Size) { return FMemory::Malloc(Size, 0); } \
	void* operator new[](std::size_t Size) { return FMemory::Malloc(Size, 0); } \
	void* operator new(std::size_t Size, const std::nothrow_t&) noexcept { return FMemory::Malloc(Size, 0); } \
	void* operator new[](std::size_t Size, const std::nothrow_t&) noexcept { return FMemory::Malloc(Size, 0); } \
	void operator delete(void* Ptr) noexcept { FMemory::Free(Ptr); } \
	void operator delete[](void* Ptr) noexcept { FMemory::Free(Ptr); } \
	void operator delete(void* Ptr, const std::nothrow_t&) noexcept { FMemory::Free(Ptr); } \
	void operator delete[](void* Ptr, const std::nothrow_t&) noexcept { FMemory::Free(Ptr); } \
	void operator delete(void* Ptr, std::size_t) noexcept { FMemory::Free(Ptr); } \
	void operator delete[](void* Ptr, std::size_t) noexcept { FMemory::Free(Ptr); }
