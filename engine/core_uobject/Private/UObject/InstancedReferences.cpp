/*
 * Spreads the instanced-reference flags through reflection data, from single properties up to the
 * structs and classes that hold them. MarkProperty works out the flags of one property, MarkFields
 * applies it to what a struct declares and then flags the struct itself, and
 * PropagateInstancedReferences repeats this over the list until a pass changes nothing. Flags are
 * only added here, so the repetition ends.
 */
#include "InstancedReferences.h"

#include "UObject/UnrealType.h"

namespace
{
	const EPropertyFlags AnyInstanced = CPF_InstancedReference | CPF_ContainsInstancedReference;

	/** Adds what the property's type implies; true when a flag was added. */
	bool MarkProperty(UProperty* Property)
	{
		const EPropertyFlags Before = Property->PropertyFlags;
		if (UObjectProperty* ObjectProperty = Cast<UObjectProperty>(Property))
		{
			if (ObjectProperty->PropertyClass && ObjectProperty->PropertyClass->HasAnyClassFlags(CLASS_DefaultToInstanced))
			{
				ObjectProperty->PropertyFlags |= CPF_ExportObject | CPF_InstancedReference;
			}
		}
		else if (UArrayProperty* ArrayProperty = Cast<UArrayProperty>(Property))
		{
			// The inner property goes first because the array's own flags are derived from it.
			MarkProperty(ArrayProperty->Inner);
			if (ArrayProperty->Inner->HasAnyPropertyFlags(AnyInstanced))
			{
				ArrayProperty->PropertyFlags |= CPF_ContainsInstancedReference;
			}
			// An inner property that merely contains instanced references, such as a struct, does
			// not give the array CPF_ExportObject.
			if (ArrayProperty->Inner->HasAnyPropertyFlags(CPF_InstancedReference))
			{
				ArrayProperty->PropertyFlags |= CPF_ExportObject;
			}
		}
		else if (UStructProperty* StructProperty = Cast<UStructProperty>(Property))
		{
			if (StructProperty->Struct && (StructProperty->Struct->StructFlags & STRUCT_HasInstancedReference))
			{
				StructProperty->PropertyFlags |= CPF_ContainsInstancedReference;
			}
		}
		return Property->PropertyFlags != Before;
	}

	bool MarkFields(UStruct* Struct)
	{
		bool bChanged = false;
		bool bHoldsInstanced = false;
		for (UField* Field = Struct->Children; Field; Field = Field->Next)
		{
			if (UProperty* Property = Cast<UProperty>(Field))
			{
				bChanged |= MarkProperty(Property);
			}
			else if (UFunction* Function = Cast<UFunction>(Field))
			{
				bChanged |= MarkFields(Function);
			}
		}
		// Has to follow the loop above, so that marks just made there are counted.
		for (UProperty* Property = Struct->PropertyLink; Property; Property = Property->PropertyLinkNext)
		{
			bHoldsInstanced |= Property->HasAnyPropertyFlags(AnyInstanced);
		}
		if (!bHoldsInstanced)
		{
			return bChanged;
		}
		if (UScriptStruct* ScriptStruct = Cast<UScriptStruct>(Struct))
		{
			bChanged |= !(ScriptStruct->StructFlags & STRUCT_HasInstancedReference);
			ScriptStruct->StructFlags |= STRUCT_HasInstancedReference;
		}
		else if (UClass* Class = Cast<UClass>(Struct))
		{
			bChanged |= !Class->HasAnyClassFlags(CLASS_HasInstancedReference);
			Class->ClassFlags |= CLASS_HasInstancedReference;
		}
		return bChanged;
	}
}

void PropagateInstancedReferences(const std::vector<UStruct*>& Structs)
{
	// Until nothing changes: a struct that gains the flag changes the properties that hold it.
	bool bChanged = true;
	// If A holds struct B and comes before it in the list, B gains its flag in pass 1, A in pass
	// 2, and pass 3 ends the loop.
	while (bChanged)
	{
		bChanged = false;
		for (UStruct* Struct : Structs)
		{
			bChanged |= MarkFields(Struct);
		}
	}
}
