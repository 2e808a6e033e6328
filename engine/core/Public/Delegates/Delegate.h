/*
 * Stores one callable inside the delegate object and calls it later through a common virtual
 * interface. The Create functions build a binding in the storage with a fresh handle, and Execute,
 * copying and Unbind then reach it through FInstance without knowing its concrete type. The flag
 * bBound tells whether the storage holds a live object, so it is tested before the storage is read
 * as one. Callers bind first, then execute; the macros at the end name common signatures.
 */
#pragma once

#include "CoreTypes.h"
#include "Delegates/IDelegateInstance.h"
#include "Misc/AssertionMacros.h"
#include "Templates/UnrealTemplate.h"

#include <new>

template <typename FuncType>
class TDelegate;

/**
 * A single-cast delegate. The binding lives inside the delegate (no heap) and holds no pointer into the
 * delegate itself, so arrays may relocate delegates bitwise. A copy copies the binding and keeps its handle.
 */
template <typename RetValType, typename... ParamTypes>
class TDelegate<RetValType(ParamTypes...)>
{
	struct FInstance
	{
		explicit FInstance(FDelegateHandle InHandle)
			: Handle(InHandle)
		{
		}
		virtual ~FInstance() = default;
		virtual RetValType Execute(ParamTypes... Params) const = 0;
		// Copy-constructs the concrete binding in Storage, handle included, which lets CopyFrom
		// duplicate a binding whose type it cannot name.
		virtual FInstance* CloneInto(void* Storage) const = 0;
		FDelegateHandle Handle;
	};

	// A plain pointer to an object and its member function: nothing owned, nothing counted.
	template <typename UserClass, typename MethodType>
	struct TRawMethodInstance final : FInstance
	{
		TRawMethodInstance(FDelegateHandle InHandle, UserClass* InObject, MethodType InMethod)
			: FInstance(InHandle)
			, Object(InObject)
			, Method(InMethod)
		{
		}
		// Object is dereferenced without a test, so it must outlive every copy of the delegate
		// that may still be executed.
		RetValType Execute(ParamTypes... Params) const override { return (Object->*Method)(Forward<ParamTypes>(Params)...); }
		FInstance* CloneInto(void* Storage) const override { return new (Storage) TRawMethodInstance(*this); }
		UserClass* Object;
		MethodType Method;
	};

	template <typename FunctorType>
	struct TFunctorInstance final : FInstance
	{
		TFunctorInstance(FDelegateHandle InHandle, const FunctorType& InFunctor)
			: FInstance(InHandle)
			, Functor(InFunctor)
		{
		}
		RetValType Execute(ParamTypes... Params) const override { return Functor(Forward<ParamTypes>(Params)...); }
		FInstance* CloneInto(void* Storage) const override { return new (Storage) TFunctorInstance(*this); }
		// Mutable because Execute is const, while a functor may change its own captures. Each copy
		// of the delegate has its own functor, so such changes are not shared.
		mutable FunctorType Functor;
	};

	// With 8-byte pointers, the virtual table pointer and the handle take 16 of these bytes, which
	// leaves 32 for a functor's captures.
	static constexpr SIZE_T StorageSize = 48;

public:
	TDelegate() = default;

	TDelegate(const TDelegate& Other)
	{
		CopyFrom(Other);
	}

	TDelegate& operator=(const TDelegate& Other)
	{
		// Without this test, self-assignment would destroy the binding before copying it.
		if (this != &Other)
		{
			Unbind();
			CopyFrom(Other);
		}
		return *this;
	}

	~TDelegate()
	{
		Unbind();
	}

	template <typename UserClass>
	static TDelegate CreateRaw(UserClass* Object, RetValType (UserClass::*Method)(ParamTypes...))
	{
		TDelegate Result;
		Result.template Emplace<TRawMethodInstance<UserClass, RetValType (UserClass::*)(ParamTypes...)>>(Object, Method);
		return Result;
	}

	template <typename UserClass>
	static TDelegate CreateRaw(const UserClass* Object, RetValType (UserClass::*Method)(ParamTypes...) const)
	{
		TDelegate Result;
		Result.template Emplace<TRawMethodInstance<const UserClass, RetValType (UserClass::*)(ParamTypes...) const>>(Object, Method);
		return Result;
	}

	static TDelegate CreateStatic(RetValType (*Function)(ParamTypes...))
	{
		// The function pointer is itself a callable value, so it is stored as a functor.
		return CreateLambda(Function);
	}

	template <typename FunctorType>
	static TDelegate CreateLambda(FunctorType Functor)
	{
		TDelegate Result;
		Result.template Emplace<TFunctorInstance<FunctorType>>(Functor);
		return Result;
	}

	template <typename UserClass>
	void BindRaw(UserClass* Object, RetValType (UserClass::*Method)(ParamTypes...))
	{
		*this = CreateRaw(Object, Method);
	}

	bool IsBound() const { return bBound; }

	RetValType Execute(ParamTypes... Params) const
	{
		// Executing an unbound delegate stops the process, so callers that may hold one test
		// IsBound first.
		checkf(bBound, TEXT("Executing a delegate that is not bound"));
		return GetInstance()->Execute(Forward<ParamTypes>(Params)...);
	}

	// An unbound delegate gives the invalid handle, whose ID is 0.
	FDelegateHandle GetHandle() const { return bBound ? GetInstance()->Handle : FDelegateHandle(); }

	void Unbind()
	{
		if (bBound)
		{
			GetInstance()->~FInstance();
			bBound = false;
		}
	}

private:
	template <typename InstanceType, typename... ArgTypes>
	void Emplace(ArgTypes&&... Args)
	{
		// A functor that captures too much fails to compile here instead of overrunning the
		// storage.
		static_assert(sizeof(InstanceType) <= StorageSize, "The binding does not fit in a delegate");
		new (Storage) InstanceType(FDelegateHandle(FDelegateHandle::GenerateNewHandle), Forward<ArgTypes>(Args)...);
		bBound = true;
	}

	// Expects this delegate to be unbound, since it overwrites the storage without destroying
	// anything. An unbound Other leaves it unbound.
	void CopyFrom(const TDelegate& Other)
	{
		if (Other.bBound)
		{
			Other.GetInstance()->CloneInto(Storage);
			bBound = true;
		}
	}

	// The storage is declared as bytes, so launder is needed to reach the object that placement
	// new created there.
	FInstance* GetInstance() const { return std::launder(reinterpret_cast<FInstance*>(const_cast<unsigned char*>(Storage))); }

	alignas(16) unsigned char Storage[StorageSize];
	bool bBound = false;
};

#define DECLARE_DELEGATE(DelegateName) typedef TDelegate<void()> DelegateName;
#define DECLARE_DELEGATE_OneParam(DelegateName, Param1Type) typedef TDelegate<void(Param1Type)> DelegateName;
#define DECLARE_DELEGATE_RetVal(RetValType, DelegateName) typedef TDelegate<RetValType()> DelegateName;
#define DECLARE_DELEGATE_RetVal_OneParam(RetValType, DelegateName, Param1Type) typedef TDelegate<RetValType(Param1Type)> DelegateName;
