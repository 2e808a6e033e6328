#pragma once

#include "Emitter/CodeEmitter.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace HeaderTool::Test
{
	// What the emitter made of a module "Demo" (package "/Script/Demo"): files by name, or errors.
	struct FEmitted
	{
		std::map<std::string, std::string> Files;
		std::vector<std::string> Errors;

		const std::string& Get(const std::string& Name) const
		{
			static const std::string Missing;
			const auto Found = Files.find(Name);
			if (Found == Files.end())
			{
				ADD_FAILURE() << "no generated file " << Name;
				return Missing;
			}
			return Found->second;
		}
		const std::string& Cpp() const { return Get("Demo.gen.cpp"); }
	};

	// Each source is one header, "T.h" or the name given; it must parse cleanly.
	inline FEmitted EmitHeaders(const std::vector<std::pair<std::string, std::string>>& Headers)
	{
		FModuleRecord Module;
		Module.Name = "Demo";
		Module.Package = "/Script/Demo";
		for (const auto& [Path, Source] : Headers)
		{
			Module.Headers.push_back(ParseClean(Source, Path));
		}
		FDiagnostics Diagnostics;
		FEmitted Result;
		for (FGeneratedFile& File : FCodeEmitter().Emit(Module, Diagnostics))
		{
			Result.Files[File.Name] = std::move(File.Content);
		}
		Result.Errors = ToStrings(Diagnostics);
		return Result;
	}

	// Source follows an #include "T.generated.h" on line 1, so its first line is line 2.
	inline FEmitted Emit(const std::string& Source)
	{
		return EmitHeaders({{"T.h", "#include \"T.generated.h\"\n" + Source}});
	}

	inline FEmitted EmitClean(const std::string& Source)
	{
		FEmitted Result = Emit(Source);
		for (const std::string& Error : Result.Errors)
		{
			ADD_FAILURE() << "unexpected diagnostic: " << Error;
		}
		return Result;
	}

	// The whole line of Text that contains Needle (the first at or after From); empty, and a failure, when none does.
	inline std::string LineWith(const std::string& Text, const std::string& Needle, std::size_t From = 0)
	{
		const std::size_t At = From == std::string::npos ? From : Text.find(Needle, From);
		if (At == std::string::npos)
		{
			ADD_FAILURE() << "no line with: " << Needle;
			return {};
		}
		const std::size_t Begin = Text.rfind('\n', At) + 1;
		const std::size_t End = Text.find('\n', At);
		return Text.substr(Begin, End - Begin);
	}

	// The text between the first Before and the next After from there.
	inline std::string Between(const std::string& Text, const std::string& Before, const std::string& After)
	{
		const std::size_t Start = Text.find(Before);
		const std::size_t End = Start == std::string::npos ? Start : Text.find(After, Start + Before.size());
		if (End == std::string::npos)
		{
			ADD_FAILURE() << "no '" << Before << "' ... '" << After << "'";
			return {};
		}
		return Text.substr(Start + Before.size(), End - Start - Before.size());
	}

	// Each needle is found, each after the one before it.
	inline void ExpectInOrder(const std::string& Text, std::initializer_list<std::string> Needles)
	{
		std::size_t From = 0;
		for (const std::string& Needle : Needles)
		{
			const std::size_t At = Text.find(Needle, From);
			if (At == std::string::npos)
			{
				ADD_FAILURE() << "'" << Needle << "' missing or out of order";
				return;
			}
			From = At + Needle.size();
		}
	}

	// The flags of the property record held in the variable, e.g. "NewProp_Value".
	inline std::string RecordFlags(const std::string& Text, const std::string& Variable)
	{
		const std::string Line = LineWith(Text, " " + Variable + " = { ");
		return Between(Line, "\", ", ", UE4CodeGen_Private::EPropertyGenFlags");
	}
} // namespace HeaderTool::Test
