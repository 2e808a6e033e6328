/*
 * Checks the rules that concern a module as a whole: names that clash between headers or types,
 * and the order in which headers are kept. ValidateSources builds a module from texts in memory
 * and returns what ValidateModule reports, while the order test has ParseModule read fixture
 * files.
 */
#include "Module.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace HeaderTool::Test
{
	namespace
	{
		using FSources = std::vector<std::pair<std::string, std::string>>; // path, text

		// Every header goes through ParseClean first, and validation gets its own FDiagnostics, so
		// the returned strings come from ValidateModule alone.
		std::vector<std::string> ValidateSources(const FSources& Sources)
		{
			FModuleRecord Module;
			Module.Name = "Demo";
			Module.Package = "/Script/Demo";
			for (const auto& [Path, Text] : Sources)
			{
				Module.Headers.push_back(ParseClean(Text, Path));
			}
			FDiagnostics Diagnostics;
			ValidateModule(Module, Diagnostics);
			return ToStrings(Diagnostics);
		}

		std::string ClassHeader(const std::string& Stem, const std::string& Declaration)
		{
			return "#include \"" + Stem + ".generated.h\"\n" + Declaration + "\n";
		}
	} // namespace

	TEST(Module, RejectsNamesThatCollideAcrossHeaders)
	{
		struct FCase
		{
			FSources Sources;
			std::vector<std::string> Expected;
		};
		// Headers clash by file name even in different folders, and types clash once the prefix is
		// dropped: UDialogue, FDialogue and ADialogue all become Dialogue. The later one gets the
		// error, which points back to the earlier. The last case shows that a shared beginning, as
		// in Dialogue and DialogueNode, is no clash.
		const FCase Cases[] = {
		    {{{"A/Thing.h", "#pragma once\n"}, {"B/Thing.h", "#pragma once\n"}},
		     {"B/Thing.h: error: another header of module 'Demo' has the same name: A/Thing.h"}},
		    {{{"A.h", ClassHeader("A", "UCLASS() class UDialogue : public UObject { GENERATED_BODY() };")},
		      {"B.h", ClassHeader("B", "USTRUCT() struct FDialogue { GENERATED_BODY() };")}},
		     {"B.h:2: error: 'FDialogue' is registered as 'Dialogue', like 'UDialogue' at A.h:2"}},
		    {{{"A.h", ClassHeader("A", "UCLASS() class UDialogue : public UObject { GENERATED_BODY() };\n"
		                               "UCLASS() class ADialogue : public UObject { GENERATED_BODY() };")}},
		     {"A.h:3: error: 'ADialogue' is registered as 'Dialogue', like 'UDialogue' at A.h:2"}},
		    {{{"A.h", ClassHeader("A", "UCLASS() class UDialogue : public UObject { GENERATED_BODY() };")},
		      {"B.h", ClassHeader("B", "UCLASS() class UDialogueNode : public UObject { GENERATED_BODY() };")}},
		     {}},
		};
		for (const FCase& Case : Cases)
		{
			// A case has no name, so the text of its last header identifies it in a failure.
			SCOPED_TRACE(Case.Sources.back().second);
			EXPECT_EQ(ValidateSources(Case.Sources), Case.Expected);
		}
	}

	// The paths are passed in an order that is not alphabetical, so sorting them would be noticed.
	TEST(Module, ReadsHeadersInRegistrationOrder)
	{
		FDiagnostics Diagnostics;
		const FModuleRecord Module = ParseModule("DialoguePlugin", "/Script/DialoguePlugin",
		                                         {FixturePath("UserWidget.h"), FixturePath("DialogueNode.h"), FixturePath("Dialogue.h")}, Diagnostics);
		EXPECT_FALSE(Diagnostics.HasErrors());
		ASSERT_EQ(Module.Headers.size(), 3u);
		EXPECT_EQ(Module.Headers[0].Stem, "UserWidget");
		EXPECT_EQ(Module.Headers[1].Stem, "DialogueNode");
		EXPECT_EQ(Module.Headers[2].Stem, "Dialogue");
		EXPECT_EQ(Module.Name, "DialoguePlugin");
		EXPECT_EQ(Module.Package, "/Script/DialoguePlugin");

		const FTypeRecord* Node = Module.FindType("FDialogueNode");
		ASSERT_NE(Node, nullptr);
		EXPECT_EQ(Node->File, FixturePath("DialogueNode.h"));
		// Lookup goes by the full C++ name: the node is a struct with an F, and the same name with
		// a U finds nothing.
		EXPECT_EQ(Module.FindType("UDialogueNode"), nullptr);
	}
} // namespace HeaderTool::Test
