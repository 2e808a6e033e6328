/*
 * Feeds small header texts to ParseErrors and compares the messages it returns, as whole strings
 * and in order, with the ones expected. A table holds headers with a single fault, and one loop
 * runs them through the same check. Two further tests cover what the table cannot: a header with
 * several unrelated faults, which must be reported together in one run, and a header whose
 * unreflected declarations use unsupported C++, which must give no message. The tests share no
 * state beyond the constant table, so rows can be added or moved freely.
 */
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace HeaderTool::Test
{
	namespace
	{
		// Both members point at string literals, which live as long as the program, so a row owns
		// nothing. They have the same type, so a row with the two swapped still compiles and shows
		// up only as a failing comparison.
		struct FDiagnosticCase
		{
			const char* Source;   // header T.h
			const char* Expected; // the one diagnostic it must give
		};

		const FDiagnosticCase DiagnosticCases[] = {
		    // Declarations
		    {"#include \"T.generated.h\"\n"
		     "UCLASS()\n"
		     "class UNoBody : public UObject\n"
		     "{\n"
		     "};\n",
		     "T.h:2: error: 'UNoBody' has no GENERATED_BODY()"},
		    {"#include \"T.generated.h\"\n"
		     "USTRUCT() struct FNoBody { UPROPERTY() int32 X; };\n",
		     "T.h:2: error: 'FNoBody' has no GENERATED_BODY()"},
		    {"#include \"T.generated.h\"\n"
		     "UCLASS() class UTwice : public UObject { GENERATED_BODY()\n"
		     "GENERATED_BODY() };\n",
		     "T.h:3: error: duplicate GENERATED_BODY() in 'UTwice' (first at line 2)"},
		    {"#include \"T.generated.h\"\n"
		     "class FPlain\n"
		     "{\n"
		     "	UPROPERTY()\n"
		     "	int32 X;\n"
		     "};\n",
		     "T.h:4: error: UPROPERTY is only allowed directly inside a UCLASS, USTRUCT or UINTERFACE"},
		    {"UFUNCTION()\n"
		     "void FreeFunction();\n",
		     "T.h:1: error: UFUNCTION is only allowed directly inside a UCLASS, USTRUCT or UINTERFACE"},
		    {"class FPlain { GENERATED_BODY() };\n",
		     "T.h:1: error: GENERATED_BODY() is only allowed directly inside a UCLASS, USTRUCT or UINTERFACE"},
		    {"#include \"T.generated.h\"\n"
		     "USTRUCT() struct FHasFunction { GENERATED_BODY()\n"
		     "	UFUNCTION() void Run(); };\n",
		     "T.h:3: error: UFUNCTION is not allowed in struct 'FHasFunction'"},
		    {"#include \"T.generated.h\"\n"
		     "UCLASS() class UOuter : public UObject { GENERATED_BODY()\n"
		     "	UCLASS() class UInner : public UObject { GENERATED_BODY() UPROPERTY() int32 X; }; };\n",
		     "T.h:3: error: UCLASS is only allowed at file scope"},
		    {"#include \"T.generated.h\"\n"
		     "UCLASS()\n"
		     "struct UWrongKeyword { GENERATED_BODY() };\n",
		     "T.h:3: error: UCLASS must be followed by a class declaration"},
		    {"#include \"T.generated.h\"\n"
		     "UCLASS() class Dialogue : public UObject { GENERATED_BODY() };\n",
		     "T.h:2: error: class 'Dialogue' must be named with a 'U' or 'A' prefix"},
		    {"#include \"T.generated.h\"\n"
		     "USTRUCT() struct UNode { GENERATED_BODY() };\n",
		     "T.h:2: error: struct 'UNode' must be named with an 'F' prefix"},
		    {"#include \"T.generated.h\"\n"
		     "UCLASS() class UHidden : private UObject { GENERATED_BODY() };\n",
		     "T.h:2: error: base class 'UObject' of 'UHidden' must be inherited as public"},
		    {"#include \"T.generated.h\"\n"
		     "UCLASS() class UDefaultAccess : UObject { GENERATED_BODY() };\n",
		     "T.h:2: error: base class 'UObject' of 'UDefaultAccess' must be inherited as public"},

		    // Interfaces
		    {"#include \"T.generated.h\"\n"
		     "UINTERFACE()\n"
		     "class ULonely : public UInterface { GENERATED_BODY() };\n",
		     "T.h:2: error: interface 'ULonely' needs its native class 'ILonely' declared after it in this header"},
		    {"#include \"T.generated.h\"\n"
		     "UINTERFACE() class USlot : public UInterface { GENERATED_BODY() };\n"
		     "class ISlot { GENERATED_BODY()\n"
		     "	UPROPERTY() int32 X; };\n",
		     "T.h:4: error: UPROPERTY is not allowed in interface 'ISlot'"},
		    {"#include \"T.generated.h\"\n"
		     "UINTERFACE() class USlot : public UInterface { GENERATED_BODY() };\n"
		     "class ISlot { };\n",
		     "T.h:3: error: 'ISlot' has no GENERATED_BODY()"},

		    // The generated include
		    {"#include \"CoreMinimal.h\"\n"
		     "UCLASS() class UNoInclude : public UObject { GENERATED_BODY() };\n",
		     "T.h:2: error: missing #include \"T.generated.h\": a header that declares reflected types must include it last"},
		    {"#include \"Other.generated.h\"\n"
		     "UCLASS() class UWrongInclude : public UObject { GENERATED_BODY() };\n",
		     "T.h:2: error: missing #include \"T.generated.h\": a header that declares reflected types must include it last"},
		    {"#include \"T.generated.h\"\n"
		     "#include \"Later.h\"\n"
		     "UCLASS() class UNotLast : public UObject { GENERATED_BODY() };\n",
		     "T.h:1: error: #include \"T.generated.h\" must be the last include (\"Later.h\" follows it at line 2)"},
		    {"UCLASS() class UTooLate : public UObject { GENERATED_BODY() };\n"
		     "#include \"T.generated.h\"\n",
		     "T.h:2: error: #include \"T.generated.h\" must come before the first reflected type (line 1)"},

		    // Specifiers
		    {"#include \"T.generated.h\"\n"
		     "UCLASS(Blueprintable, Placeable)\n"
		     "class UX : public UObject { GENERATED_BODY() };\n",
		     "T.h:2: error: unknown class specifier 'Placeable'"},
		    {"#include \"T.generated.h\"\n"
		     "USTRUCT(Immutable) struct FX { GENERATED_BODY() };\n",
		     "T.h:2: error: unknown struct specifier 'Immutable'"},
		    {"#include \"T.generated.h\"\n"
		     "UINTERFACE(Abstract) class UX : public UInterface { GENERATED_BODY() };\n"
		     "class IX { GENERATED_BODY() };\n",
		     "T.h:2: error: unknown interface specifier 'Abstract'"},
		    {"#include \"T.generated.h\"\n"
		     "UCLASS() class UX : public UObject { GENERATED_BODY()\n"
		     "	UPROPERTY(EditAnywhere, Replicated) int32 X; };\n",
		     "T.h:3: error: unknown property specifier 'Replicated'"},
		    {"#include \"T.generated.h\"\n"
		     "UCLASS() class UX : public UObject { GENERATED_BODY()\n"
		     "	UFUNCTION(Server) void Run(); };\n",
		     "T.h:3: error: unknown function specifier 'Server'"},
		    {"#include \"T.generated.h\"\n"
		     "UCLASS() class UX : public UObject { GENERATED_BODY()\n"
		     "	UPROPERTY(BlueprintReadOnly, BlueprintReadWrite) int32 X; };\n",
		     "T.h:3: error: conflicting specifiers 'BlueprintReadOnly' and 'BlueprintReadWrite'"},
		    {"#include \"T.generated.h\"\n"
		     "UCLASS() class UX : public UObject { GENERATED_BODY()\n"
		     "	UPROPERTY(EditAnywhere, EditDefaultsOnly) int32 X; };\n",
		     "T.h:3: error: conflicting specifiers 'EditAnywhere' and 'EditDefaultsOnly'"},
		    {"#include \"T.generated.h\"\n"
		     "UCLASS() class UX : public UObject { GENERATED_BODY()\n"
		     "	UFUNCTION(BlueprintNativeEvent, BlueprintImplementableEvent) void Run(); };\n",
		     "T.h:3: error: conflicting specifiers 'BlueprintNativeEvent' and 'BlueprintImplementableEvent'"},
		    {"#include \"T.generated.h\"\n"
		     "UCLASS(Abstract, abstract) class UX : public UObject { GENERATED_BODY() };\n",
		     "T.h:2: error: duplicate specifier 'abstract'"},
		    {"#include \"T.generated.h\"\n"
		     "UCLASS() class UX : public UObject { GENERATED_BODY()\n"
		     "	UFUNCTION(BlueprintNativeEvent)\n"
		     "	static void Run(); };\n",
		     "T.h:3: error: BlueprintNativeEvent function 'Run' cannot be static"},
		    {"#include \"T.generated.h\"\n"
		     "UCLASS() class UX : public UObject { GENERATED_BODY()\n"
		     "	UFUNCTION(BlueprintImplementableEvent) static void Run(); };\n",
		     "T.h:3: error: BlueprintImplementableEvent function 'Run' cannot be static"},
		    {"#include \"T.generated.h\"\n"
		     "UCLASS(meta) class UX : public UObject { GENERATED_BODY() };\n",
		     "T.h:2: error: expected meta=(...) in UCLASS"},
		    {"#include \"T.generated.h\"\n"
		     "UCLASS(Config=) class UX : public UObject { GENERATED_BODY() };\n",
		     "T.h:2: error: missing value for 'Config'"},

		    // Types
		    {"#include \"T.generated.h\"\n"
		     "UCLASS() class UX : public UObject { GENERATED_BODY()\n"
		     "	UPROPERTY()\n"
		     "	TMap<int32, FString> Lookup; };\n",
		     "T.h:4: error: unsupported property type 'TMap<int32, FString>'"},
		    {"#include \"T.generated.h\"\n"
		     "USTRUCT() struct FX { GENERATED_BODY()\n"
		     "	UPROPERTY() TArray<TArray<int32>> Grid; };\n",
		     "T.h:3: error: unsupported property type 'TArray<TArray<int32>>'"},
		    {"#include \"T.generated.h\"\n"
		     "USTRUCT() struct FX { GENERATED_BODY()\n"
		     "	UPROPERTY() double Weight = 1.0; };\n",
		     "T.h:3: error: unsupported property type 'double'"},
		    {"#include \"T.generated.h\"\n"
		     "USTRUCT() struct FX { GENERATED_BODY()\n"
		     "	UPROPERTY() uint8 bFlag : 1; };\n",
		     "T.h:3: error: bit field property 'bFlag' is not supported"},
		    {"#include \"T.generated.h\"\n"
		     "USTRUCT() struct FX { GENERATED_BODY()\n"
		     "	UPROPERTY() int32 Values[4]; };\n",
		     "T.h:3: error: fixed-size array property 'Values' is not supported; use TArray"},
		    {"#include \"T.generated.h\"\n"
		     "USTRUCT() struct FX { GENERATED_BODY()\n"
		     "	UPROPERTY() int32 A, B; };\n",
		     "T.h:3: error: only one property may follow a UPROPERTY ('A')"},
		    {"#include \"T.generated.h\"\n"
		     "UCLASS() class UX : public UObject { GENERATED_BODY()\n"
		     "	UPROPERTY() void Run(); };\n",
		     "T.h:3: error: UPROPERTY must be followed by a property, not function 'Run'; use UFUNCTION"},
		    {"#include \"T.generated.h\"\n"
		     "UCLASS() class UX : public UObject { GENERATED_BODY()\n"
		     "	UFUNCTION() void Run(int32, FString Name); };\n",
		     "T.h:3: error: parameter 1 of 'Run' has no name"},
		    {"#include \"T.generated.h\"\n"
		     "UCLASS() class UX : public UObject { GENERATED_BODY()\n"
		     "	UFUNCTION() void Run(int Count); };\n",
		     "T.h:3: error: unsupported parameter type 'int'"},
		    {"#include \"T.generated.h\"\n"
		     "UCLASS() class UX : public UObject { GENERATED_BODY()\n"
		     "	UFUNCTION() void Run(const TMap<int32, FString>& Table); };\n",
		     "T.h:3: error: unsupported parameter type 'const TMap<int32, FString>&'"},
		    {"#include \"T.generated.h\"\n"
		     "UCLASS() class UX : public UObject { GENERATED_BODY()\n"
		     "	UFUNCTION() FVector* Find(); };\n",
		     "T.h:3: error: unsupported return type 'FVector*'"},
		    {"#include \"T.generated.h\"\n"
		     "UCLASS() class UX : public UObject { GENERATED_BODY()\n"
		     "	UFUNCTION() UX(); };\n",
		     "T.h:3: error: UFUNCTION cannot be used on constructor or destructor 'UX'"},
		    {"#include \"T.generated.h\"\n"
		     "UCLASS() class UX : public UObject { GENERATED_BODY()\n"
		     "	UFUNCTION() int32 Count; };\n",
		     "T.h:3: error: UFUNCTION must be followed by a function declaration"},
		    {"#include \"T.generated.h\"\n"
		     "UCLASS() class UX : public UObject { GENERATED_BODY()\n"
		     "	UFUNCTION() void Run() volatile; };\n",
		     "T.h:3: error: unexpected 'volatile' after the parameters of 'Run'"},

		    // Duplicates: reflected names ignore case
		    {"#include \"T.generated.h\"\n"
		     "USTRUCT() struct FX { GENERATED_BODY()\n"
		     "	UPROPERTY() int32 Count;\n"
		     "	UPROPERTY() float Count; };\n",
		     "T.h:4: error: 'Count' is already declared in 'FX' at line 3"},
		    {"#include \"T.generated.h\"\n"
		     "UCLASS() class UX : public UObject { GENERATED_BODY()\n"
		     "	UFUNCTION() void Run();\n"
		     "	UFUNCTION() void Run(int32 Times); };\n",
		     "T.h:4: error: 'Run' is already declared in 'UX' at line 3"},
		    {"#include \"T.generated.h\"\n"
		     "UCLASS() class UX : public UObject { GENERATED_BODY()\n"
		     "	UPROPERTY() int32 Data;\n"
		     "	UFUNCTION() void data(); };\n",
		     "T.h:4: error: 'data' is already declared in 'UX' at line 3"},

		    // Unsupported reflection
		    {"UENUM(BlueprintType)\n"
		     "enum class EMode : uint8 { A UMETA(DisplayName = \"a\"), B };\n",
		     "T.h:1: error: UENUM is not supported: only classes, structs and interfaces are reflected"},
		    {"DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnDone, int32, Code);\n",
		     "T.h:1: error: DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam is not supported: only classes, structs and interfaces are reflected"},
		    {"UDELEGATE()\n"
		     "DECLARE_DYNAMIC_DELEGATE(FOnDone);\n",
		     "T.h:1: error: UDELEGATE is not supported: only classes, structs and interfaces are reflected"},
		    {"#include \"T.generated.h\"\n"
		     "UCLASS() class UX : public UObject { GENERATED_UCLASS_BODY()\n"
		     "	UPROPERTY() int32 X; };\n",
		     "T.h:2: error: GENERATED_UCLASS_BODY() is not supported; use GENERATED_BODY()"},

		    // Text that never ends: reported where it started
		    {"#include \"T.generated.h\"\n"
		     "/* started here\n"
		     "UCLASS() class UX : public UObject { GENERATED_BODY() };\n",
		     "T.h:2: error: unterminated /* comment"},
		    {"const char* Text = \"no end;\n",
		     "T.h:1: error: unterminated string literal"},
		    {"#include \"T.generated.h\"\n"
		     "UCLASS()\n"
		     "class UX : public UObject\n"
		     "{\n"
		     "	GENERATED_BODY()\n",
		     "T.h:4: error: unbalanced '{': no matching '}'"},
		    {"#include \"T.generated.h\"\n"
		     "UCLASS() class UX : public UObject { GENERATED_BODY()\n"
		     "	void Inline() {\n"
		     "		if (true) { }\n",
		     "T.h:3: error: unbalanced '{': no matching '}'"},
		    {"#include \"T.generated.h\"\n"
		     "UCLASS() class UX : public UObject { GENERATED_BODY()\n"
		     "	UFUNCTION() void Run(int32 Count;\n"
		     "};\n",
		     "T.h:3: error: unbalanced '(': no matching ')'"},
		    {"namespace Detail { void Run(); }\n"
		     "}\n",
		     "T.h:2: error: unbalanced '}': no matching '{'"},
		    {"void Run(int32 Count];\n",
		     "T.h:1: error: unbalanced '(': no matching ')'"},
		};
	} // namespace

	// Runs the rows one after another in a single test. The check is an EXPECT, not an ASSERT, so
	// a failing row is recorded and the rows after it still run, which shows the full effect of a
	// changed message at once.
	TEST(Diagnostics, TableOfBadHeaders)
	{
		for (const FDiagnosticCase& Case : DiagnosticCases)
		{
			// The check below sits on one source line for the whole table, so without this trace a
			// failure would not show which header caused it. The trace lasts until the end of the
			// loop pass.
			SCOPED_TRACE(Case.Source);
			// Comparing whole vectors checks the number of messages as well as the text: a
			// follow-up error caused by the first one fails the row just as a missing error does.
			// The braces build a vector with one string from the row's pointer.
			EXPECT_EQ(ParseErrors(Case.Source), std::vector<std::string>{Case.Expected});
		}
	}

	TEST(Diagnostics, ReportsEveryIndependentErrorOfAHeader)
	{
		// The path given here appears unshortened in the messages, while the include in the text
		// is plain "T.generated.h". As no missing include is expected, the name required of the
		// include comes from the file name without its directory.
		const std::vector<std::string> Errors = ParseErrors(
		    "#include \"T.generated.h\"\n"
		    "UCLASS(Sparkly) class UX : public UObject { GENERATED_BODY()\n"
		    "	UPROPERTY() int Count;\n"
		    "	UPROPERTY() int32 Fine;\n"
		    "	UFUNCTION() void Run(double Scale);\n"
		    "};\n",
		    "Module/T.h");
		// The order counts too: messages are expected by rising line number. The extra parentheses
		// keep the preprocessor from splitting the braced list at its commas into separate macro
		// arguments.
		EXPECT_EQ(Errors, (std::vector<std::string>{
		                      "Module/T.h:2: error: unknown class specifier 'Sparkly'",
		                      "Module/T.h:3: error: unsupported property type 'int'",
		                      "Module/T.h:5: error: unsupported parameter type 'double'",
		                  }));
	}

	// Guards the limit of the checks: only what a reflection macro marks may be rejected. Ordinary
	// C++ has to pass both in a class without UCLASS and among the unmarked members of a reflected
	// class, or headers could not mix native and reflected code.
	TEST(Diagnostics, NeverExaminesWhatIsNotReflected)
	{
		// The unmarked members of UX repeat faults that the table rejects once they are marked: a
		// TMap property, a bit field, a parameter without a name and of type int, and a fixed-size
		// array. FNative does the same outside a reflected class. If a check ran before looking
		// for the macro, one of these lines would give a message.
		const std::vector<std::string> Errors = ParseErrors(
		    "#include \"T.generated.h\"\n"
		    "class FNative { TMap<int, double*> Table; int Bits : 3; void Run(int, double); };\n"
		    "UCLASS() class UX : public UObject { GENERATED_BODY()\n"
		    "	TMap<int32, FString> Lookup;\n"
		    "	uint8 bFlag : 1;\n"
		    "	void Unnamed(int);\n"
		    "	UObject* Raw[4];\n"
		    "};\n");
		// The streamed part is evaluated only when the check fails, that is when there is at least
		// one error, so front() is not called on an empty vector.
		EXPECT_TRUE(Errors.empty()) << Errors.front();
	}
} // namespace HeaderTool::Test
