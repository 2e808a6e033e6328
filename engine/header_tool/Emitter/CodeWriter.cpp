/*
 * Builds generated text in one string, where Depth, moved by Open and Close, sets how many tabs a
 * non-empty line gets.
 */
#include "Emitter/CodeWriter.h"

#include <cassert>

namespace HeaderTool
{
	FCodeWriter& FCodeWriter::Line(std::string_view Line)
	{
		if (!Line.empty())
		{
			Text.append(static_cast<std::size_t>(Depth), '\t');
			Text += Line;
		}
		Text += '\n';
		return *this;
	}

	FCodeWriter& FCodeWriter::Open()
	{
		Line("{");
		++Depth;
		return *this;
	}

	FCodeWriter& FCodeWriter::Close(std::string_view Suffix)
	{
		assert(Depth > 0);
		// Lowered before printing, so the brace lines up with its opening one.
		--Depth;
		Line("}" + std::string(Suffix));
		// Top-level definitions stand apart from each other.
		return Depth == 0 ? Line() : *this;
	}

	FCodeWriter& FCodeWriter::Append(std::string_view More)
	{
		Text += More;
		return *this;
	}
} // namespace HeaderTool
