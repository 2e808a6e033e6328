/*
 * Checks the errors that come from generating code, for headers whose syntax is accepted but whose
 * declarations cannot be turned into generated code. Each source goes through Emit, which returns
 * messages and files together, so a test can require the exact message and also that no file came
 * out. A table covers single faults, and a last test covers several faults spread over two
 * classes.
 */
#include "EmitterTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace HeaderTool::Test
{
	namespace
	{
		struct FRejectCase
		{
			const char* Source; // follows line 1 of T.h
			const char* Expected;
		};

		const std::string ClassHead = "UCLASS() class UX : public UObject { GENERATED_BODY() public:\n";

		const FRejectCase RejectCases[] = {
		    // What the generated code cannot express yet
		    {"@	UPROPERTY() TSubclassOf<UObject> Kind; };\n", "T.h:3: error: TSubclassOf property 'Kind' is not supported yet"},
		    {"@	UPROPERTY() TArray<TSubclassOf<UObject>> Kinds; };\n", "T.h:3: error: TSubclassOf property 'Kinds' is not supported yet"},
		    {"@	UFUNCTION() void Make(TSubclassOf<UObject> Kind); };\n", "T.h:3: error: TSubclassOf parameter 'Kind' of 'Make' is not supported yet"},
		    {"@	UFUNCTION() TSubclassOf<UObject> Kind(); };\n", "T.h:3: error: TSubclassOf return value of 'Kind' is not supported yet"},
		    {"@	UFUNCTION() void Look(const UObject* Target); };\n", "T.h:3: error: const object pointer parameter 'Target' of 'Look' is not supported"},
		    {"UINTERFACE() class UPluggable : public UInterface { GENERATED_BODY() };\n"
		     "class IPluggable { GENERATED_BODY()\n"
		     "	UFUNCTION() virtual void Plug(); };\n",
		     "T.h:4: error: UFUNCTION 'Plug' of interface 'IPluggable' is not supported yet"},
		    // Declarations that could never be generated
		    {"@	UPROPERTY(Instanced) int32 Count; };\n", "T.h:3: error: Instanced property 'Count' must be an object pointer or an array of them"},
		    {"@	UPROPERTY(Instanced) TArray<FVector2D> Points; };\n", "T.h:3: error: Instanced property 'Points' must be an object pointer or an array of them"},
		    {"@	UFUNCTION() virtual void Run() = 0; };\n", "T.h:3: error: UFUNCTION 'Run' cannot be pure virtual: class 'UX' must be constructible"},
		    {"@	UFUNCTION(BlueprintNativeEvent) void Run(); };\n", "T.h:3: error: BlueprintNativeEvent 'Run' needs 'Run_Implementation' declared in 'UX'"},
		    {"@	UFUNCTION() int32 Get(int32 ReturnValue); };\n", "T.h:3: error: parameter 'ReturnValue' of 'Get' has the name of its return value"},
		    {"UCLASS() class UX { GENERATED_BODY() };\n", "T.h:2: error: class 'UX' must derive from UObject or a class derived from it"},
		    {"UCLASS() class UX : public FTickable { GENERATED_BODY() };\n", "T.h:2: error: base 'FTickable' of class 'UX' is not a reflected class"},
		    {"UINTERFACE() class UX : public UObject { GENERATED_BODY() };\nclass IX { GENERATED_BODY() };\n", "T.h:2: error: interface 'UX' must derive from UInterface"},
		    {"USTRUCT() struct FX : public Detail::FBase { GENERATED_BODY() };\n", "T.h:2: error: base 'Detail::FBase' of struct 'FX' is not a reflected struct"},
		};
	} // namespace

	TEST(EmitterDiagnostics, RejectsWhatItCannotGenerateAndWritesNothing)
	{
		for (const FRejectCase& Case : RejectCases)
		{
			std::string Source = Case.Source;
			if (Source[0] == '@')
			{
				Source.replace(0, 1, ClassHead);
			}
			// Has to follow the replacement, so that a failure shows the text that was really
			// emitted from.
			SCOPED_TRACE(Source);
			const FEmitted Emitted = Emit(Source);
			EXPECT_EQ(Emitted.Errors, std::vector<std::string>{Case.Expected});
			// One bad declaration must hold back the output as a whole, not just its own part.
			EXPECT_TRUE(Emitted.Files.empty());
		}
	}

	TEST(EmitterDiagnostics, ReportsEveryProblemOfTheModule)
	{
		const FEmitted Emitted = Emit(ClassHead +
		                              "	UPROPERTY(Instanced) FName Tag;\n"
		                              "	UFUNCTION(BlueprintNativeEvent) void Run();\n"
		                              "};\n"
		                              "UCLASS() class UY : public FPlain { GENERATED_BODY() };\n");
		EXPECT_EQ(Emitted.Errors, (std::vector<std::string>{
		                              "T.h:3: error: Instanced property 'Tag' must be an object pointer or an array of them",
		                              "T.h:4: error: BlueprintNativeEvent 'Run' needs 'Run_Implementation' declared in 'UX'",
		                              "T.h:6: error: base 'FPlain' of class 'UY' is not a reflected class",
		                          }));
	}
} // namespace HeaderTool::Test
