#include "Diagnostics.h"

namespace HeaderTool
{
	std::string FDiagnostic::ToString() const
	{
		std::string Text = File;
		if (Line > 0)
		{
			Text += ":" + std::to_string(Line);
		}
		return Text + ": error: " + Message;
	}

	void FDiagnostics::Error(std::string File, int Line, std::string Message)
	{
		Entries.push_back({std::move(File), Line, std::move(Message)});
	}

	void FDiagnostics::Print(std::ostream& Out) const
	{
		for (const FDiagnostic& Entry : Entries)
		{
			Out << Entry.ToString() << '\n';
		}
	}
} // namespace HeaderTool
