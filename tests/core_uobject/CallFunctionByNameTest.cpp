/*
 * Checks calling an object's function from a text command such as a function name followed by its
 * arguments. A class built at run time offers three functions that share one native callback, and
 * this callback copies what it received into a global record. A test sends a command and then
 * compares the record with what the command spelt out. For a command that must fail, it checks
 * that the callback never ran and what was written to the capturing output device.
 */
#include "ObjectTestSupport.h"

#include "Misc/OutputDeviceNull.h"
#include "Misc/OutputDeviceRedirector.h"
#include "UObject/NoExportTypes.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

namespace
{
	/** What the last call received. */
	struct FRecorded
	{
		// Separates "not called" from "called with default values", which would otherwise look the
		// same.
		int32 Calls = 0;
		FString Function;
		int32 Count = 0;
		FString Label;
		bool bFlag = false;
		FName Tag;
		float Ratio = 0.0f;
		FVector2D Where;
	};
	// Global because the callback is a plain function that knows nothing of the fixture; SetUp
	// clears it for each test.
	FRecorded GRecorded;

	// Reads parameters by name, so one body serves functions with different parameter lists.
	// Count, Label and bFlag are declared by all three.
	void Record(FContentCall& Call)
	{
		++GRecorded.Calls;
		GRecorded.Function = Call.GetFunction()->GetName();
		GRecorded.Count = Call.Get<int32>(TEXT("Count"));
		GRecorded.Label = Call.Get<FString>(TEXT("Label"));
		GRecorded.bFlag = Call.Get<bool>(TEXT("bFlag"));
		// Only the function named Record declares Tag, Ratio and Where. One look for Tag is
		// enough, as the three are declared together.
		if (Call.GetFunction()->FindPropertyByName(TEXT("Tag")))
		{
			GRecorded.Tag = Call.Get<FName>(TEXT("Tag"));
			GRecorded.Ratio = Call.Get<float>(TEXT("Ratio"));
			GRecorded.Where = Call.Get<FVector2D>(TEXT("Where"));
		}
	}

	// The class is built on the first call and then shared by the tests, each of which makes its
	// own object of it.
	UClass* GetConsoleClass()
	{
		// FUNC_Exec opens a function to commands. The function Secret is declared without these
		// flags, so it runs only when forced.
		const EFunctionFlags Exec = FUNC_Public | FUNC_BlueprintCallable | FUNC_Exec;
		static UClass* Class = FContentClassBuilder(TEXT("/Game/ConsoleTest/Console.Console_C"), UObject::StaticClass())
								   .Function(TEXT("Pay"), {FContentParam::Input(TEXT("Count"), FContentType::MakeInt()), FContentParam::Input(TEXT("Label"), FContentType::MakeString()), FContentParam::Input(TEXT("bFlag"), FContentType::MakeBool())}, &Record, Exec)
								   .Function(TEXT("Record"),
									   {
										   FContentParam::Input(TEXT("Count"), FContentType::MakeInt()),
										   FContentParam::Input(TEXT("Label"), FContentType::MakeString()),
										   FContentParam::Input(TEXT("bFlag"), FContentType::MakeBool()),
										   FContentParam::Input(TEXT("Tag"), FContentType::MakeName()),
										   FContentParam::Input(TEXT("Ratio"), FContentType::MakeFloat()),
										   FContentParam::Input(TEXT("Where"), FContentType::MakeStruct(Z_Construct_UScriptStruct_FVector2D())),
										   FContentParam::Return(FContentType::MakeInt()),
									   },
									   &Record, Exec)
								   .Function(TEXT("Secret"), {FContentParam::Input(TEXT("Count"), FContentType::MakeInt()), FContentParam::Input(TEXT("Label"), FContentType::MakeString()), FContentParam::Input(TEXT("bFlag"), FContentType::MakeBool())}, &Record)
								   .Build();
		return Class;
	}

	class CallFunctionByNameTest : public testing::Test
	{
	protected:
		void SetUp() override
		{
			GRecorded = FRecorded();
			Console = NewObject<UObject>(GetTransientPackage(), GetConsoleClass());
		}

		bool Call(const TCHAR* Command, bool bForce = false) { return Console->CallFunctionByNameWithArguments(Command, Output, nullptr, bForce); }

		UObject* Console = nullptr;
		FCapturingOutputDevice Output;
	};
}

TEST_F(CallFunctionByNameTest, ArgumentsAreImportedInParameterOrder)
{
	struct FCase
	{
		const TCHAR* Command;
		const TCHAR* Function;
		int32 Count;
		const TCHAR* Label;
		bool bFlag;
		// Null for rows whose function has no Tag, Ratio or Where; the loop then skips those three
		// checks.
		const TCHAR* Tag;
		float Ratio;
		FVector2D Where;
	};
	// The third row has leading spaces and a tab as separator, and its "()" leaves the vector at
	// zero. The fourth finds the function in lower case, takes 1 as true, leaves X at 0 because
	// only Y is given, and ignores the words after the last parameter.
	const FCase Cases[] = {
		{TEXT("Pay 12 \"two words\" True"), TEXT("Pay"), 12, TEXT("two words"), true, nullptr, 0.0f, FVector2D()},
		{TEXT("Record 12 \"two words\" True Gold 1.5 (X=1.5,Y=2)"), TEXT("Record"), 12, TEXT("two words"), true, TEXT("Gold"), 1.5f, FVector2D(1.5f, 2.0f)},
		{TEXT("  Record\t-3 plain false \"Old Smaug\" 2 ()"), TEXT("Record"), -3, TEXT("plain"), false, TEXT("Old Smaug"), 2.0f, FVector2D()},
		{TEXT("record 0 \"with \\\"quotes\\\"\" 1 None -0.25 (Y=4) ignored extra"), TEXT("Record"), 0, TEXT("with \"quotes\""), true, TEXT("None"), -0.25f, FVector2D(0.0f, 4.0f)},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(TCHAR_TO_UTF8(Case.Command));
		// Cleared for each row, so that exactly one call is expected every time and no value is
		// left over from the row before.
		GRecorded = FRecorded();
		EXPECT_TRUE(Call(Case.Command));
		EXPECT_EQ(GRecorded.Calls, 1);
		EXPECT_EQ(GRecorded.Function, FString(Case.Function));
		EXPECT_EQ(GRecorded.Count, Case.Count);
		// Uses Equals because == would accept a label in the wrong letter case.
		EXPECT_TRUE(GRecorded.Label.Equals(Case.Label)) << TCHAR_TO_UTF8(*GRecorded.Label);
		EXPECT_EQ(GRecorded.bFlag, Case.bFlag);
		if (Case.Tag)
		{
			EXPECT_EQ(GRecorded.Tag, FName(Case.Tag));
			// Comparing floats exactly works here because 1.5, 2 and -0.25 have exact binary
			// forms.
			EXPECT_EQ(GRecorded.Ratio, Case.Ratio);
			EXPECT_EQ(GRecorded.Where, Case.Where);
		}
		EXPECT_EQ(Output.Lines.Num(), 0) << Output.Joined();
	}
}

TEST_F(CallFunctionByNameTest, AFunctionNotForTheConsoleRunsOnlyWhenForced)
{
	EXPECT_FALSE(Call(TEXT("Secret 1 a True")));
	EXPECT_EQ(GRecorded.Calls, 0);
	EXPECT_TRUE(Call(TEXT("Secret 1 a True"), true));
	EXPECT_EQ(GRecorded.Calls, 1);
	EXPECT_EQ(GRecorded.Function, FString(TEXT("Secret")));
}

TEST_F(CallFunctionByNameTest, NothingIsCalledWithoutAKnownFunction)
{
	// "Pay_" shows that the whole word must match and not just its beginning.
	const TCHAR* const Commands[] = {TEXT(""), TEXT("   "), TEXT("Nowhere 12 \"two words\" True"), TEXT("Pay_ 12 x True"), nullptr};
	for (const TCHAR* Command : Commands)
	{
		// Forced, so a missing FUNC_Exec cannot be the reason for the refusal. The message avoids
		// converting the null command to text.
		EXPECT_FALSE(Call(Command, true)) << (Command ? TCHAR_TO_UTF8(Command) : "null");
	}
	EXPECT_EQ(GRecorded.Calls, 0);
	// An unknown function is refused silently, unlike a bad argument, which is reported.
	EXPECT_EQ(Output.Lines.Num(), 0) << Output.Joined();
}

TEST_F(CallFunctionByNameTest, ABadOrMissingArgumentIsReportedAndNothingIsCalled)
{
	struct FCase
	{
		const TCHAR* Command;
		const TCHAR* Parameter;
		const TCHAR* Function;
	};
	// 99999999999 is above the int32 limit of 2147483647, the vector has no member Z, and the last
	// row lacks its closing bracket. That row also shows that the report repeats the function name
	// as typed, not as declared.
	const FCase Cases[] = {
		{TEXT("Pay abc \"two words\" True"), TEXT("Count"), TEXT("Pay")},
		{TEXT("Pay 99999999999 x True"), TEXT("Count"), TEXT("Pay")},
		{TEXT("Pay"), TEXT("Count"), TEXT("Pay")},
		{TEXT("Pay 12"), TEXT("Label"), TEXT("Pay")},
		{TEXT("Pay 12 \"unterminated"), TEXT("Label"), TEXT("Pay")},
		{TEXT("  Pay 12 x maybe"), TEXT("bFlag"), TEXT("Pay")},
		{TEXT("Record 1 a True Gold"), TEXT("Ratio"), TEXT("Record")},
		{TEXT("Record 1 a True Gold 1.5 (X=1,Z=2)"), TEXT("Where"), TEXT("Record")},
		{TEXT("record 1 a True Gold 1.5 (X=1"), TEXT("Where"), TEXT("record")},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(TCHAR_TO_UTF8(Case.Command));
		// Leaves only this row's report to count. The call record is not cleared, since it must
		// stay at zero through all rows.
		Output.Lines.Empty();
		EXPECT_FALSE(Call(Case.Command));
		EXPECT_EQ(GRecorded.Calls, 0);
		// An assertion, because the first line is read below.
		ASSERT_EQ(Output.Lines.Num(), 1) << Output.Joined();
		// The command is quoted whole, with its leading spaces where it has them.
		const FString Expected = FString::Printf(TEXT("'%s': Bad or missing property '%s' when trying to call %s"), Case.Command, Case.Parameter, Case.Function);
		EXPECT_TRUE(Output.Lines[0].Equals(Expected)) << Output.Joined();
	}
}

TEST_F(CallFunctionByNameTest, TheNullDeviceDiscardsTheReport)
{
	FCapturingOutputDevice Log;
	// Listens on the global log as well, to notice a report that goes there instead of to the
	// device passed in.
	GLog->AddOutputDevice(&Log);
	FOutputDeviceNull Null;
	const bool bCalled = Console->CallFunctionByNameWithArguments(TEXT("Pay abc x True"), Null, nullptr);
	// Done before the expectations, since the log device is a local variable and must not stay
	// registered after the test.
	GLog->RemoveOutputDevice(&Log);
	EXPECT_FALSE(bCalled);
	EXPECT_EQ(GRecorded.Calls, 0);
	EXPECT_EQ(Log.Lines.Num(), 0) << Log.Joined();
}
