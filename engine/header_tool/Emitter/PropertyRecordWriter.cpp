/*
 * Emits property records as static variables and remembers their names, so that the pointer list
 * and the count match what was written. Add calls come first, then WritePointerList, then the two
 * argument getters; an Add after the list would raise the count past the list's length.
 */
#include "Emitter/PropertyRecordWriter.h"

#include "Emitter/TypeRules.h"

namespace HeaderTool
{
	void FPropertyRecordWriter::Add(const std::string& Name, const FCppType& Type, const FFlagSet& Flags, const FFlagSet& ElementFlags)
	{
		const std::string Variable = "NewProp_" + Name;
		WriteRecord(Variable, Name, Type, Flags, "STRUCT_OFFSET(" + Owner + ", " + Name + ")");
		if (Type.IsArray())
		{
			// Elements live in the array's own storage, so there is no offset in the owner to
			// give. An array counts twice: one Int32 and one array property make three records.
			WriteRecord(Variable + "_Inner", Name, Type.GetElement(), ElementFlags, "0");
		}
	}

	void FPropertyRecordWriter::WriteRecord(const std::string& Variable, const std::string& Name, const FCppType& Type, const FFlagSet& Flags, const std::string& Offset)
	{
		std::string Line = std::string("static const UE4CodeGen_Private::") + TypeRules::GetParamsType(Type) + " " + Variable + " = { \"" + Name + "\", " + Flags.ToString() +
		                   ", UE4CodeGen_Private::EPropertyGenFlags::" + TypeRules::GetGenKind(Type) + ", RF_Public | RF_Transient | RF_MarkAsNative, 1, " + Offset + ", sizeof(" +
		                   TypeRules::GetValueType(Type) + ")";
		const std::string Target = TypeRules::GetRecordTarget(Type);
		if (!Target.empty())
		{
			// Object and struct records carry one more field than generic ones, the address of a
			// construct function.
			Line += ", &" + Target;
		}
		Out.Line(Line + " };");
		Variables.push_back(Variable);
	}

	void FPropertyRecordWriter::WritePointerList()
	{
		if (Variables.empty())
		{
			// C++ has no empty arrays, so nothing is emitted and GetArrayArgument names nullptr
			// instead.
			return;
		}
		std::string Line = "static const UE4CodeGen_Private::FPropertyParamsBase* const PropPointers[] = { ";
		for (std::size_t Index = 0; Index < Variables.size(); ++Index)
		{
			Line += (Index ? ", &" : "&") + Variables[Index];
		}
		Out.Line(Line + " };");
	}

	std::string FPropertyRecordWriter::GetArrayArgument() const
	{
		return Variables.empty() ? "nullptr" : "PropPointers";
	}

	std::string FPropertyRecordWriter::GetCountArgument() const
	{
		return std::to_string(Variables.size());
	}
} // namespace HeaderTool
