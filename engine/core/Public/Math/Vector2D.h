#pragma once

#include "CoreTypes.h"

/** A 2-D vector of two 32-bit floats, X then Y. */
struct FVector2D
{
	float X = 0.0f;
	float Y = 0.0f;

	constexpr FVector2D() = default;
	constexpr FVector2D(float InX, float InY)
		: X(InX)
		, Y(InY)
	{
	}

	static constexpr FVector2D ZeroVector() { return FVector2D(); }

	bool operator==(const FVector2D& Other) const { return X == Other.X && Y == Other.Y; }
	bool operator!=(const FVector2D& Other) const { return !(*this == Other); }
};
