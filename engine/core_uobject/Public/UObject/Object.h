#pragma once

#include "UObject/UObjectBaseUtility.h"

class FOutputDevice;
class UFunction;
class UWorld;
struct FFrame;

/** The base of every object the object system manages. */
class COREUOBJECT_API UObject : public UObjectBaseUtility
{
	DECLARE_CLASS(UObject, UObject, CLASS_Abstract | CLASS_Native | CLASS_Intrinsic, CASTCLASS_None, TEXT("/Script/CoreUObject"), COREUOBJECT_API)
	DECLARE_WITHIN(UObject)
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UObject)

public:
	UObject() {}
	UObject(const FObjectInitializer& ObjectInitializer);
	~UObject() override = default;

	/** Every class reads its configuration from this file unless it names another. */
	static const TCHAR* StaticConfigName() { return TEXT("Engine"); }

	/** The world this object lives in: by default its outer's; none for templates and objects without outer. */
	virtual UWorld* GetWorld() const;
	/** Called once the object's properties hold their initial values. */
	virtual void PostInitProperties() {}
	/** Called right before the collector destroys the object. */
	virtual void BeginDestroy() {}

	/** The class's default object, or the template the object was made from. */
	UObject* GetArchetype() const;

	UFunction* FindFunction(FName InName) const;
	/** As FindFunction; a missing function is a fatal error. */
	UFunction* FindFunctionChecked(FName InName) const;

	/**
	 * Runs a reflected function on this object with a parameter block that holds its parameters followed by
	 * its return value; results are left in the block. Runs nothing on an object pending destruction.
	 */
	virtual void ProcessEvent(UFunction* Function, void* Parms);

	/**
	 * Parses "FunctionName Arg1 Arg2 ..." and calls the function with the arguments imported as text.
	 * Functions not declared Exec run only when bForceCallWithNonExec. Returns whether a function ran.
	 */
	bool CallFunctionByNameWithArguments(const TCHAR* Cmd, FOutputDevice& Ar, UObject* Executor, bool bForceCallWithNonExec = false);

	/** A class's collector of references held outside reflected properties; objects hold none of their own. */
	static void AddReferencedObjects(UObject*, class FReferenceCollector&) {}

	/** The script side of a call: runs a function that content defines. */
	static void ProcessInternal(UObject* Context, FFrame& Stack, void* const Result);
};
