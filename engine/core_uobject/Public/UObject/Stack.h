#pragma once

#include "UObject/UnrealType.h"

/**
 * The script code a calling graph gives a native entry for its parameters: one expression per parameter,
 * then the end of the list. Each expression names a variable of the calling frame by its property.
 */
enum EExprToken : uint8
{
	/** Followed by a UProperty*: the caller's variable, read by value. */
	EX_LocalVariable = 0x01,
	/** Followed by a UProperty*: the caller's variable, passed by reference. */
	EX_LocalOutVariable = 0x02,
	EX_EndFunctionParms = 0x10,
};

/** An output parameter's address in the caller's storage. */
struct FOutParmRec
{
	UProperty* Property;
	uint8* PropAddr;
	FOutParmRec* NextOutParm;
};

/**
 * One call's script frame. The engine runs functions on a parameter block held in Locals, and every
 * frame lives on the stack of the call that made it.
 */
struct COREUOBJECT_API FFrame : public FOutputDevice
{
public:
	FFrame(UObject* InObject, UFunction* InNode, void* InLocals, FFrame* InPreviousFrame = nullptr, UField* InPropertyChainForCompiledIn = nullptr);

	/** Reads the next parameter from the calling graph's code into Result. */
	void Step(UObject* Context, void* const Result);
	/** Reads the next parameter through its property: from the parameter block, or its address for an output. */
	void StepExplicitProperty(void* const Result, UProperty* Property);

	/** Reads the next parameter of a native entry, whichever way the function was called. */
	template <class TProperty>
	FORCEINLINE void StepCompiledIn(void* const Result)
	{
		if (Code)
		{
			Step(Object, Result);
		}
		else
		{
			UProperty* Property = static_cast<UProperty*>(PropertyChainForCompiledIn);
			PropertyChainForCompiledIn = Property->Next;
			StepExplicitProperty(Result, Property);
		}
	}

	/** As StepCompiledIn for a parameter passed by reference: the caller's storage, else TemporaryBuffer. */
	template <class TProperty, typename TNativeType>
	FORCEINLINE TNativeType& StepCompiledInRef(void* const TemporaryBuffer)
	{
		MostRecentPropertyAddress = nullptr;
		if (Code)
		{
			Step(Object, TemporaryBuffer);
		}
		else
		{
			UProperty* Property = static_cast<UProperty*>(PropertyChainForCompiledIn);
			PropertyChainForCompiledIn = Property->Next;
			StepExplicitProperty(TemporaryBuffer, Property);
		}
		return MostRecentPropertyAddress ? *reinterpret_cast<TNativeType*>(MostRecentPropertyAddress) : *static_cast<TNativeType*>(TemporaryBuffer);
	}

	void Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category) override;

	UFunction* Node;
	UObject* Object;
	/** The calling graph's code; null when the function runs on a parameter block. */
	uint8* Code;
	uint8* Locals;
	UProperty* MostRecentProperty;
	uint8* MostRecentPropertyAddress;
	FFrame* PreviousFrame;
	FOutParmRec* OutParms;
	UField* PropertyChainForCompiledIn;
};

// The native entry's shape and the reading of its parameters, as generated thunks write them.
#define RESULT_PARAM Z_Param__Result
#define RESULT_DECL void* const RESULT_PARAM
#define DECLARE_FUNCTION(func) static void func(UObject* Context, FFrame& Stack, RESULT_DECL)
#define DEFINE_FUNCTION(func) void func(UObject* Context, FFrame& Stack, RESULT_DECL)

#define P_GET_PROPERTY(PropertyType, ParamName) \
	PropertyType::TCppType ParamName = PropertyType::GetDefaultPropertyValue(); \
	Stack.StepCompiledIn<PropertyType>(&ParamName);
#define P_GET_PROPERTY_REF(PropertyType, ParamName) \
	PropertyType::TCppType ParamName##Temp = PropertyType::GetDefaultPropertyValue(); \
	PropertyType::TCppType& ParamName = Stack.StepCompiledInRef<PropertyType, PropertyType::TCppType>(&ParamName##Temp);
#define P_GET_UBOOL(ParamName) \
	bool ParamName = false; \
	Stack.StepCompiledIn<UBoolProperty>(&ParamName);
#define P_GET_UBOOL_REF(ParamName) \
	bool ParamName##Temp = false; \
	bool& ParamName = Stack.StepCompiledInRef<UBoolProperty, bool>(&ParamName##Temp);
#define P_GET_OBJECT(ObjectType, ParamName) \
	ObjectType* ParamName = nullptr; \
	Stack.StepCompiledIn<UObjectProperty>(&ParamName);
#define P_GET_OBJECT_REF(ObjectType, ParamName) \
	ObjectType* ParamName##Temp = nullptr; \
	ObjectType*& ParamName = Stack.StepCompiledInRef<UObjectProperty, ObjectType*>(&ParamName##Temp);
#define P_GET_STRUCT(StructType, ParamName) \
	StructType ParamName; \
	Stack.StepCompiledIn<UStructProperty>(&ParamName);
#define P_GET_STRUCT_REF(StructType, ParamName) \
	StructType ParamName##Temp; \
	StructType& ParamName = Stack.StepCompiledInRef<UStructProperty, StructType>(&ParamName##Temp);
#define P_GET_TARRAY(ElementType, ParamName) \
	TArray<ElementType> ParamName; \
	Stack.StepCompiledIn<UArrayProperty>(&ParamName);
#define P_GET_TARRAY_REF(ElementType, ParamName) \
	TArray<ElementType> ParamName##Temp; \
	TArray<ElementType>& ParamName = Stack.StepCompiledInRef<UArrayProperty, TArray<ElementType>>(&ParamName##Temp);
/** Steps past the end of the parameter list. */
#define P_FINISH Stack.Code += !!Stack.Code;
#define P_THIS_OBJECT (Context)
#define P_THIS_CAST(ClassType) static_cast<ClassType*>(P_THIS_OBJECT)
#define P_THIS P_THIS_CAST(ThisClass)
#define P_NATIVE_BEGIN
#define P_NATIVE_END
