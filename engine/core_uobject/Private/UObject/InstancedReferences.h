#pragma once

#include "UObject/Class.h"

#include <vector>

/**
 * A property that refers to a DefaultToInstanced class is instanced without declaring it so; arrays and
 * structs that hold such references, and the structs and classes that hold those, say so in turn. Runs once
 * the classes the properties name carry their final flags.
 */
void PropagateInstancedReferences(const std::vector<UStruct*>& Structs);
