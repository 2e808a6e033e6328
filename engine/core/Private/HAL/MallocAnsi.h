#pragma once

#include "HAL/UnrealMemory.h"

/** The allocator over the C runtime's heap. Safe from any thread because the C runtime's heap is. */
class FMallocAnsi final : public FMalloc
{
public:
	void* Malloc(SIZE_T Count, uint32 Alignment) override;
	void* Realloc(void* Original, SIZE_T Count, uint32 Alignment) override;
	void Free(void* Original) override;
	const TCHAR* GetDescriptiveName() const override { return TEXT("ANSI"); }
};
