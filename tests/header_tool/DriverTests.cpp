#include "Driver.h"
#include "StubEmitter.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace HeaderTool::Test
{
	namespace
	{
		namespace fs = std::filesystem;

		// Returns the files it is given and remembers what it was called with.
		class FRecordingEmitter : public IEmitter
		{
		public:
			std::vector<FGeneratedFile> Files;
			std::string Error;
			mutable std::vector<std::string> SeenStems;

			std::vector<FGeneratedFile> Emit(const FModuleRecord& Module, FDiagnostics& Diagnostics) const override
			{
				for (const FHeaderRecord& Header : Module.Headers)
				{
					SeenStems.push_back(Header.Stem);
				}
				if (!Error.empty())
				{
					Diagnostics.Error("emitter", 0, Error);
				}
				return Files;
			}
		};

		std::string ReadText(const fs::path& Path)
		{
			std::ifstream File(Path, std::ios::binary);
			std::ostringstream Text;
			Text << File.rdbuf();
			return Text.str();
		}

		const char* const ValidHeader =
		    "#pragma once\n"
		    "#include \"CoreMinimal.h\"\n"
		    "#include \"%.generated.h\"\n"
		    "UCLASS() class U% : public UObject { GENERATED_BODY() };\n";

		class DriverTest : public ::testing::Test
		{
		protected:
			void SetUp() override
			{
				const std::string TestName = ::testing::UnitTest::GetInstance()->current_test_info()->name();
				Root = fs::temp_directory_path() / ("HeaderToolTests-" + std::to_string(::getpid()) + "-" + TestName);
				fs::remove_all(Root);
				fs::create_directories(Root);
			}

			void TearDown() override
			{
				fs::remove_all(Root);
			}

			std::string WriteHeader(const std::string& Stem, std::string Text)
			{
				for (std::size_t At = Text.find('%'); At != std::string::npos; At = Text.find('%'))
				{
					Text.replace(At, 1, Stem);
				}
				const fs::path Path = Root / (Stem + ".h");
				std::ofstream(Path, std::ios::binary) << Text;
				return Path.string();
			}

			int Run(const std::vector<std::string>& Headers, const IEmitter& Emitter)
			{
				std::vector<std::string> Args = {"--module", "Demo", "--package", "/Script/Demo", "--output", Output().string()};
				Args.insert(Args.end(), Headers.begin(), Headers.end());
				Errors.str("");
				return RunHeaderTool(Args, Emitter, Errors);
			}

			fs::path Output() const { return Root / "Generated"; }

			fs::path Root;
			std::ostringstream Errors;
		};
	} // namespace

	TEST_F(DriverTest, StubWritesTheFilesTheBuildExpects)
	{
		const std::string First = WriteHeader("First", ValidHeader);
		const std::string Second = WriteHeader("Second", "#pragma once\nclass UForward;\n");
		ASSERT_EQ(Run({First, Second}, FStubEmitter()), 0) << Errors.str();
		EXPECT_EQ(Errors.str(), "");

		std::set<std::string> Written;
		for (const fs::directory_entry& Entry : fs::directory_iterator(Output()))
		{
			Written.insert(Entry.path().filename().string());
		}
		EXPECT_EQ(Written, (std::set<std::string>{"First.generated.h", "First.gen.cpp", "Second.generated.h", "Second.gen.cpp", "Demo.init.gen.cpp"}));

		EXPECT_EQ(ReadText(Output() / "First.generated.h"), MakeGeneratedBanner(First));
		EXPECT_EQ(ReadText(Output() / "Second.gen.cpp"), MakeGeneratedBanner(Second));
		EXPECT_NE(MakeGeneratedBanner(First).find("DO NOT EDIT"), std::string::npos);
		const std::string Init = ReadText(Output() / "Demo.init.gen.cpp");
		EXPECT_NE(Init.find("/Script/Demo"), std::string::npos);
		EXPECT_LT(Init.find(First), Init.find(Second));
	}

	TEST_F(DriverTest, RewritesOnlyFilesWhoseContentChanged)
	{
		const std::string Header = WriteHeader("Thing", ValidHeader);
		FRecordingEmitter Emitter;
		Emitter.Files = {{"Same.txt", "same"}, {"Changes.txt", "first"}};
		ASSERT_EQ(Run({Header}, Emitter), 0) << Errors.str();

		const fs::file_time_type Old = fs::last_write_time(Output() / "Same.txt") - std::chrono::hours(1);
		fs::last_write_time(Output() / "Same.txt", Old);
		fs::last_write_time(Output() / "Changes.txt", Old);

		Emitter.Files[1].Content = "second, longer";
		ASSERT_EQ(Run({Header}, Emitter), 0) << Errors.str();
		EXPECT_EQ(fs::last_write_time(Output() / "Same.txt"), Old);
		EXPECT_GT(fs::last_write_time(Output() / "Changes.txt"), Old);
		EXPECT_EQ(ReadText(Output() / "Changes.txt"), "second, longer");
		EXPECT_FALSE(fs::exists(Output() / "Changes.txt.tmp"));

		// Same size, different bytes: still rewritten.
		Emitter.Files[0].Content = "SAME";
		ASSERT_EQ(Run({Header}, Emitter), 0) << Errors.str();
		EXPECT_EQ(ReadText(Output() / "Same.txt"), "SAME");
	}

	TEST_F(DriverTest, AnErrorFailsTheRunAndWritesNothing)
	{
		const std::string Good = WriteHeader("Good", ValidHeader);
		const std::string Bad = WriteHeader("Bad",
		                                    "#include \"Bad.generated.h\"\n"
		                                    "UCLASS()\n"
		                                    "class UBad : public UObject { GENERATED_BODY()\n"
		                                    "	UPROPERTY() double Weight;\n"
		                                    "};\n");
		FRecordingEmitter Emitter;
		Emitter.Files = {{"Any.txt", "x"}};

		EXPECT_EQ(Run({Good, Bad}, Emitter), 1);
		EXPECT_EQ(Errors.str(), Bad + ":4: error: unsupported property type 'double'\n");
		EXPECT_TRUE(Emitter.SeenStems.empty());
		EXPECT_FALSE(fs::exists(Output()));

		EXPECT_EQ(Run({Good, (Root / "Missing.h").string()}, Emitter), 1);
		EXPECT_EQ(Errors.str(), (Root / "Missing.h").string() + ": error: cannot open file\n");
		EXPECT_FALSE(fs::exists(Output()));
	}

	TEST_F(DriverTest, EmitterSeesHeadersInOrderAndCanFailTheRun)
	{
		const std::string Beta = WriteHeader("Beta", ValidHeader);
		const std::string Alpha = WriteHeader("Alpha", ValidHeader);
		FRecordingEmitter Emitter;
		Emitter.Files = {{"Any.txt", "x"}};
		Emitter.Error = "cannot emit this";

		EXPECT_EQ(Run({Beta, Alpha}, Emitter), 1);
		EXPECT_EQ(Emitter.SeenStems, (std::vector<std::string>{"Beta", "Alpha"}));
		EXPECT_EQ(Errors.str(), "emitter: error: cannot emit this\n");
		EXPECT_FALSE(fs::exists(Output()));
	}

	TEST_F(DriverTest, BadCommandLinePrintsUsage)
	{
		const std::vector<std::string> Args = {"--module", "Demo"};
		EXPECT_EQ(RunHeaderTool(Args, FStubEmitter(), Errors), 1);
		EXPECT_NE(Errors.str().find("ZuskHeaderTool: error: missing --package\n"), std::string::npos);
		EXPECT_NE(Errors.str().find("usage: ZuskHeaderTool --module"), std::string::npos);
	}
} // namespace HeaderTool::Test
