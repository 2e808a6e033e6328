/*
 * Turns types compiled into the program into live reflection objects. Static initialisers queue
 * registration functions, and ProcessNewlyLoadedUObjects later drains the queues in phases: bare
 * class objects, then structs and full classes, then default objects. GetPrivateStaticClassBody
 * makes the bare class object; the functions in UE4CodeGen_Private add properties, functions and
 * interfaces from parameter records. Types can refer back to each other, so the builders publish
 * their result or set a flag before building the members that may ask for it. The reflection
 * system's own classes pass through the same queues by way of a macro.
 */
#include "UObject/UObjectGlobals.h"

#include "InstancedReferences.h"
#include "ObjectSystem.h"
#include "UObject/Interface.h"
#include "UObject/Package.h"
#include "UObject/UObjectCodeGen.h"
#include "UObject/UnrealType.h"

#include <type_traits>
#include <vector>

namespace
{
	// Holds two functions because they run in different phases: Register builds the full class,
	// and StaticClass fetches it again once the whole batch is built, to make its default object.
	struct FDeferredClassConstruct
	{
		UClass* (*Register)();
		UClass* (*StaticClass)();
	};

	struct FDeferredStruct
	{
		UScriptStruct* (*Register)();
	};

	// Filled by static initialisers in any order of translation units, so each queue is made on first use.
	std::vector<FFieldCompiledInInfo*>& GetDeferredClassRegistration()
	{
		// The queue is never deleted, so it stays usable whatever order other statics are
		// destroyed in.
		static std::vector<FFieldCompiledInInfo*>* Queue = new std::vector<FFieldCompiledInInfo*>();
		return *Queue;
	}

	std::vector<FDeferredStruct>& GetDeferredStructs()
	{
		static std::vector<FDeferredStruct>* Queue = new std::vector<FDeferredStruct>();
		return *Queue;
	}

	std::vector<FDeferredClassConstruct>& GetDeferredClassConstructs()
	{
		static std::vector<FDeferredClassConstruct>* Queue = new std::vector<FDeferredClassConstruct>();
		return *Queue;
	}

	TArray<FString>& GetRegistrationLog()
	{
		static TArray<FString>* Log = new TArray<FString>();
		return *Log;
	}

}

void NoteCompiledInRegistration(const TCHAR* Call, const TCHAR* Name)
{
	// An entry joins the two with a colon, as in "ConstructUClass:Door".
	GetRegistrationLog().Add(FString(Call) + TEXT(":") + Name);
}


const TArray<FString>& GetCompiledInRegistrationLog()
{
	return GetRegistrationLog();
}

void UClassCompiledInDefer(FFieldCompiledInInfo* ClassInfo, const TCHAR* Name, SIZE_T, uint32)
{
	NoteCompiledInRegistration(TEXT("UClassCompiledInDefer"), Name);
	GetDeferredClassRegistration().push_back(ClassInfo);
}

void UObjectCompiledInDefer(UClass* (*InRegister)(), UClass* (*InStaticClass)(), const TCHAR* Name, const TCHAR*, bool, const TCHAR*, void (*)(void*))
{
	// The call is logged and queued, nothing more: it can come from a static initialiser, when the
	// classes needed to build this one may not be registered yet.
	NoteCompiledInRegistration(TEXT("UObjectCompiledInDefer"), Name);
	GetDeferredClassConstructs().push_back(FDeferredClassConstruct{InRegister, InStaticClass});
}

void UObjectCompiledInDeferStruct(UScriptStruct* (*InRegister)(), const TCHAR*, const TCHAR* ObjectName, bool, const TCHAR*)
{
	NoteCompiledInRegistration(TEXT("UObjectCompiledInDeferStruct"), ObjectName);
	GetDeferredStructs().push_back(FDeferredStruct{InRegister});
}

void GetPrivateStaticClassBody(
	const TCHAR* PackageName,
	const TCHAR* Name,
	UClass*& ReturnClass,
	void (*RegisterNativeFunc)(),
	uint32 InSize,
	uint32 InAlignment,
	EClassFlags InClassFlags,
	EClassCastFlags InClassCastFlags,
	const TCHAR* InConfigName,
	UClass::ClassConstructorType InClassConstructor,
	UClass::ClassAddReferencedObjectsType InClassAddReferencedObjects,
	UClass::StaticClassFunctionType InSuperClassFn,
	UClass::StaticClassFunctionType InWithinClassFn)
{
	// The class object is kept where the class-object function finds it before anything else is asked:
	// the reflection classes' own class objects are made while this one is.
	void* Memory = FMemory::Malloc(sizeof(UClass), alignof(UClass) > 16 ? alignof(UClass) : 0);
	FMemory::Memzero(Memory, sizeof(UClass));
	UClass* NewClass = new (reinterpret_cast<EInternal*>(Memory)) UClass();
	NewClass->PropertiesSize = int32(InSize);
	NewClass->MinAlignment = int32(InAlignment);
	// IsContentProperty depends on CLASS_Native: without it, PostConstructInit would initialize
	// properties that the native constructor has already built.
	NewClass->ClassFlags = InClassFlags | CLASS_Native;
	NewClass->ClassCastFlags = InClassCastFlags;
	NewClass->ClassConfigName = FName(InConfigName);
	NewClass->ClassConstructor = InClassConstructor;
	NewClass->ClassAddReferencedObjects = InClassAddReferencedObjects;
	ReturnClass = NewClass;

	// When the class being made is UClass itself, this finds the pointer just stored in
	// ReturnClass and yields NewClass, which ends the recursion: UClass becomes its own class.
	UClass* ClassClass = UClass::StaticClass();
	UPackage* Package = CreatePackage(nullptr, PackageName);
	// Registered by hand instead of through StaticAllocateObject, since the pointer had to be
	// published before the class and package needed for the registration could be asked for.
	FObjectSystem::Get().RegisterObject(NewClass, ClassClass, RF_Public | RF_Standalone | RF_Transient | RF_MarkAsNative | RF_MarkAsRootSet, Package, FName(Name));

	UClass* SuperClass = InSuperClassFn ? InSuperClassFn() : nullptr;
	// UObject names itself as its base, so the function returns NewClass; storing null instead
	// ends the super chain there and keeps walks along it finite.
	NewClass->SetSuperStruct(SuperClass != NewClass ? SuperClass : nullptr);
	NewClass->ClassWithin = InWithinClassFn ? InWithinClassFn() : nullptr;

	if (RegisterNativeFunc)
	{
		RegisterNativeFunc();
	}
	// Logged once the class object is complete, so a base made on the way shows before its child.
	NoteCompiledInRegistration(TEXT("GetPrivateStaticClassBody"), Name);
}

namespace UE4CodeGen_Private
{
	namespace
	{
		template <class TPropertyClass>
		TPropertyClass* NewProperty(UObject* Outer, const FPropertyParamsBase& Params)
		{
			TPropertyClass* Property = NewObject<TPropertyClass>(Outer, TPropertyClass::StaticClass(), FName(Params.NameUTF8), Params.ObjectFlags);
			// The object is complete before these fields are set, so the values from the record
			// replace whatever the property's constructor left.
			Property->PropertyFlags = Params.PropertyFlags;
			Property->ArrayDim = Params.ArrayDim;
			Property->SetOffset_Internal(Params.Offset);
			Property->ElementSize = Params.ElementSize;
			return Property;
		}

		/** Builds one property from the records at Index; an array's element record follows it. */
		UProperty* ConstructUProperty(UObject* Outer, const FPropertyParamsBase* const* PropertyArray, int32& Index)
		{
			// Index moves past the record before the switch, so that an array case finds its
			// element record at the new position. Records Array, Int, Float give two properties:
			// the first call takes Array and Int and leaves Index at 2, the second takes Float and
			// leaves it at 3.
			const FPropertyParamsBase& Params = *PropertyArray[Index++];
			switch (Params.Flags)
			{
			case EPropertyGenFlags::Bool:
				return NewProperty<UBoolProperty>(Outer, Params);
			case EPropertyGenFlags::Byte:
				return NewProperty<UByteProperty>(Outer, Params);
			case EPropertyGenFlags::Int:
				return NewProperty<UIntProperty>(Outer, Params);
			case EPropertyGenFlags::Float:
				return NewProperty<UFloatProperty>(Outer, Params);
			case EPropertyGenFlags::Name:
				return NewProperty<UNameProperty>(Outer, Params);
			case EPropertyGenFlags::Str:
				return NewProperty<UStrProperty>(Outer, Params);
			case EPropertyGenFlags::Text:
				return NewProperty<UTextProperty>(Outer, Params);
			case EPropertyGenFlags::Object:
			{
				UObjectProperty* Property = NewProperty<UObjectProperty>(Outer, Params);
				Property->PropertyClass = static_cast<const FObjectPropertyParams&>(Params).ClassFunc();
				return Property;
			}
			case EPropertyGenFlags::Struct:
			{
				UStructProperty* Property = NewProperty<UStructProperty>(Outer, Params);
				Property->Struct = static_cast<const FStructPropertyParams&>(Params).ScriptStructFunc();
				return Property;
			}
			case EPropertyGenFlags::Array:
			{
				UArrayProperty* Property = NewProperty<UArrayProperty>(Outer, Params);
				// The array property is the outer of its element property, which is therefore kept
				// in Inner and not added to the struct's fields.
				Property->Inner = ConstructUProperty(Property, PropertyArray, Index);
				return Property;
			}
			}
			LowLevelFatalError(TEXT("Unknown kind of property record for %s"), *FString(Params.NameUTF8));
		}

		void ConstructUProperties(UStruct* Outer, const FPropertyParamsBase* const* PropertyArray, int32 NumProperties)
		{
			// There is no increment here because ConstructUProperty advances Index by as many
			// records as it uses. NumProperties thus counts records, including those of array
			// elements.
			for (int32 Index = 0; Index < NumProperties;)
			{
				Outer->AddField(ConstructUProperty(Outer, PropertyArray, Index));
			}
		}
	}

	void ConstructUPackage(UPackage*& OutPackage, const FPackageParams& Params)
	{
		if (OutPackage)
		{
			return;
		}
		const FString Name(Params.NameUTF8);
		NoteCompiledInRegistration(TEXT("ConstructUPackage"), *Name);
		UPackage* Package = CreatePackage(nullptr, *Name);
		// Published before the singletons run: one that asks for its package then returns at the
		// test above instead of entering this function's body again.
		OutPackage = Package;
		Package->SetPackageFlags(Params.PackageFlags);
		// BodyCRC is widened before the shift so that its bits survive in the upper half. A
		// BodyCRC of 1 and a DeclarationsCRC of 2 give 0x0000000100000002.
		Package->SetGuid((uint64(Params.BodyCRC) << 32) | Params.DeclarationsCRC);
		for (int32 Index = 0; Index < Params.NumSingletons; ++Index)
		{
			Params.SingletonFuncArray[Index]();
		}
	}

	void ConstructUClass(UClass*& OutClass, const FClassParams& Params)
	{
		// A pointer alone is not enough: the class object exists from registration on, and
		// CLASS_Constructed tells whether its members have been added.
		if (OutClass && OutClass->HasAnyClassFlags(CLASS_Constructed))
		{
			return;
		}
		for (int32 Index = 0; Index < Params.NumDependencySingletons; ++Index)
		{
			Params.DependencySingletonFuncArray[Index]();
		}
		UClass* NewClass = Params.ClassNoRegisterFunc();
		OutClass = NewClass;
		// Tested again because one of the dependencies may have led back here and constructed this
		// class already; going on would add its functions and properties twice.
		if (NewClass->HasAnyClassFlags(CLASS_Constructed))
		{
			return;
		}
		NoteCompiledInRegistration(TEXT("ConstructUClass"), *NewClass->GetName());

		// Flagged first: the functions built below ask for their class through this very construction.
		const UClass* SuperClass = NewClass->GetSuperClass();
		// Added to the flags from registration, not assigned, so that CLASS_Native stays set.
		NewClass->ClassFlags |= Params.ClassFlags | CLASS_Constructed;
		if (SuperClass)
		{
			NewClass->ClassFlags |= SuperClass->ClassFlags & CLASS_ScriptInherit;
		}
		// Without a name in the record, the class keeps the config name it got at registration.
		if (Params.ClassConfigNameUTF8)
		{
			NewClass->ClassConfigName = FName(Params.ClassConfigNameUTF8);
		}
		for (int32 Index = 0; Index < Params.NumFunctions; ++Index)
		{
			// Each function goes in twice: into the field list, and into the map that finds it by
			// name.
			UFunction* Function = Params.FunctionLinkArray[Index].CreateFuncPtr();
			NewClass->AddField(Function);
			NewClass->AddFunctionToFunctionMap(Function, FName(Params.FunctionLinkArray[Index].FuncNameUTF8));
		}
		ConstructUProperties(NewClass, Params.PropertyArray, Params.NumProperties);
		for (int32 Index = 0; Index < Params.NumImplementedInterfaces; ++Index)
		{
			const FImplementedInterfaceParams& Interface = Params.ImplementedInterfaceArray[Index];
			NewClass->Interfaces.Add(FImplementedInterface{Interface.ClassFunc(), Interface.Offset, Interface.bImplementedByK2});
		}
		// Linking comes last because it has to see the complete set of fields.
		NewClass->Link(false);
	}

	void ConstructUFunction(UFunction*& OutFunction, const FFunctionParams& Params)
	{
		if (OutFunction)
		{
			return;
		}
		// While ConstructUClass is building its functions, the class is already flagged as
		// constructed, so asking for it here returns at once.
		UObject* Outer = Params.OuterFunc ? Params.OuterFunc() : nullptr;
		UFunction* Super = Params.SuperFunc ? Params.SuperFunc() : nullptr;
		UFunction* NewFunction = NewObject<UFunction>(Outer, UFunction::StaticClass(), FName(Params.NameUTF8), Params.ObjectFlags);
		OutFunction = NewFunction;
		NewFunction->SetSuperStruct(Super);
		NewFunction->FunctionFlags = Params.FunctionFlags;
		ConstructUProperties(NewFunction, Params.PropertyArray, Params.NumProperties);
		// The size is taken from the compiled record, so the parameter block has the layout that
		// the native code was compiled with.
		NewFunction->PropertiesSize = int32(Params.StructureSize);
		NewFunction->MinAlignment = 1;
		NewFunction->Link(false);
		NewFunction->Bind();
	}

	void ConstructUScriptStruct(UScriptStruct*& OutStruct, const FStructParams& Params)
	{
		if (OutStruct)
		{
			return;
		}
		UObject* Outer = Params.OuterFunc ? Params.OuterFunc() : nullptr;
		UScriptStruct* Super = Params.SuperFunc ? Params.SuperFunc() : nullptr;
		UScriptStruct* NewStruct = NewObject<UScriptStruct>(Outer, UScriptStruct::StaticClass(), FName(Params.NameUTF8), Params.ObjectFlags);
		// Published before the properties are built: a struct holding an array of itself asks for
		// this same struct while its element property is made, and must get this object back.
		OutStruct = NewStruct;
		NoteCompiledInRegistration(TEXT("ConstructUScriptStruct"), *NewStruct->GetName());
		NewStruct->AddToRoot();
		NewStruct->SetSuperStruct(Super);
		NewStruct->PrepareCppStructOps();
		// The record's function is a fallback, used when preparation has found no operations for
		// the struct.
		if (NewStruct->GetCppStructOps() == nullptr && Params.StructOpsFunc)
		{
			NewStruct->SetCppStructOps(static_cast<ICppStructOps*>(Params.StructOpsFunc()));
		}
		// Combined with the present flags, so that those set while the operations were prepared
		// are not lost.
		NewStruct->StructFlags |= Params.StructFlags;
		ConstructUProperties(NewStruct, Params.PropertyArray, Params.NumProperties);
		NewStruct->PropertiesSize = int32(Params.SizeOf);
		NewStruct->MinAlignment = int32(Params.AlignOf);
		NewStruct->Link(false);
	}
}

void ProcessNewlyLoadedUObjects()
{
	// Repeat while processing queues more (a module may register further types as it is built).
	for (;;)
	{
		std::vector<FFieldCompiledInInfo*> Registrations;
		// Swapping leaves the shared queue empty. Registrations that arrive during this pass go
		// there without disturbing the loops below, and the next round picks them up; the function
		// returns when a round finds all three queues empty.
		Registrations.swap(GetDeferredClassRegistration());
		std::vector<FDeferredStruct> Structs;
		Structs.swap(GetDeferredStructs());
		std::vector<FDeferredClassConstruct> Constructs;
		Constructs.swap(GetDeferredClassConstructs());
		if (Registrations.empty() && Structs.empty() && Constructs.empty())
		{
			return;
		}

		// Class objects are registered first, so that the structs and classes built next can refer
		// to classes from the same batch in whatever order they were queued.
		for (FFieldCompiledInInfo* Info : Registrations)
		{
			Info->Register();
		}
		std::vector<UStruct*> Built;
		for (const FDeferredStruct& Struct : Structs)
		{
			Built.push_back(Struct.Register());
		}
		for (const FDeferredClassConstruct& Construct : Constructs)
		{
			Built.push_back(Construct.Register());
		}
		// Every class now has its final flags, so references to DefaultToInstanced classes can be told.
		PropagateInstancedReferences(Built);
		// Default objects wait until the batch is built. Making one runs the class constructor and
		// then PostConstructInit, which returns early for a class without CLASS_Constructed and
		// would leave the object without its property setup.
		for (const FDeferredClassConstruct& Construct : Constructs)
		{
			Construct.StaticClass()->GetDefaultObject();
		}
	}
}

// The reflection system's own classes, registered like every other native class.

namespace
{
	template <class TClass>
	UClass::ClassConstructorType InternalConstructorFor()
	{
		// The branch must be resolved at compile time, as InternalConstructor cannot be
		// instantiated for a type that cannot be created. The null result makes
		// StaticConstructObject_Internal refuse the class and GetDefaultObject return null.
		if constexpr (std::is_abstract<TClass>::value)
		{
			return nullptr;
		}
		else
		{
			return &InternalConstructor<TClass>;
		}
	}

	template <class TClass>
	UClass* ConstructIntrinsicClass()
	{
		UClass* Class = TClass::StaticClass();
		// Reached both from the deferred queue and from the Z_Construct functions, so the flag
		// makes sure that the class is linked once. There are no parameter records here: these
		// classes get no reflected properties or functions.
		if (!Class->HasAnyClassFlags(CLASS_Constructed))
		{
			Class->ClassFlags |= CLASS_Constructed;
			Class->Link(false);
		}
		return Class;
	}
}

// The static pointer is passed by reference and filled in midway through
// GetPrivateStaticClassBody, so nested requests for the same class find it set. The registered
// name lacks the prefix, "Object" for UObject, while the deferred entries use the C++ name. TClass
// must have Super and WithinClass, whose class-object functions are called during registration.
#define IMPLEMENT_INTRINSIC_CLASS(TClass, TRegisteredName) \
	UClass* TClass::GetPrivateStaticClass() \
	{ \
		static UClass* PrivateStaticClass = nullptr; \
		if (PrivateStaticClass == nullptr) \
		{ \
			GetPrivateStaticClassBody(StaticPackage(), TEXT(TRegisteredName), PrivateStaticClass, nullptr, sizeof(TClass), alignof(TClass), TClass::StaticClassFlags, TClass::StaticClassCastFlags(), UObject::StaticConfigName(), InternalConstructorFor<TClass>(), &UObject::AddReferencedObjects, &TClass::Super::StaticClass, &TClass::WithinClass::StaticClass); \
		} \
		return PrivateStaticClass; \
	} \
	static TClassCompiledInDefer<TClass> AutoInitialize##TClass(TEXT(#TClass), sizeof(TClass), 0); \
	static FCompiledInDefer CompiledInDefer##TClass(&ConstructIntrinsicClass<TClass>, &TClass::StaticClass, TEXT("/Script/CoreUObject"), TEXT(#TClass), false); \
	/* Generated code names these for properties and bases of the class. */ \
	COREUOBJECT_API UClass* Z_Construct_UClass_##TClass() { return ConstructIntrinsicClass<TClass>(); } \
	COREUOBJECT_API UClass* Z_Construct_UClass_##TClass##_NoRegister() { return TClass::StaticClass(); }

// The order of these lines does not decide which class object is completed first: registering one
// asks for its super class, which is made on the spot if needed. A new intrinsic class needs a
// line here to get its class object, its queue entries and its Z_Construct functions.
IMPLEMENT_INTRINSIC_CLASS(UObject, "Object")
IMPLEMENT_INTRINSIC_CLASS(UField, "Field")
IMPLEMENT_INTRINSIC_CLASS(UStruct, "Struct")
IMPLEMENT_INTRINSIC_CLASS(UScriptStruct, "ScriptStruct")
IMPLEMENT_INTRINSIC_CLASS(UFunction, "Function")
IMPLEMENT_INTRINSIC_CLASS(UClass, "Class")
IMPLEMENT_INTRINSIC_CLASS(UPackage, "Package")
IMPLEMENT_INTRINSIC_CLASS(UInterface, "Interface")
IMPLEMENT_INTRINSIC_CLASS(UProperty, "Property")
IMPLEMENT_INTRINSIC_CLASS(UBoolProperty, "BoolProperty")
IMPLEMENT_INTRINSIC_CLASS(UByteProperty, "ByteProperty")
IMPLEMENT_INTRINSIC_CLASS(UIntProperty, "IntProperty")
IMPLEMENT_INTRINSIC_CLASS(UFloatProperty, "FloatProperty")
IMPLEMENT_INTRINSIC_CLASS(UNameProperty, "NameProperty")
IMPLEMENT_INTRINSIC_CLASS(UStrProperty, "StrProperty")
IMPLEMENT_INTRINSIC_CLASS(UTextProperty, "TextProperty")
IMPLEMENT_INTRINSIC_CLASS(UObjectProperty, "ObjectProperty")
IMPLEMENT_INTRINSIC_CLASS(UStructProperty, "StructProperty")
IMPLEMENT_INTRINSIC_CLASS(UArrayProperty, "ArrayProperty")
