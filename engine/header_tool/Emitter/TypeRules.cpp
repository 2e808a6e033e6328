/*
 * Maps a reflected type to the spellings generated code needs, by switching on its kind and
 * keeping no state. Property records take their type, kind and target from here, while native
 * entries take their read statements and argument names. A new kind has to be checked against
 * every switch, since several have a default that accepts it silently.
 */
#include "Emitter/TypeRules.h"

#include "Emitter/Naming.h"

#include <cassert>

namespace HeaderTool::TypeRules
{
	namespace
	{
		// The property class whose TCppType a P_GET_PROPERTY reads.
		const char* GetPropertyClass(ETypeKind Kind)
		{
			switch (Kind)
			{
			case ETypeKind::UInt8:
				return "UByteProperty";
			case ETypeKind::Int32:
				return "UIntProperty";
			case ETypeKind::Float:
				return "UFloatProperty";
			case ETypeKind::Name:
				return "UNameProperty";
			case ETypeKind::String:
				return "UStrProperty";
			case ETypeKind::Text:
				return "UTextProperty";
			default:
				// Bool, Object, Struct and Array have read macros of their own and don't come
				// here. GetReadStatement appends the result to a string, so a kind that yields
				// nullptr must not reach it.
				return nullptr;
			}
		}
	} // namespace

	const char* GetGenKind(const FCppType& Type)
	{
		switch (Type.Kind)
		{
		case ETypeKind::Bool:
			return "Bool";
		case ETypeKind::UInt8:
			return "Byte";
		case ETypeKind::Int32:
			return "Int";
		case ETypeKind::Float:
			return "Float";
		case ETypeKind::Name:
			return "Name";
		case ETypeKind::String:
			return "Str";
		case ETypeKind::Text:
			return "Text";
		case ETypeKind::Object:
			return "Object";
		case ETypeKind::Struct:
			return "Struct";
		case ETypeKind::Array:
			return "Array";
		default:
			// Callers must not ask for a kind without a record. The return below is what remains
			// where asserts are compiled out.
			assert(!"no property record for this type");
			return "";
		}
	}

	const char* GetParamsType(const FCppType& Type)
	{
		switch (Type.Kind)
		{
		case ETypeKind::Object:
			return "FObjectPropertyParams";
		case ETypeKind::Struct:
			return "FStructPropertyParams";
		default:
			return "FGenericPropertyParams";
		}
	}

	std::string GetRecordTarget(const FCppType& Type)
	{
		switch (Type.Kind)
		{
		case ETypeKind::Object:
			// The NoRegister form yields the class object without forcing its full construction,
			// so classes can refer to each other. Structs have no such form.
			return Names::ClassNoRegister(Type.ClassName);
		case ETypeKind::Struct:
			return Names::StructConstruct(Type.ClassName);
		default:
			return {};
		}
	}

	std::string GetValueType(const FCppType& Type)
	{
		return Type.ToString(false);
	}

	// The result includes the equals sign, so it can follow a member's name directly. Strings,
	// names, texts and arrays get nothing because their own constructors initialise them.
	std::string GetZeroInitialiser(const FCppType& Type)
	{
		switch (Type.Kind)
		{
		case ETypeKind::Bool:
			return " = false";
		case ETypeKind::UInt8:
		case ETypeKind::Int32:
			return " = 0";
		case ETypeKind::Float:
			return " = 0.0f";
		case ETypeKind::Object:
			return " = nullptr";
		default:
			return {};
		}
	}

	std::string GetReadStatement(const FParamRecord& Param)
	{
		const FCppType& Type = Param.Type;
		// A by-value Int32 parameter Count gives "P_GET_PROPERTY(UIntProperty, Z_Param_Count);". A
		// String reference called Title gives "P_GET_PROPERTY_REF(UStrProperty,
		// Z_Param_Out_Title);".
		const std::string Suffix = Type.bReference ? "_REF(" : "(";
		// Taken from the same function that supplies the call's argument, so the variable declared
		// and the one passed on can't differ.
		const std::string Variable = GetThunkArgument(Param);
		switch (Type.Kind)
		{
		case ETypeKind::Object:
			return "P_GET_OBJECT" + Suffix + Type.ClassName + ", " + Variable + ");";
		case ETypeKind::Bool:
			return "P_GET_UBOOL" + Suffix + Variable + ");";
		case ETypeKind::Struct:
			return "P_GET_STRUCT" + Suffix + Type.ClassName + ", " + Variable + ");";
		case ETypeKind::Array:
			return "P_GET_TARRAY" + Suffix + GetValueType(Type.GetElement()) + ", " + Variable + ");";
		default:
			return "P_GET_PROPERTY" + Suffix + GetPropertyClass(Type.Kind) + ", " + Variable + ");";
		}
	}

	std::string GetThunkArgument(const FParamRecord& Param)
	{
		return (Param.Type.bReference ? "Z_Param_Out_" : "Z_Param_") + Param.Name;
	}
} // namespace HeaderTool::TypeRules
