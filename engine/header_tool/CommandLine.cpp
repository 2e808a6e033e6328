#include "CommandLine.h"

namespace HeaderTool
{
	const char* const ToolName = "ZuskHeaderTool";

	std::string GetUsage()
	{
		return std::string("usage: ") + ToolName + " --module <Name> --package /Script/<Name> --output <dir> <header.h>...\n";
	}

	std::optional<FCommandLine> ParseCommandLine(const std::vector<std::string>& Args, FDiagnostics& Diagnostics)
	{
		FCommandLine CommandLine;
		struct FOption
		{
			const char* Flag;
			std::string* Value;
		};
		const FOption Options[] = {
		    {"--module", &CommandLine.ModuleName},
		    {"--package", &CommandLine.Package},
		    {"--output", &CommandLine.OutputDir},
		};

		const std::size_t ErrorsBefore = Diagnostics.GetEntries().size();
		for (std::size_t Index = 0; Index < Args.size(); ++Index)
		{
			const std::string& Arg = Args[Index];
			if (Arg.size() < 2 || Arg.compare(0, 2, "--") != 0)
			{
				CommandLine.Headers.push_back(Arg);
				continue;
			}

			const FOption* Option = nullptr;
			for (const FOption& Candidate : Options)
			{
				Option = Arg == Candidate.Flag ? &Candidate : Option;
			}
			if (!Option)
			{
				Diagnostics.Error(ToolName, 0, "unknown option '" + Arg + "'");
			}
			else if (Index + 1 >= Args.size() || Args[Index + 1].empty())
			{
				Diagnostics.Error(ToolName, 0, Arg + " needs a value");
			}
			else if (!Option->Value->empty())
			{
				Diagnostics.Error(ToolName, 0, Arg + " is given twice");
				++Index;
			}
			else
			{
				*Option->Value = Args[++Index];
			}
		}

		for (const FOption& Option : Options)
		{
			if (Option.Value->empty())
			{
				Diagnostics.Error(ToolName, 0, std::string("missing ") + Option.Flag);
			}
		}
		const std::string ScriptPrefix = "/Script/";
		if (!CommandLine.Package.empty() && CommandLine.Package.compare(0, ScriptPrefix.size(), ScriptPrefix) != 0)
		{
			Diagnostics.Error(ToolName, 0, "--package must name a script package, like /Script/" + CommandLine.ModuleName);
		}
		if (CommandLine.Headers.empty())
		{
			Diagnostics.Error(ToolName, 0, "no headers given");
		}
		if (Diagnostics.GetEntries().size() != ErrorsBefore)
		{
			return std::nullopt;
		}
		return CommandLine;
	}
} // namespace HeaderTool
