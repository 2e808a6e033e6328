/*
 * Gives the header tool's tests their shared steps: reading fixture files, running ParseHeader on
 * source text and finding a type in the result. ParseClean and ParseErrors each start with a fresh
 * FDiagnostics, so nothing carries over between calls.
 */
#pragma once

#include "Diagnostics.h"
#include "Parser.h"
#include "Records.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace HeaderTool::Test
{
	inline std::string FixturePath(const std::string& Name)
	{
		return std::string(HEADER_TOOL_FIXTURES) + "/" + Name;
	}

	inline std::string ReadFixture(const std::string& Name)
	{
		// Binary mode keeps line endings as stored. A file that cannot be opened yields an empty
		// string.
		std::ifstream File(FixturePath(Name), std::ios::binary);
		std::ostringstream Text;
		Text << File.rdbuf();
		return Text.str();
	}

	inline std::vector<std::string> ToStrings(const FDiagnostics& Diagnostics)
	{
		std::vector<std::string> Lines;
		for (const FDiagnostic& Entry : Diagnostics.GetEntries())
		{
			Lines.push_back(Entry.ToString());
		}
		return Lines;
	}

	// Parses a header that must be accepted; any diagnostic fails the calling test.
	inline FHeaderRecord ParseClean(const std::string& Source, const std::string& Path = "T.h")
	{
		FDiagnostics Diagnostics;
		FHeaderRecord Header = ParseHeader(Path, Source, Diagnostics);
		for (const std::string& Line : ToStrings(Diagnostics))
		{
			ADD_FAILURE() << "unexpected diagnostic: " << Line;
		}
		return Header;
	}

	// An empty result means the header drew no diagnostics; the parsed record is dropped.
	inline std::vector<std::string> ParseErrors(const std::string& Source, const std::string& Path = "T.h")
	{
		FDiagnostics Diagnostics;
		ParseHeader(Path, Source, Diagnostics);
		return ToStrings(Diagnostics);
	}

	// Fails the calling test and returns an empty record when the header has no such type.
	inline const FTypeRecord& GetType(const FHeaderRecord& Header, const std::string& CppName)
	{
		// The result refers into Header.Types, so Header must outlive it.
		for (const FTypeRecord& Type : Header.Types)
		{
			if (Type.CppName == CppName)
			{
				return Type;
			}
		}
		ADD_FAILURE() << "no type " << CppName << " in " << Header.Path;
		// ADD_FAILURE does not leave the function, so a reference is still owed; a static stays
		// valid after the call.
		static const FTypeRecord Missing;
		return Missing;
	}
} // namespace HeaderTool::Test
