#pragma once

#include "CoreTypes.h"

#include <type_traits>
#include <utility>

template <typename T>
FORCEINLINE constexpr std::remove_reference_t<T>&& MoveTemp(T&& Obj)
{
	return static_cast<std::remove_reference_t<T>&&>(Obj);
}

template <typename T>
FORCEINLINE constexpr T&& Forward(std::remove_reference_t<T>& Obj)
{
	return static_cast<T&&>(Obj);
}

template <typename T>
FORCEINLINE void Swap(T& A, T& B)
{
	T Temp = MoveTemp(A);
	A = MoveTemp(B);
	B = MoveTemp(Temp);
}

/** Engine name for "T can be copied with memcpy and destroyed by doing nothing". */
template <typename T>
struct TIsPODType
{
	static constexpr bool Value = std::is_trivially_copyable<T>::value && std::is_trivially_destructible<T>::value;
};

/** A key and its value. */
template <typename KeyType, typename ValueType>
struct TPair
{
	TPair() = default;
	TPair(const KeyType& InKey, const ValueType& InValue)
		: Key(InKey)
		, Value(InValue)
	{
	}

	KeyType Key;
	ValueType Value;
};
