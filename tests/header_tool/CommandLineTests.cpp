/*
 * Checks the header tool's command line parser on one complete invocation and on a table of faulty
 * ones. A good line must give a filled structure; a faulty one must give no value and the exact
 * list of messages, in order.
 */
#include "CommandLine.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace HeaderTool::Test
{
	TEST(CommandLine, ReadsTheBuildsInvocation)
	{
		FDiagnostics Diagnostics;
		// The arguments arrive already split, so "out dir" stays one value despite its space.
		const std::optional<FCommandLine> CommandLine = ParseCommandLine(
		    {"--module", "Zusk", "--package", "/Script/Zusk", "--output", "out dir", "B.h", "A.h"}, Diagnostics);
		ASSERT_TRUE(CommandLine.has_value());
		EXPECT_EQ(CommandLine->ModuleName, "Zusk");
		EXPECT_EQ(CommandLine->Package, "/Script/Zusk");
		EXPECT_EQ(CommandLine->OutputDir, "out dir");
		// Headers keep the order in which they were given; they are not sorted.
		EXPECT_EQ(CommandLine->Headers, (std::vector<std::string>{"B.h", "A.h"}));
	}

	TEST(CommandLine, RejectsIncompleteOrUnknownArguments)
	{
		struct FCase
		{
			std::vector<std::string> Args;
			std::vector<std::string> Expected;
		};
		// Parsing goes on after an error, so one run can report several. An --output at the end
		// gives two messages about itself, one for the lacking value and one for the option still
		// being unset. After the unknown --verbose, A.h still counts as a header, so no second
		// message follows.
		const FCase Cases[] = {
		    {{}, {"ZuskHeaderTool: error: missing --module", "ZuskHeaderTool: error: missing --package", "ZuskHeaderTool: error: missing --output", "ZuskHeaderTool: error: no headers given"}},
		    {{"--module", "M", "--package", "/Script/M", "--output", "o"}, {"ZuskHeaderTool: error: no headers given"}},
		    {{"--module", "M", "--package", "/Script/M", "--output"}, {"ZuskHeaderTool: error: --output needs a value", "ZuskHeaderTool: error: missing --output", "ZuskHeaderTool: error: no headers given"}},
		    {{"--module", "M", "--package", "/Script/M", "--output", "o", "--verbose", "A.h"},
		     {"ZuskHeaderTool: error: unknown option '--verbose'"}},
		    {{"--module", "M", "--module", "N", "--package", "/Script/M", "--output", "o", "A.h"},
		     {"ZuskHeaderTool: error: --module is given twice"}},
		    {{"--module", "M", "--package", "/Game/M", "--output", "o", "A.h"},
		     {"ZuskHeaderTool: error: --package must name a script package, like /Script/M"}},
		};
		for (const FCase& Case : Cases)
		{
			FDiagnostics Diagnostics;
			EXPECT_FALSE(ParseCommandLine(Case.Args, Diagnostics).has_value());
			EXPECT_EQ(ToStrings(Diagnostics), Case.Expected);
		}
	}
} // namespace HeaderTool::Test
