/*
 * Walks the types of every header in the module and records an error for each construct that
 * generation has no form for, carrying on after an error so that one run can report several.
 * CheckEmittable makes a short-lived FChecker per type, which looks at the base first, then the
 * properties, then the functions. The results go only to the shared FDiagnostics, so the caller
 * has to ask it for errors before generating.
 */
#include "Emitter/EmitterChecks.h"

#include <cctype>

namespace HeaderTool
{
	namespace
	{
		bool IsSubclassOf(const FCppType& Type)
		{
			return Type.Kind == ETypeKind::SubclassOf || (Type.IsArray() && Type.GetElement().Kind == ETypeKind::SubclassOf);
		}

		// Wants a prefix letter, then a capital, and no colon. With 'U' and "A", UObject and
		// AActor pass, Unit fails on its lower-case second letter and UOuter::UInner fails on the
		// colon. An empty OrPrefix leaves Prefix as the one letter allowed.
		bool IsPlainName(const std::string& Name, char Prefix, const char* OrPrefix = "")
		{
			const bool bPrefixed = Name.size() > 1 && (Name[0] == Prefix || (*OrPrefix && Name[0] == *OrPrefix)) && std::isupper(static_cast<unsigned char>(Name[1]));
			return bPrefixed && Name.find(':') == std::string::npos;
		}

		class FChecker
		{
		public:
			FChecker(const FTypeRecord& InType, FDiagnostics& InDiagnostics)
			    : Type(InType)
			    , Diagnostics(InDiagnostics)
			{
			}

			void Run()
			{
				CheckBase();
				for (const FPropertyRecord& Property : Type.Properties)
				{
					CheckProperty(Property);
				}
				for (const FFunctionRecord& Function : Type.Functions)
				{
					CheckFunction(Function);
				}
			}

		private:
			void Error(int Line, std::string Message) { Diagnostics.Error(Type.File, Line, std::move(Message)); }

			void CheckBase()
			{
				const std::string& Super = Type.SuperName;
				if (Type.IsStruct())
				{
					if (!Super.empty() && !IsPlainName(Super, 'F'))
					{
						Error(Type.Line, "base '" + Super + "' of struct '" + Type.CppName + "' is not a reflected struct");
					}
				}
				else if (Type.IsInterface())
				{
					if (Super != "UInterface")
					{
						Error(Type.Line, "interface '" + Type.CppName + "' must derive from UInterface");
					}
				}
				else if (Super.empty())
				{
					Error(Type.Line, "class '" + Type.CppName + "' must derive from UObject or a class derived from it");
				}
				else if (!IsPlainName(Super, 'U', "A"))
				{
					Error(Type.Line, "base '" + Super + "' of class '" + Type.CppName + "' is not a reflected class");
				}
			}

			void CheckProperty(const FPropertyRecord& Property)
			{
				if (IsSubclassOf(Property.Type))
				{
					Error(Property.Line, "TSubclassOf property '" + Property.Name + "' is not supported yet");
				}
				// For an array the element is what counts, so a pointer and an array of pointers
				// both pass the test below.
				const FCppType& Value = Property.Type.IsArray() ? Property.Type.GetElement() : Property.Type;
				if (IsInstancedProperty(Property) && Value.Kind != ETypeKind::Object)
				{
					Error(Property.Line, "Instanced property '" + Property.Name + "' must be an object pointer or an array of them");
				}
			}

			void CheckFunction(const FFunctionRecord& Function)
			{
				if (Type.IsInterface())
				{
					Error(Function.Line, "UFUNCTION '" + Function.Name + "' of interface '" + Type.NativeInterfaceName + "' is not supported yet");
					// An interface function gets this one error and none of the checks below.
					return;
				}
				if (Function.bPureVirtual)
				{
					Error(Function.Line, "UFUNCTION '" + Function.Name + "' cannot be pure virtual: class '" + Type.CppName + "' must be constructible");
				}
				const std::string Implementation = Function.Name + "_Implementation";
				// The thunk calls the _Implementation function by name, so without its declaration
				// the generated code would not compile.
				if (Function.HasSpecifier("BlueprintNativeEvent") && !Type.DeclaresNativeFunction(Implementation))
				{
					Error(Function.Line, "BlueprintNativeEvent '" + Function.Name + "' needs '" + Implementation + "' declared in '" + Type.CppName + "'");
				}
				if (IsSubclassOf(Function.ReturnType))
				{
					Error(Function.Line, "TSubclassOf return value of '" + Function.Name + "' is not supported yet");
				}
				for (const FParamRecord& Param : Function.Params)
				{
					const std::string Which = "parameter '" + Param.Name + "' of '" + Function.Name + "'";
					if (IsSubclassOf(Param.Type))
					{
						Error(Param.Line, "TSubclassOf " + Which + " is not supported yet");
					}
					else if (Param.Type.Kind == ETypeKind::Object && Param.Type.bConst && !Param.Type.bReference)
					{
						Error(Param.Line, "const object pointer " + Which + " is not supported");
					}
					// The parameter block names its return member ReturnValue, so a parameter of
					// that name would declare the member twice. A function that returns nothing
					// may use it.
					if (Param.Name == "ReturnValue" && Function.HasReturnValue())
					{
						Error(Param.Line, Which + " has the name of its return value");
					}
				}
			}

			const FTypeRecord& Type;
			FDiagnostics& Diagnostics;
		};
	} // namespace

	void CheckEmittable(const FModuleIndex& Index, FDiagnostics& Diagnostics)
	{
		for (const FHeaderRecord& Header : Index.GetModule().Headers)
		{
			for (const FTypeRecord& Type : Header.Types)
			{
				FChecker(Type, Diagnostics).Run();
			}
		}
	}
} // namespace HeaderTool
