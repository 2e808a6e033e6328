#pragma once

#include "UObject/Package.h"

class FOutputDevice;

/**
 * A package as one UTF-8 text file:
 *
 *   Begin Package Name=/Game/Dialogues/Intro
 *   	Begin Object Class=/Script/DialoguePlugin.Dialogue Name=Intro
 *   		NextNodeId=3
 *   		Begin Object Class=/Script/DialoguePlugin.AndCondition Name=AndCondition_0
 *   		End Object
 *   	End Object
 *   End Package
 *
 * Each object is a block nested in its outer's block; each property whose value differs from the class
 * default object's is a Name=Value line in its text export form (Name(Index)=Value for an element of a
 * fixed-size array), written before the object's sub-object blocks. Transient properties are never written.
 */

/** Writes every object of the package (those whose outermost is Package) to Filename. False, with a message naming the file, on failure. */
COREUOBJECT_API bool SavePackageToFile(UPackage* Package, const TCHAR* Filename, FOutputDevice& Error);

/**
 * Loads the package of that name from Filename; returns the existing package, untouched and without reading
 * the file, when one of that name is in memory. Null, with a message "file:line: expected ..." on failure,
 * and then memory is exactly as it was.
 */
COREUOBJECT_API UPackage* LoadPackageFromFile(const TCHAR* PackageName, const TCHAR* Filename, FOutputDevice& Error);
