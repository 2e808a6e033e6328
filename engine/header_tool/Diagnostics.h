#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace HeaderTool
{
	struct FDiagnostic
	{
		std::string File;
		int Line = 0; // 0 when the message is about the whole file or the command line
		std::string Message;

		// "file:line: error: message", the form that editors and IDEs jump to.
		std::string ToString() const;
	};

	// Collects errors instead of stopping at the first, so one run reports everything it can.
	class FDiagnostics
	{
	public:
		void Error(std::string File, int Line, std::string Message);

		bool HasErrors() const { return !Entries.empty(); }
		const std::vector<FDiagnostic>& GetEntries() const { return Entries; }
		void Print(std::ostream& Out) const;

	private:
		std::vector<FDiagnostic> Entries;
	};
} // namespace HeaderTool
