/*
 * Compares Content with the file on disk and, only when they differ, writes a temporary file
 * beside the target and renames it into place.
 */
#include "OutputWriter.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

namespace HeaderTool
{
	namespace
	{
		bool HasContent(const std::filesystem::path& Path, const std::string& Content)
		{
			std::error_code Error;
			// Equal sizes also keep std::equal, which takes its length from Content, from reading
			// past the end of the file.
			if (std::filesystem::file_size(Path, Error) != Content.size() || Error)
			{
				return false;
			}
			std::ifstream File(Path, std::ios::binary);
			return File && std::equal(Content.begin(), Content.end(), std::istreambuf_iterator<char>(File));
		}
	} // namespace

	EWriteResult WriteFileIfChanged(const std::filesystem::path& Path, const std::string& Content, std::string& OutError)
	{
		if (HasContent(Path, Content))
		{
			return EWriteResult::Unchanged;
		}

		std::filesystem::path Temporary = Path;
		Temporary += ".tmp";
		{
			// The inner scope closes the stream before the rename, which Windows may refuse for an
			// open file.
			std::ofstream File(Temporary, std::ios::binary | std::ios::trunc);
			if (!File.write(Content.data(), static_cast<std::streamsize>(Content.size())) || !File.flush())
			{
				OutError = "cannot write " + Temporary.string();
				return EWriteResult::Failed;
			}
		}
		std::error_code Error;
		std::filesystem::rename(Temporary, Path, Error);
		if (Error)
		{
			// The message is built first because remove overwrites Error.
			OutError = "cannot replace " + Path.string() + ": " + Error.message();
			std::filesystem::remove(Temporary, Error);
			return EWriteResult::Failed;
		}
		return EWriteResult::Written;
	}
} // namespace HeaderTool
