#include "Emitter/Checksum.h"

#include <array>
#include <cstdio>

namespace HeaderTool
{
	namespace
	{
		std::array<std::uint32_t, 256> MakeTable()
		{
			std::array<std::uint32_t, 256> Table{};
			for (std::uint32_t Index = 0; Index < Table.size(); ++Index)
			{
				std::uint32_t Value = Index;
				for (int Bit = 0; Bit < 8; ++Bit)
				{
					Value = (Value & 1u) ? (Value >> 1) ^ 0xEDB88320u : Value >> 1;
				}
				Table[Index] = Value;
			}
			return Table;
		}
	} // namespace

	std::uint32_t Crc32(std::string_view Data)
	{
		static const std::array<std::uint32_t, 256> Table = MakeTable();
		std::uint32_t Crc = 0xFFFFFFFFu;
		for (char Character : Data)
		{
			Crc = Table[(Crc ^ static_cast<unsigned char>(Character)) & 0xFFu] ^ (Crc >> 8);
		}
		return Crc ^ 0xFFFFFFFFu;
	}

	std::string FormatHex32(std::uint32_t Value)
	{
		char Buffer[16];
		std::snprintf(Buffer, sizeof(Buffer), "0x%08X", static_cast<unsigned>(Value));
		return Buffer;
	}
} // namespace HeaderTool
