#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

// Object tests start the object system as the engine does, before anything else runs.
int main(int ArgC, char** ArgV)
{
	testing::InitGoogleTest(&ArgC, ArgV);
	ProcessNewlyLoadedUObjects();
	return RUN_ALL_TESTS();
}
