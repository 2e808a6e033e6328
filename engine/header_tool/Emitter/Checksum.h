#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace HeaderTool
{
	// CRC-32 (the zlib polynomial): stable across runs and machines, so an unchanged declaration keeps its
	// checksum and the generated files stay byte for byte the same.
	std::uint32_t Crc32(std::string_view Data);

	// "0x1A2B3C4D", as a generated file writes a checksum.
	std::string FormatHex32(std::uint32_t Value);
} // namespace HeaderTool
