#pragma once

#include "UObject/UnrealType.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

/**
 * Classes that the game's content defines. The editor's graph compiler is not part of this engine: content
 * classes are built at run time from a path, a parent class, properties with defaults, and functions whose
 * bodies are C++ callables that the script side of ProcessEvent runs.
 */

/** The type of a content property, parameter or local. */
struct COREUOBJECT_API FContentType
{
	enum EKind
	{
		Bool,
		Byte,
		Int,
		Float,
		Name,
		String,
		Text,
		Object,
		Struct,
		Array,
	};

	static FContentType MakeBool() { return FContentType(Bool); }
	static FContentType MakeByte() { return FContentType(Byte); }
	static FContentType MakeInt() { return FContentType(Int); }
	static FContentType MakeFloat() { return FContentType(Float); }
	static FContentType MakeName() { return FContentType(Name); }
	static FContentType MakeString() { return FContentType(String); }
	static FContentType MakeText() { return FContentType(Text); }
	static FContentType MakeObject(UClass* InClass);
	static FContentType MakeStruct(UScriptStruct* InStruct);
	static FContentType MakeArray(const FContentType& InInner);

	EKind Kind;
	UClass* Class = nullptr;
	UScriptStruct* ScriptStruct = nullptr;
	std::shared_ptr<FContentType> Inner;

private:
	explicit FContentType(EKind InKind)
		: Kind(InKind)
	{
	}
};

/** One property of a content function: a parameter, the return value or a local. */
struct COREUOBJECT_API FContentParam
{
	static FContentParam Input(const TCHAR* InName, const FContentType& InType) { return FContentParam(InName, InType, CPF_Parm); }
	static FContentParam Output(const TCHAR* InName, const FContentType& InType) { return FContentParam(InName, InType, CPF_Parm | CPF_OutParm); }
	static FContentParam Reference(const TCHAR* InName, const FContentType& InType) { return FContentParam(InName, InType, CPF_Parm | CPF_OutParm | CPF_ReferenceParm); }
	static FContentParam ConstReference(const TCHAR* InName, const FContentType& InType) { return FContentParam(InName, InType, CPF_Parm | CPF_OutParm | CPF_ReferenceParm | CPF_ConstParm); }
	static FContentParam Return(const FContentType& InType) { return FContentParam(TEXT("ReturnValue"), InType, CPF_Parm | CPF_OutParm | CPF_ReturnParm); }
	static FContentParam Local(const TCHAR* InName, const FContentType& InType) { return FContentParam(InName, InType, CPF_None); }

	FString Name;
	FContentType Type;
	EPropertyFlags Flags;

private:
	FContentParam(const TCHAR* InName, const FContentType& InType, EPropertyFlags InFlags)
		: Name(InName)
		, Type(InType)
		, Flags(InFlags)
	{
	}
};

/** One run of a content function: the object, and the function's parameters and locals by name. */
class COREUOBJECT_API FContentCall
{
public:
	FContentCall(UObject* InSelf, UFunction* InFunction, uint8* InLocals)
		: Self(InSelf)
		, Function(InFunction)
		, Locals(InLocals)
	{
	}

	UObject* GetSelf() const { return Self; }
	UFunction* GetFunction() const { return Function; }
	uint8* GetLocals() const { return Locals; }

	/** A parameter, the return value ("ReturnValue") or a local; a wrong name is fatal. */
	template <typename T>
	T& Get(const TCHAR* PropertyName) const
	{
		return *FindValue(PropertyName)->template ContainerPtrToValuePtr<T>(Locals);
	}

	/** Runs the version of this function that it overrides, on the same object and parameters. */
	void CallParent() const;

	/**
	 * Calls a native function of Target as a graph does: its parameters, in order, are this call's variables
	 * named by Arguments, handed over through script code (a reference parameter gets the variable itself);
	 * the return value goes to the variable named ReturnVariable, or is dropped when none is named. Runs
	 * nothing on an object pending destruction.
	 */
	void CallNative(UObject* Target, const TCHAR* FunctionName, std::initializer_list<const TCHAR*> Arguments, const TCHAR* ReturnVariable = nullptr) const;

private:
	UProperty* FindValue(const TCHAR* PropertyName) const;

	UObject* Self;
	UFunction* Function;
	uint8* Locals;
};

typedef std::function<void(FContentCall&)> FContentBodyFunction;

/** The body of a content function, owned by its function object. */
class COREUOBJECT_API FContentFunctionBody
{
public:
	explicit FContentFunctionBody(FContentBodyFunction InBody)
		: Body(MoveTemp(InBody))
	{
	}
	void Run(FContentCall& Call) const { Body(Call); }

private:
	FContentBodyFunction Body;
};

/** Builds one content class. */
class COREUOBJECT_API FContentClassBuilder
{
public:
	/** ClassPath is "/Package/Path.ClassName"; the parent is native or content. */
	FContentClassBuilder(const TCHAR* ClassPath, UClass* InParentClass);

	/** A property of the class; its default is the type's empty value unless Default gives one. */
	FContentClassBuilder& Property(const TCHAR* Name, const FContentType& Type, EPropertyFlags Flags = CPF_Edit | CPF_BlueprintVisible);
	/** A default value in the property's text form, applied to the class default object. */
	FContentClassBuilder& Default(const TCHAR* PropertyName, const TCHAR* ValueText);
	/** A new function of the class; with an empty Body it has none, and calling it runs nothing. */
	FContentClassBuilder& Function(const TCHAR* Name, std::initializer_list<FContentParam> Properties, FContentBodyFunction Body, EFunctionFlags Flags = FUNC_Public | FUNC_BlueprintCallable);
	/** Overrides an event or function of a base class by name: the signature is the base's, locals may be added. */
	FContentClassBuilder& Override(const TCHAR* Name, FContentBodyFunction Body, std::initializer_list<FContentParam> Locals = {});

	/** Creates the class, links it and makes its default object. */
	UClass* Build();

private:
	struct FPendingFunction
	{
		FString Name;
		std::vector<FContentParam> Properties;
		FContentBodyFunction Body;
		EFunctionFlags Flags;
		bool bOverride;
	};

	FString PackageName;
	FString ClassName;
	UClass* ParentClass;
	std::vector<FContentParam> Properties;
	std::vector<std::pair<FString, FString>> Defaults;
	std::vector<FPendingFunction> Functions;
};
