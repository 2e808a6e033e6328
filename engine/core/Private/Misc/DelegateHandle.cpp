#include "Delegates/IDelegateInstance.h"

#include <atomic>

namespace
{
	std::atomic<uint64> GNextDelegateID{1};
}

uint64 FDelegateHandle::GenerateNewID()
{
	uint64 Result = GNextDelegateID.fetch_add(1, std::memory_order_relaxed);
	if (Result == 0)
	{
		// Only after 2^64 handles: 0 means "no handle", so take the next one.
		Result = GNextDelegateID.fetch_add(1, std::memory_order_relaxed);
	}
	return Result;
}
