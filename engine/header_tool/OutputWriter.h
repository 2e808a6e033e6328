#pragma once

#include <filesystem>
#include <string>

namespace HeaderTool
{
	enum class EWriteResult
	{
		Unchanged,
		Written,
		Failed
	};

	// Leaves a file that already holds Content alone, so its time stamp doesn't rebuild what includes
	// it. Otherwise writes through a temporary file, so a failed run never leaves half a file behind.
	EWriteResult WriteFileIfChanged(const std::filesystem::path& Path, const std::string& Content, std::string& OutError);
} // namespace HeaderTool
