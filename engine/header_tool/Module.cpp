/*
 * Builds the record of one module by reading its headers from disk, parsing them one after another
 * and then comparing the results with each other. A header that can't be opened is reported and
 * left out, and the rest are still parsed, so one run shows the errors of many files.
 * ValidateModule changes nothing and reports only to Diagnostics.
 */
#include "Module.h"

#include "Parser.h"

#include <fstream>
#include <sstream>

namespace HeaderTool
{
	namespace
	{
		bool ReadFile(const std::string& Path, std::string& OutText)
		{
			std::ifstream File(Path, std::ios::binary);
			if (!File)
			{
				return false;
			}
			std::ostringstream Text;
			Text << File.rdbuf();
			// An empty file sets the fail bit of Text, not of File, and still counts as read, with
			// empty text.
			OutText = Text.str();
			return true;
		}
	} // namespace

	FModuleRecord ParseModule(const std::string& Name, const std::string& Package, const std::vector<std::string>& HeaderPaths,
	                          FDiagnostics& Diagnostics)
	{
		FModuleRecord Module;
		Module.Name = Name;
		Module.Package = Package;
		for (const std::string& Path : HeaderPaths)
		{
			std::string Source;
			if (!ReadFile(Path, Source))
			{
				Diagnostics.Error(Path, 0, "cannot open file");
				continue;
			}
			Module.Headers.push_back(ParseHeader(Path, Source, Diagnostics));
		}
		ValidateModule(Module, Diagnostics);
		return Module;
	}

	void ValidateModule(const FModuleRecord& Module, FDiagnostics& Diagnostics)
	{
		for (std::size_t Index = 0; Index < Module.Headers.size(); ++Index)
		{
			const FHeaderRecord& Header = Module.Headers[Index];
			for (std::size_t Earlier = 0; Earlier < Index; ++Earlier)
			{
				// The generated files are named after the stem, so two such headers would overwrite each other.
				if (EqualsIgnoreCase(Module.Headers[Earlier].Stem, Header.Stem))
				{
					Diagnostics.Error(Header.Path, 0, "another header of module '" + Module.Name + "' has the same name: " + Module.Headers[Earlier].Path);
					break;
				}
			}
		}

		// Classes and structs all live in the module's package, where names ignore case.
		std::vector<const FTypeRecord*> Seen;
		for (const FHeaderRecord& Header : Module.Headers)
		{
			// Names are compared without their prefix letter, so 'UDoor' and 'ADoor' clash as
			// 'Door'. Seen keeps pointers into Module, which stays unchanged here.
			for (const FTypeRecord& Type : Header.Types)
			{
				for (const FTypeRecord* Other : Seen)
				{
					if (EqualsIgnoreCase(Other->Name, Type.Name))
					{
						Diagnostics.Error(Type.File, Type.Line, "'" + Type.CppName + "' is registered as '" + Type.Name + "', like '" + Other->CppName + "' at " + Other->File + ":" + std::to_string(Other->Line));
						break;
					}
				}
				Seen.push_back(&Type);
			}
		}
	}
} // namespace HeaderTool
