#pragma once

class UObject;
class UWorld;

/** The world of the nearest dialogue among the object's outers, at any depth; none without one. */
UWorld* GetWorldOfEnclosingDialogue(const UObject* Object);
