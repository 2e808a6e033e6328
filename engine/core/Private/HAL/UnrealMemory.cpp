/*
 * Sends FMemory's Malloc, Realloc and Free to one process-wide allocator, counting the calls on
 * the way. GetAllocator reads the published pointer with an atomic load and falls back to
 * CreateAllocator, which builds the allocator under a lock on first use. The counters are
 * thread-local, so they need no synchronisation, and GetThreadCounters shows the calling thread's
 * share alone.
 */
#include "HAL/UnrealMemory.h"

#include "HAL/MallocAnsi.h"

#include <atomic>
#include <mutex>

FMalloc* GMalloc = nullptr;

namespace
{
	std::atomic<FMalloc*> GAllocator{nullptr};
	thread_local FMemoryThreadCounters GThreadCounters;

	// Created on first use so that allocations from static initialisers work whatever their order.
	// The allocator lives in static storage: creating it must not itself allocate.
	FORCENOINLINE FMalloc* CreateAllocator()
	{
		static std::mutex CreationMutex;
		std::lock_guard<std::mutex> Lock(CreationMutex);
		// Look again under the lock: another thread may have created the allocator while this one
		// waited.
		FMalloc* Existing = GAllocator.load(std::memory_order_acquire);
		if (Existing == nullptr)
		{
			alignas(FMallocAnsi) static unsigned char Storage[sizeof(FMallocAnsi)];
			Existing = new (Storage) FMallocAnsi();
			GMalloc = Existing;
			GAllocator.store(Existing, std::memory_order_release);
		}
		return Existing;
	}

	FORCEINLINE FMalloc* GetAllocator()
	{
		FMalloc* Allocator = GAllocator.load(std::memory_order_acquire);
		return Allocator ? Allocator : CreateAllocator();
	}
}

void* FMemory::Malloc(SIZE_T Count, uint32 Alignment)
{
	++GThreadCounters.Allocations;
	return GetAllocator()->Malloc(Count, Alignment);
}

void* FMemory::Realloc(void* Original, SIZE_T Count, uint32 Alignment)
{
	// Counted by effect: a null block makes this an allocation, a zero size a free.
	if (Original == nullptr)
	{
		++GThreadCounters.Allocations;
	}
	else if (Count == 0)
	{
		++GThreadCounters.Frees;
	}
	else
	{
		++GThreadCounters.Reallocations;
	}
	return GetAllocator()->Realloc(Original, Count, Alignment);
}

void FMemory::Free(void* Original)
{
	if (Original == nullptr)
	{
		return;
	}
	++GThreadCounters.Frees;
	GetAllocator()->Free(Original);
}

bool FMemory::IsAllocatorCreated()
{
	return GAllocator.load(std::memory_order_acquire) != nullptr;
}

const FMemoryThreadCounters& FMemory::GetThreadCounters()
{
	return GThreadCounters;
}
