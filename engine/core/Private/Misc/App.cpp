/*
 * Keeps the project name in a fixed global buffer: longer names are cut to fit, the unused tail is
 * zeroed, and an empty name or "None" in any case counts as unset.
 */
#include "Misc/App.h"

#include "Misc/CString.h"

bool FApp::HasProjectName()
{
	return GInternalProjectName[0] != 0 && FCString::Stricmp(GInternalProjectName, TEXT("None")) != 0;
}

void FApp::SetProjectName(const TCHAR* InProjectName)
{
	const int32 Capacity = int32(UE_ARRAY_COUNT(GInternalProjectName)) - 1;
	int32 Length = 0;
	for (; Length < Capacity && InProjectName[Length]; ++Length)
	{
		GInternalProjectName[Length] = InProjectName[Length];
	}
	for (int32 Index = Length; Index <= Capacity; ++Index)
	{
		GInternalProjectName[Index] = 0;
	}
}
