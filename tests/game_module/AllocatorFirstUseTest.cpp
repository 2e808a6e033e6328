// The allocator is created by its first use, whichever static initialiser that is, and a free of
// null must not be that use. No GoogleTest here: it allocates while static initialisers run.

#include "CoreGlobals.h"
#include "HAL/UnrealMemory.h"

#include <cstdio>

TCHAR GInternalProjectName[64] = TEXT("AllocatorFirstUse");
const TCHAR* GForeignEngineDir = TEXT("/");
bool GIsGameAgnosticExe = false;

REPLACEMENT_OPERATOR_NEW_AND_DELETE

namespace
{
	// Constant-initialised, so usable from the first dynamic initialiser on.
	int GPassed = 0;
	int GFailed = 0;
	const char* GFailures[16] = {};

	void Expect(bool bCondition, const char* What)
	{
		if (bCondition)
		{
			++GPassed;
		}
		else
		{
			if (GFailed < int(sizeof(GFailures) / sizeof(GFailures[0])))
			{
				GFailures[GFailed] = What;
			}
			++GFailed;
		}
	}

	bool FreeingNullCreatesNothing()
	{
		Expect(!FMemory::IsAllocatorCreated(), "no allocator exists before the first static initialiser of this program");
		FMemory::Free(nullptr);
		::operator delete(nullptr);
		Expect(!FMemory::IsAllocatorCreated(), "FMemory::Free(nullptr) and operator delete(nullptr) leave the allocator uncreated");
		return true;
	}

	bool FirstNewCreatesTheAllocator()
	{
		int* const Value = new int(7);
		Expect(Value != nullptr && *Value == 7, "new int(7) in a static initialiser gives 7");
		Expect(FMemory::IsAllocatorCreated(), "the first new creates the allocator");
		Expect(GMalloc != nullptr, "GMalloc is set once the allocator exists");
		delete Value;
		return true;
	}

	// Dynamic initialisation runs in the order of definition within this file.
	const bool GFreeingNullChecked = FreeingNullCreatesNothing();
	const bool GFirstNewChecked = FirstNewCreatesTheAllocator();
}

int main()
{
	Expect(GFreeingNullChecked && GFirstNewChecked, "both static initialisers ran before main");
	const int Listed = GFailed < int(sizeof(GFailures) / sizeof(GFailures[0])) ? GFailed : int(sizeof(GFailures) / sizeof(GFailures[0]));
	for (int Index = 0; Index < Listed; ++Index)
	{
		std::printf("FAILED: %s\n", GFailures[Index]);
	}
	std::printf("%d passed, %d failed\n", GPassed, GFailed);
	return GFailed == 0 ? 0 : 1;
}
