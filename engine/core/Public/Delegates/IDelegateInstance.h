#pragma once

#include "CoreTypes.h"

/** Identifies one binding of a delegate; drawn from a process-wide 64-bit counter that never yields 0. */
class CORE_API FDelegateHandle
{
public:
	enum EGenerateNewHandleType
	{
		GenerateNewHandle
	};

	FDelegateHandle() = default;
	explicit FDelegateHandle(EGenerateNewHandleType)
		: ID(GenerateNewID())
	{
	}

	bool IsValid() const { return ID != 0; }
	void Reset() { ID = 0; }
	uint64 GetID() const { return ID; }

	bool operator==(const FDelegateHandle& Other) const { return ID == Other.ID; }
	bool operator!=(const FDelegateHandle& Other) const { return ID != Other.ID; }

	/** The next value of the counter, skipping 0 when it wraps. */
	static uint64 GenerateNewID();

private:
	uint64 ID = 0;
};
