#include "HAL/MallocAnsi.h"

#include <cstdio>
#include <cstdlib>
#include <malloc.h>

namespace
{
	// Every block is at least this aligned, as the platform's malloc guarantees on 64-bit targets.
	constexpr uint32 MinimumAlignment = 16;

	// Running out of memory stops the process here, so no caller of the allocator ever sees a null block.
	// It prints without allocating.
	[[noreturn]] void OnOutOfMemory(SIZE_T Count, uint32 Alignment)
	{
		std::fprintf(stderr, "Fatal error: out of memory allocating %zu bytes with alignment %u\n", Count, Alignment);
		std::fflush(stderr);
		std::abort();
	}

	void* CheckedResult(void* Result, SIZE_T Count, uint32 Alignment)
	{
		if (Result == nullptr)
		{
			OnOutOfMemory(Count, Alignment);
		}
		return Result;
	}

	uint32 EffectiveAlignment(uint32 Alignment)
	{
		return Alignment < MinimumAlignment ? MinimumAlignment : Alignment;
	}
}

void* FMallocAnsi::Malloc(SIZE_T Count, uint32 Alignment)
{
	const uint32 Align = EffectiveAlignment(Alignment);
	// A zero-byte request still yields a unique block, as operator new requires.
	const SIZE_T Size = Count ? Count : 1;
	if (Align == MinimumAlignment)
	{
		return CheckedResult(std::malloc(Size), Count, Align);
	}
	void* Result = nullptr;
	return CheckedResult(posix_memalign(&Result, Align, Size) == 0 ? Result : nullptr, Count, Align);
}

void* FMallocAnsi::Realloc(void* Original, SIZE_T Count, uint32 Alignment)
{
	if (Original == nullptr)
	{
		return Malloc(Count, Alignment);
	}
	if (Count == 0)
	{
		Free(Original);
		return nullptr;
	}
	const uint32 Align = EffectiveAlignment(Alignment);
	if (Align == MinimumAlignment)
	{
		return CheckedResult(std::realloc(Original, Count), Count, Align);
	}
	// The C runtime has no aligned realloc: move the block by hand.
	void* Result = Malloc(Count, Align);
	const SIZE_T OldSize = malloc_usable_size(Original);
	FMemory::Memcpy(Result, Original, OldSize < Count ? OldSize : Count);
	std::free(Original);
	return Result;
}

void FMallocAnsi::Free(void* Original)
{
	std::free(Original);
}
