#pragma once

#include <cstddef>
#include <cstdint>

// Fixed-size integer types, as every module of the engine spells them.
typedef std::uint8_t uint8;
typedef std::uint16_t uint16;
typedef std::uint32_t uint32;
typedef std::uint64_t uint64;
typedef std::int8_t int8;
typedef std::int16_t int16;
typedef std::int32_t int32;
typedef std::int64_t int64;
typedef std::size_t SIZE_T;
typedef std::ptrdiff_t PTRINT;
typedef std::uintptr_t UPTRINT;

// Text is handled as 16-bit code units throughout; 8-bit strings are ANSICHAR.
typedef char ANSICHAR;
typedef char16_t TCHAR;
typedef char16_t WIDECHAR;

#define TEXT_PASTE(x) u##x
#define TEXT(x) TEXT_PASTE(x)

#define FORCEINLINE inline __attribute__((always_inline))
#define FORCENOINLINE __attribute__((noinline))

#ifndef DEFAULT_ALIGNMENT
#define DEFAULT_ALIGNMENT 0
#endif

#define UE_ARRAY_COUNT(Array) (sizeof(Array) / sizeof((Array)[0]))

enum
{
	INDEX_NONE = -1
};
