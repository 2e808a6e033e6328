/*
 * Describes typed values inside structs, classes and functions, so that code without their C++
 * type can find, construct, copy, compare, destroy and convert them to and from text. UProperty
 * holds the layout and the public calls, which forward to virtual functions; TProperty implements
 * these for a known C++ type, while struct and array properties work through Struct and Inner. A
 * value's address comes from its container plus offset and element size, so the layout must be set
 * before values are touched. FScriptArrayHelper reaches array elements, and TFieldIterator walks a
 * struct's fields and those of its bases.
 */
#pragma once

#include "UObject/Class.h"

class FOutputDevice;
class FReferenceCollector;

/** How text export and import treat a value. */
enum EPropertyPortFlags : uint32
{
	PPF_None = 0,
	/** Property values inside structs and arrays: quoted strings, nested parentheses. */
	PPF_Delimited = 1u << 1,
	/** Writing a package file: object references by path. */
	PPF_SerializedAsImportText = 1u << 2,
};

/** Keeps what a text import had to say when it failed: the first message, the one that names the fault. */
class FImportTextErrors : public FOutputDevice
{
public:
	/* Verbosity and category are ignored, so whatever line arrives first is kept, even one that is
	   not an error. */
	void Serialize(const TCHAR* Text, ELogVerbosity::Type, const FName&) override
	{
		/* Nested values report before the levels that enclose them can add their own text, so
		   later lines must not replace the first. An empty line does not count as a message. */
		if (Message.IsEmpty())
		{
			Message = Text;
		}
	}

	/* Stays empty until something is reported. */
	FString Message;
};

/** One reflected value inside a struct, class or function. */
class COREUOBJECT_API UProperty : public UField
{
	/* No constructor-call macro follows, since the pure virtual functions keep this class from
	   being instantiated. Concrete property classes get theirs through DECLARE_PROPERTY_CLASS. */
	DECLARE_CLASS(UProperty, UField, CLASS_Abstract | CLASS_Native | CLASS_Intrinsic, CASTCLASS_None, TEXT("/Script/CoreUObject"), COREUOBJECT_API)
	DECLARE_WITHIN(UObject)

public:
	UProperty() {}
	UProperty(const FObjectInitializer& ObjectInitializer);

	/** The property's native type text, e.g. "FString" or "TArray<int32>". */
	virtual FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const = 0;
	virtual int32 GetMinAlignment() const = 0;
	/** Sets the element size where nobody gave it (content properties). */
	virtual void LinkInternal() {}

	/* A type that holds object pointers must override this together with CollectReferences; the
	   two defaults say that there is nothing to report. */
	virtual bool ContainsObjectReference() const { return false; }
	/* Compares one element as TProperty implements it, so a fixed-size array has to be compared
	   index by index. */
	virtual bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const = 0;

	/** Writes one element's text form; nothing where it equals DefaultValue is the caller's choice. */
	virtual void ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, uint32 PortFlags, UObject* ExportRootScope = nullptr) const = 0;
	/** Reads one element's text form; returns where reading stopped, or null (with a message to ErrorText) when it does not parse. */
	const TCHAR* ImportText(const TCHAR* Buffer, void* Data, uint32 PortFlags, UObject* OwnerObject, FOutputDevice* ErrorText = nullptr) const;

	/** Reports each object reference held by one element, so the collector may mark it or clear it. */
	virtual void CollectReferences(void*, FReferenceCollector&) const {}

	/* Dest is raw memory. The implementations here fill all ArrayDim elements, not just the first. */
	void InitializeValue(void* Dest) const { InitializeValueInternal(Dest); }
	void DestroyValue(void* Dest) const { DestroyValueInternal(Dest); }
	/* Copies all ArrayDim elements. Dest must already hold constructed values, because TProperty
	   assigns to them. Copying a value onto itself is skipped, which also keeps Memcpy from being
	   given overlapping ranges. */
	void CopyCompleteValue(void* Dest, const void* Src) const
	{
		if (Dest != Src)
		{
			CopyValuesInternal(Dest, Src, ArrayDim);
		}
	}
	/* Copies one element whatever ArrayDim is, for callers that step through a fixed-size array or
	   the elements of a dynamic one. */
	void CopySingleValue(void* Dest, const void* Src) const
	{
		if (Dest != Src)
		{
			CopyValuesInternal(Dest, Src, 1);
		}
	}

	template <typename ValueType = void>
	FORCEINLINE ValueType* ContainerPtrToValuePtr(void* Container, int32 ArrayIndex = 0) const
	{
		/* Offsets are in bytes, hence the cast to uint8*. With Offset_Internal 16 and ElementSize
		   4, index 2 lies 16 + 4 * 2 = 24 bytes into the container. The index is not checked
		   against ArrayDim, and ElementSize must be set, or every index gives the same address. */
		return reinterpret_cast<ValueType*>(static_cast<uint8*>(Container) + Offset_Internal + ElementSize * ArrayIndex);
	}
	/* The same calculation for read-only containers; keep the two in step. */
	template <typename ValueType = void>
	FORCEINLINE const ValueType* ContainerPtrToValuePtr(const void* Container, int32 ArrayIndex = 0) const
	{
		return reinterpret_cast<const ValueType*>(static_cast<const uint8*>(Container) + Offset_Internal + ElementSize * ArrayIndex);
	}

	/* The container forms pass the address of element 0 and leave it to the value functions to
	   cover the remaining elements. */
	void InitializeValue_InContainer(void* Container) const { InitializeValue(ContainerPtrToValuePtr(Container)); }
	void DestroyValue_InContainer(void* Container) const { DestroyValue(ContainerPtrToValuePtr(Container)); }
	void CopyCompleteValue_InContainer(void* Dest, const void* Src) const { CopyCompleteValue(ContainerPtrToValuePtr(Dest), ContainerPtrToValuePtr(Src)); }

	FORCEINLINE bool HasAnyPropertyFlags(EPropertyFlags FlagsToCheck) const { return (PropertyFlags & FlagsToCheck) != 0; }
	FORCEINLINE bool HasAllPropertyFlags(EPropertyFlags FlagsToCheck) const { return (PropertyFlags & FlagsToCheck) == FlagsToCheck; }
	/* Bytes taken by the whole property: three elements of 16 bytes give 48. For a dynamic array
	   this counts the array header, not the elements it points to. */
	FORCEINLINE int32 GetSize() const { return ArrayDim * ElementSize; }
	FORCEINLINE int32 GetOffset_ForInternal() const { return Offset_Internal; }
	void SetOffset_Internal(int32 NewOffset) { Offset_Internal = NewOffset; }

	/* Length of a fixed-size C array, not the number of entries in a TArray; 1 for an ordinary
	   value. */
	int32 ArrayDim = 1;
	/* Zero until the registration data or LinkInternal sets it. GetSize and the address
	   calculation depend on it. */
	int32 ElementSize = 0;
	EPropertyFlags PropertyFlags = CPF_None;
	UProperty* PropertyLinkNext = nullptr;
	UProperty* NextRef = nullptr;

protected:
	virtual const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* Data, uint32 PortFlags, UObject* OwnerObject, FOutputDevice* ErrorText) const = 0;
	/** Zero-filled memory is a valid value for most types; the others construct. */
	virtual void InitializeValueInternal(void* Dest) const { FMemory::Memzero(Dest, GetSize()); }
	/* Doing nothing suits values that own no resources; other types override it. */
	virtual void DestroyValueInternal(void*) const {}
	/* A byte copy is right only for types that own nothing; copying an owning value this way would
	   leave two owners of one buffer. The cast to SIZE_T comes before the multiplication, so large
	   counts do not overflow int32. */
	virtual void CopyValuesInternal(void* Dest, const void* Src, int32 Count) const { FMemory::Memcpy(Dest, Src, SIZE_T(ElementSize) * Count); }

	/* Byte offset from the start of the containing object, struct or parameter block. */
	int32 Offset_Internal = 0;
};

/** A property of one C++ value type with the type's own construction, copy and comparison. */
template <typename InTCppType, class TBase = UProperty>
class TProperty : public TBase
{
public:
	/* The P_GET_PROPERTY macros declare their parameter variables with this type. */
	typedef InTCppType TCppType;

	using TBase::TBase;

	/* The empty parentheses value-initialise, so numbers start at zero, bools at false and
	   pointers at null. */
	static TCppType GetDefaultPropertyValue() { return TCppType(); }
	static TCppType* GetPropertyValuePtr(void* Address) { return static_cast<TCppType*>(Address); }
	/* Returns a reference into the storage itself, valid only as long as the value there lives. */
	static const TCppType& GetPropertyValue(const void* Address) { return *static_cast<const TCppType*>(Address); }
	/* Assigns rather than constructs, so Address must already hold a live value. */
	static void SetPropertyValue(void* Address, const TCppType& Value) { *static_cast<TCppType*>(Address) = Value; }

	/* The template keyword is needed because the base depends on a template parameter; without it
	   the < would be parsed as a comparison. The value is returned as a copy. */
	TCppType GetPropertyValue_InContainer(const void* Container, int32 ArrayIndex = 0) const { return *this->template ContainerPtrToValuePtr<TCppType>(Container, ArrayIndex); }
	void SetPropertyValue_InContainer(void* Container, const TCppType& Value, int32 ArrayIndex = 0) const { *this->template ContainerPtrToValuePtr<TCppType>(Container, ArrayIndex) = Value; }

	int32 GetMinAlignment() const override { return alignof(TCppType); }
	/* Counts one element only; ArrayDim multiplies it in GetSize. */
	void LinkInternal() override { this->ElementSize = sizeof(TCppType); }
	bool Identical(const void* A, const void* B, uint32 = 0) const override
	{
		/* A null B means comparison with the type's default value. This local must outlive the
		   comparison, because ValueB may refer to it. */
		const TCppType Default = TCppType();
		const TCppType& ValueA = *static_cast<const TCppType*>(A);
		const TCppType& ValueB = B ? *static_cast<const TCppType*>(B) : Default;
		/* The branch not taken is discarded at compile time, so the type needs no operator== when
		   it is FText. UTextProperty overrides this function, but its base is still instantiated
		   and has to compile. */
		if constexpr (std::is_same<TCppType, FText>::value)
		{
			return ValueA.IdenticalTo(ValueB);
		}
		else
		{
			return ValueA == ValueB;
		}
	}

protected:
	void InitializeValueInternal(void* Dest) const override
	{
		/* Constructs each element of a fixed-size array. The loop steps by sizeof(TCppType), which
		   agrees with ElementSize as LinkInternal sets it. */
		for (int32 Index = 0; Index < this->ArrayDim; ++Index)
		{
			/* Placement new, because the memory holds no object yet and assignment would read an
			   unconstructed one. */
			new (static_cast<TCppType*>(Dest) + Index) TCppType();
		}
	}
	void DestroyValueInternal(void* Dest) const override
	{
		/* Ends the lifetime of each element and leaves the memory allocated; the values must be
		   constructed again before the next use. */
		for (int32 Index = 0; Index < this->ArrayDim; ++Index)
		{
			(static_cast<TCppType*>(Dest) + Index)->~TCppType();
		}
	}
	void CopyValuesInternal(void* Dest, const void* Src, int32 Count) const override
	{
		for (int32 Index = 0; Index < Count; ++Index)
		{
			/* Uses the type's own assignment, so strings and texts handle the value they replace.
			   A byte copy would bypass that. */
			static_cast<TCppType*>(Dest)[Index] = static_cast<const TCppType*>(Src)[Index];
		}
	}
};

/* Registers UProperty as the super class even where the C++ base is a TProperty instance, because
   the template has no class object of its own. TSuper is used only to call the base constructor,
   which TProperty takes over from UProperty with its using-declaration. The macro ends in the
   public section, where the classes below go on to declare GetCPPType. */
#define DECLARE_PROPERTY_CLASS(TClass, TSuper) \
	DECLARE_CLASS(TClass, UProperty, CLASS_Native | CLASS_Intrinsic, CASTCLASS_None, TEXT("/Script/CoreUObject"), COREUOBJECT_API) \
	DECLARE_WITHIN(UObject) \
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(TClass) \
\
public: \
	TClass() {} \
	TClass(const FObjectInitializer& ObjectInitializer) \
		: TSuper(ObjectInitializer) \
	{ \
	}

/** A native one-byte bool (never a bit field). */
class COREUOBJECT_API UBoolProperty : public TProperty<bool>
{
	/* The value takes a whole bool, so its address alone identifies it and no bit mask is needed. */
	DECLARE_PROPERTY_CLASS(UBoolProperty, TProperty<bool>)
	FString GetCPPType(FString* = nullptr, uint32 = 0) const override { return TEXT("bool"); }
	void ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, uint32 PortFlags, UObject* ExportRootScope = nullptr) const override;

protected:
	const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* Data, uint32 PortFlags, UObject* OwnerObject, FOutputDevice* ErrorText) const override;
};

/* An unsigned byte, so its values run from 0 to 255 and its default is 0. */
class COREUOBJECT_API UByteProperty : public TProperty<uint8>
{
	DECLARE_PROPERTY_CLASS(UByteProperty, TProperty<uint8>)
	FString GetCPPType(FString* = nullptr, uint32 = 0) const override { return TEXT("uint8"); }
	void ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, uint32 PortFlags, UObject* ExportRootScope = nullptr) const override;

protected:
	const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* Data, uint32 PortFlags, UObject* OwnerObject, FOutputDevice* ErrorText) const override;
};

/* A 32-bit signed value. A member declared as int32[3] has ElementSize 4 and ArrayDim 3, so
   GetSize returns 12. */
class COREUOBJECT_API UIntProperty : public TProperty<int32>
{
	DECLARE_PROPERTY_CLASS(UIntProperty, TProperty<int32>)
	FString GetCPPType(FString* = nullptr, uint32 = 0) const override { return TEXT("int32"); }
	void ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, uint32 PortFlags, UObject* ExportRootScope = nullptr) const override;

protected:
	const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* Data, uint32 PortFlags, UObject* OwnerObject, FOutputDevice* ErrorText) const override;
};

/* Equality is the inherited operator==: 0.0 and -0.0 count as identical, while a NaN differs from
   everything, itself included. */
class COREUOBJECT_API UFloatProperty : public TProperty<float>
{
	DECLARE_PROPERTY_CLASS(UFloatProperty, TProperty<float>)
	FString GetCPPType(FString* = nullptr, uint32 = 0) const override { return TEXT("float"); }
	void ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, uint32 PortFlags, UObject* ExportRootScope = nullptr) const override;

protected:
	const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* Data, uint32 PortFlags, UObject* OwnerObject, FOutputDevice* ErrorText) const override;
};

/* Comparison, construction and copying come from FName's own operators through TProperty. */
class COREUOBJECT_API UNameProperty : public TProperty<FName>
{
	DECLARE_PROPERTY_CLASS(UNameProperty, TProperty<FName>)
	FString GetCPPType(FString* = nullptr, uint32 = 0) const override { return TEXT("FName"); }
	void ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, uint32 PortFlags, UObject* ExportRootScope = nullptr) const override;

protected:
	const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* Data, uint32 PortFlags, UObject* OwnerObject, FOutputDevice* ErrorText) const override;
};

/** Strings compare letter case included here: a changed spelling is a changed value. */
class COREUOBJECT_API UStrProperty : public TProperty<FString>
{
	DECLARE_PROPERTY_CLASS(UStrProperty, TProperty<FString>)
	FString GetCPPType(FString* = nullptr, uint32 = 0) const override { return TEXT("FString"); }
	/* Replaces the inherited comparison, which would use FString's operator==. */
	bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const override;
	void ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, uint32 PortFlags, UObject* ExportRootScope = nullptr) const override;

protected:
	const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* Data, uint32 PortFlags, UObject* OwnerObject, FOutputDevice* ErrorText) const override;
};

class COREUOBJECT_API UTextProperty : public TProperty<FText>
{
	DECLARE_PROPERTY_CLASS(UTextProperty, TProperty<FText>)
	FString GetCPPType(FString* = nullptr, uint32 = 0) const override { return TEXT("FText"); }
	/** Same text data, or the same kind of text with the same source, namespace and key. */
	bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const override;
	void ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, uint32 PortFlags, UObject* ExportRootScope = nullptr) const override;

protected:
	const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* Data, uint32 PortFlags, UObject* OwnerObject, FOutputDevice* ErrorText) const override;
};

/** A strong reference to an object of PropertyClass or a class derived from it. */
class COREUOBJECT_API UObjectProperty : public TProperty<UObject*>
{
	DECLARE_PROPERTY_CLASS(UObjectProperty, TProperty<UObject*>)
	FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override;
	bool ContainsObjectReference() const override { return true; }
	/* Receives the address of the pointer rather than the object, so that the collector can write
	   null into the slot. */
	void CollectReferences(void* Value, FReferenceCollector& Collector) const override;
	void ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, uint32 PortFlags, UObject* ExportRootScope = nullptr) const override;
	/* The stored C++ type is UObject* for every such property, so this field is what narrows the
	   kind of object it refers to. */
	UClass* PropertyClass = nullptr;

protected:
	const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* Data, uint32 PortFlags, UObject* OwnerObject, FOutputDevice* ErrorText) const override;
};

/** A value of a script struct, handled through the struct's operations. */
class COREUOBJECT_API UStructProperty : public UProperty
{
	/* Built directly on UProperty because the value's C++ type is not known at compile time; size
	   and alignment are asked of Struct. */
	DECLARE_PROPERTY_CLASS(UStructProperty, UProperty)
	FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override;
	/* Struct must be set before this or LinkInternal is called, since both dereference it. */
	int32 GetMinAlignment() const override { return Struct->GetMinAlignment(); }
	void LinkInternal() override { ElementSize = Struct->GetStructureSize(); }
	bool ContainsObjectReference() const override;
	bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const override;
	void CollectReferences(void* Value, FReferenceCollector& Collector) const override;
	void ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, uint32 PortFlags, UObject* ExportRootScope = nullptr) const override;

	UScriptStruct* Struct = nullptr;

protected:
	const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* Data, uint32 PortFlags, UObject* OwnerObject, FOutputDevice* ErrorText) const override;
	/* This function and the two after it replace the byte-wise defaults, since a struct may have
	   members that need real construction, destruction or assignment. */
	void InitializeValueInternal(void* Dest) const override;
	void DestroyValueInternal(void* Dest) const override;
	void CopyValuesInternal(void* Dest, const void* Src, int32 Count) const override;
};

/** The engine's dynamic array; every element is described by Inner. */
class COREUOBJECT_API UArrayProperty : public UProperty
{
	DECLARE_PROPERTY_CLASS(UArrayProperty, UProperty)
	typedef TArray<uint8> FScriptArray;

	FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override;
	/* TArray<uint8> lends its alignment and size to arrays of any element type, which relies on
	   the array header being the same whatever it holds. */
	int32 GetMinAlignment() const override { return alignof(FScriptArray); }
	void LinkInternal() override { ElementSize = sizeof(FScriptArray); }
	/* The answer depends entirely on the element, and so Inner must be set first. An array of
	   arrays of objects passes the question down two levels. */
	bool ContainsObjectReference() const override { return Inner->ContainsObjectReference(); }
	bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const override;
	void CollectReferences(void* Value, FReferenceCollector& Collector) const override;
	void ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, uint32 PortFlags, UObject* ExportRootScope = nullptr) const override;

	/* Describes one element in the array's buffer, not a field of the containing struct. */
	UProperty* Inner = nullptr;

protected:
	const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* Data, uint32 PortFlags, UObject* OwnerObject, FOutputDevice* ErrorText) const override;
	/* Zeroed headers have null data and zero counts, so each is an empty array that owns no
	   buffer. */
	void InitializeValueInternal(void* Dest) const override { FMemory::Memzero(Dest, GetSize()); }
	void DestroyValueInternal(void* Dest) const override;
	/* The default byte copy would duplicate the data pointer and leave two arrays sharing one
	   buffer. */
	void CopyValuesInternal(void* Dest, const void* Src, int32 Count) const override;
};

/**
 * Untyped access to the elements of an array property's value; the elements are laid out as the
 * inner property describes them.
 */
class COREUOBJECT_API FScriptArrayHelper
{
public:
	/* The array is accepted as const but held through a non-const pointer, so one helper type
	   serves both readers and writers; callers that only read must keep from changing it. */
	FScriptArrayHelper(const UArrayProperty* InProperty, const void* InArray);

	int32 Num() const;
	/* The address is good only until the array is next resized, because the buffer may move. */
	uint8* GetRawPtr(int32 Index = 0) const;
	/** Resizes, constructing new elements and destroying removed ones. */
	void Resize(int32 NewNum);
	void EmptyValues();
	int32 AddValue();

private:
	const UArrayProperty* Property;
	/* Mirrors the memory layout of the engine's TArray, so the order and types of these fields
	   must follow it. ArrayNum counts the elements in use and ArrayMax those there is room for. */
	struct FRawArray
	{
		uint8* Data;
		int32 ArrayNum;
		int32 ArrayMax;
	};
	FRawArray* Array;
};

namespace EFieldIteratorFlags
{
	enum SuperClassFlags
	{
		ExcludeSuper = 0,
		IncludeSuper
	};
}

/** Walks the fields of type T of a struct, its own in declaration order, then its bases'. */
template <class T>
class TFieldIterator
{
public:
	/* A null struct is allowed and gives an iterator that is already at its end. */
	explicit TFieldIterator(const UStruct* InStruct, EFieldIteratorFlags::SuperClassFlags InSuperClassFlags = EFieldIteratorFlags::IncludeSuper)
		: Struct(InStruct)
		, Field(InStruct ? InStruct->Children : nullptr)
		, bIncludeSuper(InSuperClassFlags == EFieldIteratorFlags::IncludeSuper)
	{
		/* The first child may be of another type, so it is filtered here, before anyone
		   dereferences the iterator. */
		SkipToMatching();
	}

	explicit operator bool() const { return Field != nullptr; }
	bool operator!() const { return Field == nullptr; }
	/* The cast holds because SkipToMatching stops only on a field that passed IsA, or on null at
	   the end. */
	T* operator*() const { return static_cast<T*>(Field); }
	T* operator->() const { return static_cast<T*>(Field); }
	TFieldIterator& operator++()
	{
		/* Reads the current field, so advancing is valid only while the iterator tests true. */
		Field = Field->Next;
		SkipToMatching();
		return *this;
	}

private:
	/* Moves Field to the first match at or after its present position, climbing to the base struct
	   when a list runs out. For UProperty, with a function and an int in the derived class and a
	   string in its base, the walk gives the int, then the string, then ends. */
	void SkipToMatching()
	{
		for (;;)
		{
			while (Field && !Field->IsA(T::StaticClass()))
			{
				Field = Field->Next;
			}
			/* Stops on a match, or with Field null when bases are excluded, there is no struct or
			   no base, or InheritsProperties says that this struct does not take over its base's
			   fields. */
			if (Field || !bIncludeSuper || !Struct || !Struct->GetSuperStruct() || !Struct->InheritsProperties())
			{
				return;
			}
			Struct = Struct->GetSuperStruct();
			/* The base's list may be empty or hold no match, so the outer loop filters it again
			   and may climb further. */
			Field = Struct->Children;
		}
	}

	/* The struct whose fields are being walked now; it moves to the base as the walk climbs and so
	   may differ from the one passed in. */
	const UStruct* Struct;
	UField* Field;
	bool bIncludeSuper;
};
