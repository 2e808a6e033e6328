#include "Driver.h"

#include "CommandLine.h"
#include "Module.h"
#include "OutputWriter.h"

#include <filesystem>
#include <system_error>

namespace HeaderTool
{
	namespace
	{
		int Finish(const FDiagnostics& Diagnostics, std::ostream& Errors)
		{
			Diagnostics.Print(Errors);
			return Diagnostics.HasErrors() ? 1 : 0;
		}
	} // namespace

	int RunHeaderTool(const std::vector<std::string>& Args, const IEmitter& Emitter, std::ostream& Errors)
	{
		FDiagnostics Diagnostics;
		const std::optional<FCommandLine> CommandLine = ParseCommandLine(Args, Diagnostics);
		if (!CommandLine)
		{
			Diagnostics.Print(Errors);
			Errors << GetUsage();
			return 1;
		}

		const FModuleRecord Module = ParseModule(CommandLine->ModuleName, CommandLine->Package, CommandLine->Headers, Diagnostics);
		if (Diagnostics.HasErrors())
		{
			return Finish(Diagnostics, Errors);
		}
		const std::vector<FGeneratedFile> Files = Emitter.Emit(Module, Diagnostics);
		if (Diagnostics.HasErrors())
		{
			return Finish(Diagnostics, Errors);
		}

		const std::filesystem::path OutputDir = CommandLine->OutputDir;
		std::error_code DirectoryError;
		std::filesystem::create_directories(OutputDir, DirectoryError);
		if (DirectoryError)
		{
			Diagnostics.Error(CommandLine->OutputDir, 0, "cannot create output folder: " + DirectoryError.message());
			return Finish(Diagnostics, Errors);
		}
		for (const FGeneratedFile& File : Files)
		{
			std::string WriteError;
			if (WriteFileIfChanged(OutputDir / File.Name, File.Content, WriteError) == EWriteResult::Failed)
			{
				Diagnostics.Error(ToolName, 0, WriteError);
			}
		}
		return Finish(Diagnostics, Errors);
	}
} // namespace HeaderTool
