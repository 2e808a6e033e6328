#pragma once

#include "Records.h"

#include <string>

// How each kind of reflected type is spelled in generated code: its property record, the value it
// holds, how a native entry reads it from the script frame.
namespace HeaderTool::TypeRules
{
	// The EPropertyGenFlags enumerator: "Bool", "Object", "Array", ...
	const char* GetGenKind(const FCppType& Type);
	// The record type: FObjectPropertyParams, FStructPropertyParams or FGenericPropertyParams.
	const char* GetParamsType(const FCppType& Type);
	// The construct function the record points at (the pointee's class object, the struct), or empty.
	std::string GetRecordTarget(const FCppType& Type);

	// The type of the value itself, without const or reference: what a parameter block holds.
	std::string GetValueType(const FCppType& Type);
	// " = nullptr", " = false", " = 0", ...: so that an unset member of a parameter block is never garbage.
	std::string GetZeroInitialiser(const FCppType& Type);

	// The P_GET_... line that reads the parameter in a native entry, and the argument that passes it on.
	std::string GetReadStatement(const FParamRecord& Param);
	std::string GetThunkArgument(const FParamRecord& Param);
} // namespace HeaderTool::TypeRules
