#pragma once

#include <string>
#include <string_view>

namespace HeaderTool
{
	// Prints generated C++ a line at a time, indented with tabs as the engine's code is.
	class FCodeWriter
	{
	public:
		FCodeWriter& Line(std::string_view Text = {});
		// "{" on its own line, then one level deeper.
		FCodeWriter& Open();
		// One level back, then "}" followed by Suffix (";" after a struct); a blank line after a top-level block.
		FCodeWriter& Close(std::string_view Suffix = {});
		FCodeWriter& Append(std::string_view Text);

		const std::string& GetText() const { return Text; }

	private:
		std::string Text;
		int Depth = 0;
	};
} // namespace HeaderTool
