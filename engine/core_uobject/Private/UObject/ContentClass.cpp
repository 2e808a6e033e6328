/*
 * Builds classes at run time from a description and lets their function bodies call other code.
 * FContentClassBuilder only records properties, functions and defaults until Build turns them into
 * reflected objects, links and binds them, and then writes the defaults into the class's default
 * object. FContentCall works on the frame of a running body: it finds variables by name, passes
 * the frame on to a parent function, or encodes arguments as script code for a native one.
 * Descriptions that do not fit, such as an unknown name or a wrong type, are caught by checkf.
 */
#include "UObject/ContentClass.h"

#include "InstancedReferences.h"
#include "Misc/OutputDeviceRedirector.h"
#include "UObject/Package.h"
#include "UObject/Stack.h"
#include "UObject/UObjectGlobals.h"

#include <alloca.h>

namespace
{
	// Creates a property and completes it in one go. What the type refers to is filled in before
	// LinkInternal at the end, which settles the property from that data. An array calls this
	// function again for its element, with the array property as outer and the same name.
	UProperty* NewContentProperty(UObject* Outer, FName Name, const FContentType& Type, EPropertyFlags Flags)
	{
		UProperty* Property = nullptr;
		switch (Type.Kind)
		{
		case FContentType::Bool:
			Property = NewObject<UBoolProperty>(Outer, UBoolProperty::StaticClass(), Name);
			break;
		case FContentType::Byte:
			Property = NewObject<UByteProperty>(Outer, UByteProperty::StaticClass(), Name);
			break;
		case FContentType::Int:
			Property = NewObject<UIntProperty>(Outer, UIntProperty::StaticClass(), Name);
			break;
		case FContentType::Float:
			Property = NewObject<UFloatProperty>(Outer, UFloatProperty::StaticClass(), Name);
			break;
		case FContentType::Name:
			Property = NewObject<UNameProperty>(Outer, UNameProperty::StaticClass(), Name);
			break;
		case FContentType::String:
			Property = NewObject<UStrProperty>(Outer, UStrProperty::StaticClass(), Name);
			break;
		case FContentType::Text:
			Property = NewObject<UTextProperty>(Outer, UTextProperty::StaticClass(), Name);
			break;
		case FContentType::Object:
		{
			UObjectProperty* ObjectProperty = NewObject<UObjectProperty>(Outer, UObjectProperty::StaticClass(), Name);
			ObjectProperty->PropertyClass = Type.Class;
			Property = ObjectProperty;
			break;
		}
		case FContentType::Struct:
		{
			UStructProperty* StructProperty = NewObject<UStructProperty>(Outer, UStructProperty::StaticClass(), Name);
			StructProperty->Struct = Type.ScriptStruct;
			Property = StructProperty;
			break;
		}
		case FContentType::Array:
		{
			UArrayProperty* ArrayProperty = NewObject<UArrayProperty>(Outer, UArrayProperty::StaticClass(), Name);
			// An instanced list instances its elements, as a declared one does: the flags move to the element.
			const EPropertyFlags InstancedFlags = CPF_ExportObject | CPF_InstancedReference | CPF_PersistentInstance;
			// An instanced flag on an array of anything but objects is left on the array, and its
			// element gets no flags.
			const bool bInstanced = (Flags & CPF_InstancedReference) != 0 && Type.Inner->Kind == FContentType::Object;
			ArrayProperty->Inner = NewContentProperty(ArrayProperty, Name, *Type.Inner, bInstanced ? InstancedFlags : CPF_None);
			ArrayProperty->Inner->LinkInternal();
			Property = ArrayProperty;
			if (bInstanced)
			{
				// For an instanced object array the list itself keeps CPF_ExportObject and is
				// marked as containing instanced references, while the element alone is the
				// instanced reference.
				Flags = (Flags & ~(CPF_InstancedReference | CPF_PersistentInstance)) | CPF_ExportObject | CPF_ContainsInstancedReference;
			}
			break;
		}
		}
		Property->PropertyFlags = Flags;
		Property->ArrayDim = 1;
		Property->LinkInternal();
		return Property;
	}

	/** A copy of a base function's parameter, for an override that keeps the base's signature. */
	FContentType TypeOf(const UProperty* Property)
	{
		if (Cast<UBoolProperty>(Property))
		{
			return FContentType::MakeBool();
		}
		if (Cast<UByteProperty>(Property))
		{
			return FContentType::MakeByte();
		}
		if (Cast<UIntProperty>(Property))
		{
			return FContentType::MakeInt();
		}
		if (Cast<UFloatProperty>(Property))
		{
			return FContentType::MakeFloat();
		}
		if (Cast<UNameProperty>(Property))
		{
			return FContentType::MakeName();
		}
		if (Cast<UStrProperty>(Property))
		{
			return FContentType::MakeString();
		}
		if (Cast<UTextProperty>(Property))
		{
			return FContentType::MakeText();
		}
		if (const UObjectProperty* ObjectProperty = Cast<UObjectProperty>(Property))
		{
			return FContentType::MakeObject(ObjectProperty->PropertyClass);
		}
		if (const UStructProperty* StructProperty = Cast<UStructProperty>(Property))
		{
			return FContentType::MakeStruct(StructProperty->Struct);
		}
		// Only an array may be left at this point; CastChecked rejects any other kind. The element
		// type is worked out by the same function, so nested types unwind step by step.
		const UArrayProperty* ArrayProperty = CastChecked<UArrayProperty>(const_cast<UProperty*>(Property));
		return FContentType::MakeArray(TypeOf(ArrayProperty->Inner));
	}
}

FContentType FContentType::MakeObject(UClass* InClass)
{
	FContentType Type(Object);
	Type.Class = InClass;
	return Type;
}

FContentType FContentType::MakeStruct(UScriptStruct* InStruct)
{
	FContentType Type(Struct);
	Type.ScriptStruct = InStruct;
	return Type;
}

FContentType FContentType::MakeArray(const FContentType& InInner)
{
	FContentType Type(Array);
	// The element type lives on the heap because a type cannot hold itself by value. Copies of the
	// array type share this one description.
	Type.Inner = std::make_shared<FContentType>(InInner);
	return Type;
}

// Finds parameters and locals alike. With FNAME_Find an unknown name is not added to the name
// table; it simply matches no property and the check fires.
UProperty* FContentCall::FindValue(const TCHAR* PropertyName) const
{
	UProperty* Property = Function->FindPropertyByName(FName(PropertyName, FNAME_Find));
	checkf(Property != nullptr, TEXT("Content function %s has no parameter or local named %s"), *Function->GetPathName(), PropertyName);
	return Property;
}

void FContentCall::CallParent() const
{
	// The parent's parameters sit at the same offsets as ours, so our frame serves as its parameter block.
	UFunction* Parent = Function->GetSuperFunction();
	// The parent is passed on as a function, not by name, so the override is not looked up again.
	// It receives the parameters as the body has left them, including changes made before this
	// call.
	checkf(Parent != nullptr, TEXT("Content function %s overrides nothing, so it has no parent to call"), *Function->GetPathName());
	Self->ProcessEvent(Parent, Locals);
}

// Arguments are names of this function's own variables, given in the order of the callee's
// parameters, without the return value. A null ReturnVariable drops the result.
void FContentCall::CallNative(UObject* Target, const TCHAR* FunctionName, std::initializer_list<const TCHAR*> Arguments, const TCHAR* ReturnVariable) const
{
	checkf(Target != nullptr, TEXT("%s calls %s on none"), *Function->GetPathName(), FunctionName);
	UFunction* Callee = Target->FindFunctionChecked(FName(FunctionName, FNAME_Find));
	// Build strips FUNC_Native from content overrides, so a target whose class overrides the
	// function in content fails this check.
	checkf(Callee->HasAnyFunctionFlags(FUNC_Native), TEXT("%s calls %s as native code, but it has no native entry"), *Function->GetPathName(), *Callee->GetPathName());
	if (Target->IsPendingKill())
	{
		// The call is skipped without a message, and the return variable keeps its old value.
		return;
	}

	// The script code: one variable per parameter, then the end of the list. It lives on this stack.
	const SIZE_T CodeSize = Arguments.size() * (1 + sizeof(UProperty*)) + 1;
	// Each argument takes one byte of opcode and one pointer, plus a single end byte: two
	// arguments with 8-byte pointers need 2 * 9 + 1 = 19 bytes.
	uint8* Code = static_cast<uint8*>(alloca(CodeSize));
	uint8* Cursor = Code;
	const TCHAR* const* Argument = Arguments.begin();
	for (TFieldIterator<UProperty> It(Callee); It; ++It)
	{
		if (!It->HasAnyPropertyFlags(CPF_Parm) || It->HasAnyPropertyFlags(CPF_ReturnParm))
		{
			continue;
		}
		// Besides reporting the mistake, this keeps the writes inside Code, which has room for
		// exactly as many variables as there are arguments.
		checkf(Argument != Arguments.end(), TEXT("%s passes too few arguments to %s"), *Function->GetPathName(), *Callee->GetPathName());
		UProperty* Variable = FindValue(*Argument++);
		checkf(Variable->GetClass() == It->GetClass() && Variable->ElementSize == It->ElementSize, TEXT("%s passes %s to parameter %s of %s, of another type"), *Function->GetPathName(), *Variable->GetName(), *It->GetName(), *Callee->GetPathName());
		*Cursor++ = It->HasAnyPropertyFlags(CPF_OutParm) ? EX_LocalOutVariable : EX_LocalVariable;
		// The pointer follows a one-byte opcode and is therefore usually unaligned, so it is
		// copied bytewise instead of being stored through a pointer.
		FMemory::Memcpy(Cursor, &Variable, sizeof(Variable));
		Cursor += sizeof(Variable);
	}
	checkf(Argument == Arguments.end(), TEXT("%s passes too many arguments to %s"), *Function->GetPathName(), *Callee->GetPathName());
	*Cursor = EX_EndFunctionParms;

	// A dropped return value still needs storage of its type for the call.
	UProperty* ReturnProperty = Callee->GetReturnProperty();
	void* ReturnAddress = nullptr;
	uint8* DroppedReturn = nullptr;
	if (ReturnVariable)
	{
		UProperty* Variable = FindValue(ReturnVariable);
		checkf(ReturnProperty && Variable->GetClass() == ReturnProperty->GetClass(), TEXT("%s takes the result of %s into %s, of another type"), *Function->GetPathName(), *Callee->GetPathName(), ReturnVariable);
		// The result goes straight into the caller's variable, with no temporary in between.
		ReturnAddress = Variable->ContainerPtrToValuePtr(Locals);
	}
	else if (ReturnProperty)
	{
		// Memory from alloca lasts until the function returns, not just to the end of this block,
		// so the call below can still write to it.
		DroppedReturn = static_cast<uint8*>(alloca(SIZE_T(ReturnProperty->GetSize())));
		FMemory::Memzero(DroppedReturn, SIZE_T(ReturnProperty->GetSize()));
		ReturnProperty->InitializeValue(DroppedReturn);
		ReturnAddress = DroppedReturn;
	}

	FFrame CallerFrame(Self, Function, Locals);
	FFrame Stack(Target, Callee, nullptr, &CallerFrame, Callee->Children);
	Stack.Code = Code;
	Callee->Invoke(Target, Stack, ReturnAddress);
	if (DroppedReturn)
	{
		// Balances the InitializeValue above and releases what the dropped result holds, such as a
		// string's memory. A result taken into a variable belongs to the caller's frame and is
		// left alone.
		ReturnProperty->DestroyValue(DroppedReturn);
	}
}

// The function owns the body that Build allocates. Functions without one hold null, which delete
// accepts.
UFunction::~UFunction()
{
	delete ContentBody;
}

FContentClassBuilder::FContentClassBuilder(const TCHAR* ClassPath, UClass* InParentClass)
	: ParentClass(InParentClass)
{
	const FString Path(ClassPath);
	// Splits at the last dot: "/Game/Door.Door_C" has it at index 10, giving package "/Game/Door"
	// and class "Door_C". A dot at either end is refused, since it would leave one of the names
	// empty.
	const int32 Dot = Path.Find(TEXT("."), ESearchCase::CaseSensitive, ESearchDir::FromEnd);
	checkf(Dot != INDEX_NONE && Dot > 0 && Dot < Path.Len() - 1, TEXT("Content class path '%s' must read /Package/Path.ClassName"), ClassPath);
	checkf(InParentClass != nullptr, TEXT("Content class '%s' needs a parent class"), ClassPath);
	PackageName = Path.Left(Dot);
	ClassName = Path.Mid(Dot + 1);
}

FContentClassBuilder& FContentClassBuilder::Property(const TCHAR* Name, const FContentType& Type, EPropertyFlags Flags)
{
	FContentParam Param = FContentParam::Local(Name, Type);
	Param.Flags = Flags;
	Properties.push_back(Param);
	return *this;
}

// The text is only stored here. It is parsed at the end of Build, when there is a default object
// to write to, so a bad value shows up there and not at this call.
FContentClassBuilder& FContentClassBuilder::Default(const TCHAR* PropertyName, const TCHAR* ValueText)
{
	Defaults.emplace_back(FString(PropertyName), FString(ValueText));
	return *this;
}

FContentClassBuilder& FContentClassBuilder::Function(const TCHAR* Name, std::initializer_list<FContentParam> FunctionProperties, FContentBodyFunction Body, EFunctionFlags Flags)
{
	Functions.push_back(FPendingFunction{FString(Name), std::vector<FContentParam>(FunctionProperties), MoveTemp(Body), Flags, false});
	return *this;
}

FContentClassBuilder& FContentClassBuilder::Override(const TCHAR* Name, FContentBodyFunction Body, std::initializer_list<FContentParam> Locals)
{
	// No flags are given because Build takes them from the overridden function. The list may hold
	// locals only; Build checks that.
	Functions.push_back(FPendingFunction{FString(Name), std::vector<FContentParam>(Locals), MoveTemp(Body), FUNC_None, true});
	return *this;
}

// Meant to run once per builder: it moves the function bodies out, and a second run would find the
// class already there. The parent must be linked beforehand, as the layout continues from its
// size.
UClass* FContentClassBuilder::Build()
{
	UPackage* Package = CreatePackage(nullptr, *PackageName);
	checkf(StaticFindObjectFast(nullptr, Package, FName(ClassName, FNAME_Find)) == nullptr, TEXT("Content class %s.%s exists already"), *PackageName, *ClassName);
	UClass* Class = NewObject<UClass>(Package, UClass::StaticClass(), FName(ClassName), RF_Public | RF_Standalone);
	Class->SetSuperStruct(ParentClass);
	Class->ClassFlags = (ParentClass->ClassFlags & CLASS_ScriptInherit) | CLASS_CompiledFromBlueprint;
	Class->ClassCastFlags = ParentClass->ClassCastFlags;
	Class->ClassWithin = ParentClass->ClassWithin;
	Class->ClassConfigName = ParentClass->ClassConfigName;
	// The class has no C++ code of its own, so its instances are constructed by the parent's
	// constructor.
	Class->ClassConstructor = ParentClass->ClassConstructor;
	Class->ClassAddReferencedObjects = ParentClass->ClassAddReferencedObjects;

	for (const FContentParam& Param : Properties)
	{
		Class->AddField(NewContentProperty(Class, FName(Param.Name), Param.Type, Param.Flags));
	}

	for (FPendingFunction& Pending : Functions)
	{
		UFunction* Function = NewObject<UFunction>(Class, UFunction::StaticClass(), FName(Pending.Name));
		if (Pending.bOverride)
		{
			// The search begins at the parent class and climbs, so the nearest earlier version
			// becomes the super function.
			UFunction* Parent = ParentClass->FindFunctionByName(FName(Pending.Name, FNAME_Find));
			checkf(Parent != nullptr, TEXT("Content class %s overrides %s, which none of its bases declares"), *ClassName, *Pending.Name);
			Function->SetSuperStruct(Parent);
			// The native flag must go, or Bind would look for a native entry in this class's table
			// and fail fatally instead of choosing ProcessInternal.
			Function->FunctionFlags = Parent->FunctionFlags & ~FUNC_Native;
			// Repeats the parent's parameters in the same order, which gives them the same
			// offsets, as CallParent requires. The parent's own locals are left out.
			for (TFieldIterator<UProperty> It(Parent); It; ++It)
			{
				if (It->HasAnyPropertyFlags(CPF_Parm))
				{
					Function->AddField(NewContentProperty(Function, It->GetFName(), TypeOf(*It), It->PropertyFlags));
				}
			}
		}
		else
		{
			Function->FunctionFlags = Pending.Flags & ~FUNC_Native;
		}
		// Parameters come first in the block, locals after them.
		for (int32 Pass = 0; Pass < 2; ++Pass)
		{
			for (const FContentParam& Param : Pending.Properties)
			{
				// The first pass takes parameters and the second takes the rest, each in the order
				// given: a list of local A, parameter B, local C becomes B, A, C. UFunction::Link
				// depends on this, because it takes the end of the last parameter as the size of
				// the block.
				if (Param.Flags & CPF_Parm ? Pass == 0 : Pass == 1)
				{
					checkf(!Pending.bOverride || !(Param.Flags & CPF_Parm), TEXT("An override of %s takes the base's parameters; add locals only"), *Pending.Name);
					Function->AddField(NewContentProperty(Function, FName(Param.Name), Param.Type, Param.Flags));
				}
			}
		}
		for (TFieldIterator<UProperty> It(Function); It; ++It)
		{
			// The return value is excluded, so a function that merely returns something is not
			// marked as having out parameters.
			if (It->HasAnyPropertyFlags(CPF_OutParm) && !It->HasAnyPropertyFlags(CPF_ReturnParm))
			{
				Function->FunctionFlags |= FUNC_HasOutParms;
			}
		}
		// An empty callable is a function without a body, as an event that content never implemented.
		Function->ContentBody = Pending.Body ? new FContentFunctionBody(MoveTemp(Pending.Body)) : nullptr;
		// All fields must be in place by now, since linking fixes their offsets. Bind finds no
		// native flag and picks ProcessInternal.
		Function->Link(true);
		Function->Bind();
		// Both steps are needed: the field list makes the function part of the class, while
		// FindFunctionByName looks only in the function map.
		Class->AddField(Function);
		Class->AddFunctionToFunctionMap(Function, Function->GetFName());
	}

	// The functions in the field list are passed over here; only properties get offsets.
	Class->Link(true);
	PropagateInstancedReferences({Class});
	Class->ClassFlags |= CLASS_Constructed;
	// Content classes stay for the whole process, like the content that defines them.
	Class->AddToRoot();

	// This has to follow Link, which settles the size and offsets that the object is built with.
	UObject* DefaultObject = Class->GetDefaultObject();
	for (const auto& Entry : Defaults)
	{
		// Inherited properties are in the chain too, so content can change a default that a base
		// class set.
		UProperty* Property = Class->FindPropertyByName(FName(Entry.first, FNAME_Find));
		checkf(Property != nullptr, TEXT("Content class %s has no property %s to give a default"), *ClassName, *Entry.first);
		FImportTextErrors Errors;
		const TCHAR* End = Property->ImportText(*Entry.second, Property->ContainerPtrToValuePtr(DefaultObject), PPF_None, DefaultObject, &Errors);
		checkf(End != nullptr, TEXT("Default '%s' of %s.%s does not parse: %s"), *Entry.second, *ClassName, *Entry.first, *Errors.Message);
		// Trailing blanks are accepted, but anything else after the value is an error: for an
		// integer, "5 " passes and "5 x" does not.
		while (FCString::IsWhitespace(*End))
		{
			++End;
		}
		checkf(*End == 0, TEXT("Default '%s' of %s.%s has text after its value: '%s'"), *Entry.second, *ClassName, *Entry.first, End);
	}
	return Class;
}
