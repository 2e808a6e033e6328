/*
 * Prints the C++ that ties a class's reflected functions to the engine in both directions. Script
 * reaches native code through thunks, listed by name in the generated registration function;
 * native code reaches script through event wrappers, which fill a parameter block and call
 * ProcessEvent. The construction functions describe the same parameter block to the object system,
 * so its members, their names and their order have to agree across these parts. Each public Write
 * method prints one part to the shared FCodeWriter, and the caller decides the order.
 */
#include "Emitter/FunctionWriter.h"

#include "Emitter/FlagRules.h"
#include "Emitter/GeneratedHeaderWriter.h"
#include "Emitter/Naming.h"
#include "Emitter/PropertyRecordWriter.h"
#include "Emitter/TypeRules.h"

#include <algorithm>

namespace HeaderTool
{
	namespace
	{
		// Shared by the block's member, its property record and the wrapper's return statement,
		// which must all use the same name.
		const char* const ReturnValueName = "ReturnValue";

		// Joins what Describe gives for each parameter, in declared order, with commas between; no
		// parameters give an empty string.
		std::string JoinArguments(const FFunctionRecord& Function, std::string (*Describe)(const FParamRecord&))
		{
			std::string Text;
			for (const FParamRecord& Param : Function.Params)
			{
				Text += (Text.empty() ? "" : ", ") + Describe(Param);
			}
			return Text;
		}

		std::string DescribeDeclaredParam(const FParamRecord& Param)
		{
			return Param.Type.ToString() + " " + Param.Name;
		}
	} // namespace

	bool HasParms(const FFunctionRecord& Function)
	{
		return !Function.Params.empty() || Function.HasReturnValue();
	}

	// The pointers lead into Class.Functions, so they are valid only while that vector is
	// unchanged.
	std::vector<const FFunctionRecord*> FFunctionWriter::GetSortedFunctions() const
	{
		std::vector<const FFunctionRecord*> Sorted;
		for (const FFunctionRecord& Function : Class.Functions)
		{
			Sorted.push_back(&Function);
		}
		std::sort(Sorted.begin(), Sorted.end(), [](const FFunctionRecord* A, const FFunctionRecord* B)
		          { return A->Name < B->Name; });
		return Sorted;
	}

	// Members follow the parameters in declared order, with the return value last. A function that
	// passes nothing is skipped, and the other writers test HasParms too, so they never name a
	// block that was not written.
	void FFunctionWriter::WriteParmsStructs()
	{
		for (const FFunctionRecord& Function : Class.Functions)
		{
			if (!HasParms(Function))
			{
				continue;
			}
			Out.Line("struct " + Names::ParmsStruct(Class.Name, Function.Name));
			Out.Open();
			for (const FParamRecord& Param : Function.Params)
			{
				Out.Line(TypeRules::GetValueType(Param.Type) + " " + Param.Name + TypeRules::GetZeroInitialiser(Param.Type) + ";");
			}
			if (Function.HasReturnValue())
			{
				Out.Line(TypeRules::GetValueType(Function.ReturnType) + " " + ReturnValueName + TypeRules::GetZeroInitialiser(Function.ReturnType) + ";");
			}
			Out.Close(";");
		}
	}

	void FFunctionWriter::WriteConstructFunctions()
	{
		for (const FFunctionRecord& Function : Class.Functions)
		{
			WriteConstructFunction(Function);
		}
	}

	// The generated function builds its UFunction on the first call and keeps it in a static, so
	// later calls return the same object.
	void FFunctionWriter::WriteConstructFunction(const FFunctionRecord& Function)
	{
		const std::string Parms = Names::ParmsStruct(Class.Name, Function.Name);
		Out.Line("UFunction* " + Names::FunctionConstruct(Class.CppName, Function.Name) + "()");
		Out.Open();
		Out.Line("static UFunction* ReturnFunction = nullptr;");
		Out.Line("if (!ReturnFunction)");
		Out.Open();
		FPropertyRecordWriter Records(Out, Parms);
		// Same order as the block's members: parameters first, then the return value. The pointer
		// list comes after the last Add so that it can cover them all.
		for (const FParamRecord& Param : Function.Params)
		{
			Records.Add(Param.Name, Param.Type, FlagRules::GetParamFlags(Param, Index), FlagRules::GetElementFlags(Param.Type, false, Index));
		}
		if (Function.HasReturnValue())
		{
			const FCppType& Type = Function.ReturnType;
			Records.Add(ReturnValueName, Type, FlagRules::GetReturnFlags(Type, Index), FlagRules::GetElementFlags(Type, false, Index));
		}
		Records.WritePointerList();
		// The outer class is given as a lambda, so it is constructed when asked for and not when
		// this static is initialised. Without a parameter block the size is 0, as there is no
		// struct to take sizeof of.
		Out.Line("static const UE4CodeGen_Private::FFunctionParams FuncParams = { []() -> UObject* { return " + Names::ClassConstruct(Class.CppName) + "(); }, nullptr, \"" + Function.Name +
		         "\", nullptr, " + (HasParms(Function) ? "sizeof(" + Parms + ")" : "0") + ", " + Records.GetArrayArgument() + ", " + Records.GetCountArgument() +
		         ", RF_Public | RF_Transient | RF_MarkAsNative, EFunctionFlags(" + FlagRules::GetFunctionFlags(Function).ToString() + ") };");
		Out.Line("UE4CodeGen_Private::ConstructUFunction(ReturnFunction, FuncParams);");
		Out.Close();
		Out.Line("return ReturnFunction;");
		Out.Close();
	}

	void FFunctionWriter::WriteThunks()
	{
		for (const FFunctionRecord& Function : Class.Functions)
		{
			if (HasNativeEntry(Function))
			{
				WriteThunk(Function);
			}
		}
	}

	void FFunctionWriter::WriteThunk(const FFunctionRecord& Function)
	{
		Out.Line("DEFINE_FUNCTION(" + Class.CppName + "::" + Names::Thunk(Function.Name) + ")");
		Out.Open();
		// The script stack yields arguments one after another, so they are read in declared order,
		// and P_FINISH may follow only after the last of them.
		for (const FParamRecord& Param : Function.Params)
		{
			Out.Line(TypeRules::GetReadStatement(Param));
		}
		Out.Line("P_FINISH;");
		Out.Line("P_NATIVE_BEGIN;");
		std::string Call;
		// The plain name is the event wrapper, which goes through ProcessEvent and would come back
		// to this thunk without end, so the thunk calls the implementation directly.
		if (Function.HasSpecifier("BlueprintNativeEvent"))
		{
			Call = "P_THIS->" + Function.Name + "_Implementation";
		}
		else if (Function.bStatic)
		{
			// A static function has no object to call it on, so P_THIS is not used.
			Call = Class.CppName + "::" + Function.Name;
		}
		else
		{
			Call = "P_THIS->" + Function.Name;
		}
		Call += "(" + JoinArguments(Function, &TypeRules::GetThunkArgument) + ");";
		if (Function.HasReturnValue())
		{
			// Z_Param__Result is untyped memory supplied by the caller, hence the cast before
			// assigning.
			Call = "*(" + TypeRules::GetValueType(Function.ReturnType) + "*)Z_Param__Result = " + Call;
		}
		Out.Line(Call);
		Out.Line("P_NATIVE_END;");
		Out.Close();
	}

	void FFunctionWriter::WriteRegisterNatives()
	{
		Out.Line("void " + Class.CppName + "::" + Names::RegisterNatives(Class.CppName) + "()");
		Out.Open();
		std::string Entries;
		for (const FFunctionRecord* Function : GetSortedFunctions())
		{
			if (HasNativeEntry(*Function))
			{
				Entries += std::string(Entries.empty() ? "" : ", ") + "{ \"" + Function->Name + "\", &" + Class.CppName + "::" + Names::Thunk(Function->Name) + " }";
			}
		}
		// With no native entries the body stays empty but the function is still defined, because
		// C++ does not allow an array of unknown size with no elements.
		if (!Entries.empty())
		{
			Out.Line("UClass* Class = " + Class.CppName + "::StaticClass();");
			Out.Line("static const FNameNativePtrPair Funcs[] = { " + Entries + " };");
			Out.Line("FNativeFunctionRegistrar::RegisterFunctions(Class, Funcs, UE_ARRAY_COUNT(Funcs));");
		}
		Out.Close();
	}

	void FFunctionWriter::WriteEventNames()
	{
		for (const FFunctionRecord* Function : GetSortedFunctions())
		{
			// One static FName per event, so a wrapper does not look its name up again on each
			// call.
			if (Function->IsEvent())
			{
				Out.Line("static FName " + Names::EventName(Class.CppName, Function->Name) + " = FName(TEXT(\"" + Function->Name + "\"));");
			}
		}
	}

	void FFunctionWriter::WriteEventWrappers()
	{
		for (const FFunctionRecord& Function : Class.Functions)
		{
			if (Function.IsEvent())
			{
				WriteEventWrapper(Function);
			}
		}
	}

	// Defines the event's own C++ function: copy the arguments in, call by name, then copy the
	// outputs and the return value back.
	void FFunctionWriter::WriteEventWrapper(const FFunctionRecord& Function)
	{
		Out.Line(Function.ReturnType.ToString() + " " + Class.CppName + "::" + Function.Name + "(" + JoinArguments(Function, &DescribeDeclaredParam) + ")" + (Function.bConst ? " const" : ""));
		Out.Open();
		const bool bParms = HasParms(Function);
		if (bParms)
		{
			Out.Line(Names::ParmsStruct(Class.Name, Function.Name) + " Parms;");
		}
		// Output parameters are copied in as well, so the event sees the values the caller passed.
		for (const FParamRecord& Param : Function.Params)
		{
			Out.Line("Parms." + Param.Name + " = " + Param.Name + ";");
		}
		// ProcessEvent is not const, so a const event has to cast its own constness away to call
		// it.
		const std::string Self = Function.bConst ? "const_cast<" + Class.CppName + "*>(this)->" : "";
		Out.Line(Self + "ProcessEvent(FindFunctionChecked(" + Names::EventName(Class.CppName, Function.Name) + "), " + (bParms ? "&Parms" : "nullptr") + ");");
		// Must come after the call, which leaves its results in Parms, and before the return
		// statement.
		for (const FParamRecord& Param : Function.Params)
		{
			if (Param.IsOutParam())
			{
				Out.Line(Param.Name + " = Parms." + Param.Name + ";");
			}
		}
		if (Function.HasReturnValue())
		{
			Out.Line(std::string("return Parms.") + ReturnValueName + ";");
		}
		Out.Close();
	}
} // namespace HeaderTool
