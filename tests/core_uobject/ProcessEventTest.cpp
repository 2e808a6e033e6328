/*
 * Checks what ProcessEvent carries into and out of a function whose body is a C++ callback. A test
 * makes an object of a content class, prepares an FParmBlock for one UFunction, passes the block
 * to ProcessEvent and reads it afterwards. The body works through FContentCall on the call's own
 * copies: references, outputs and the return value come back to the block, while inputs and locals
 * do not. The classes are built on first use and kept in function statics, and the bodies find
 * their parameters under the names declared there.
 */
#include "ObjectTestSupport.h"

#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

namespace
{
	// Counts runs of Combine alone, so a test can tell a body that never ran from one that ran
	// without visible effect.
	int32 GRuns = 0;

	// With Amount 5, Label "caller's" and Total 10, Summary becomes "caller's/5", Amount grows to
	// 105, Total to 115, and the return value is 210. The caller must see the last three results
	// but not the new Amount or Label.
	void Combine(FContentCall& Call)
	{
		++GRuns;
		int32& Amount = Call.Get<int32>(TEXT("Amount"));
		FString& Label = Call.Get<FString>(TEXT("Label"));
		// Built before the inputs are changed, so it shows the values as they arrived.
		Call.Get<FString>(TEXT("Summary")) = FString::Printf(TEXT("%s/%d"), *Label, Amount);
		// Changes to inputs passed by value stay in this call.
		Amount += 100;
		Label = TEXT("changed by the body");
		// Adds to the old value instead of setting it, so the result is right only if the caller's
		// Total was copied in as well as out.
		Call.Get<int32>(TEXT("Total")) += Amount;
		Call.Get<int32>(TEXT("ReturnValue")) = Amount * 2;
	}

	void Add(FContentCall& Call)
	{
		// Found once: a call should count only what the call itself does, not name lookups.
		static UProperty* const A = Call.GetFunction()->FindPropertyByName(TEXT("A"));
		// Being static, these pointers are set by the first call and belong to that call's
		// function, so this body can serve only one UFunction.
		static UProperty* const B = Call.GetFunction()->FindPropertyByName(TEXT("B"));
		static UProperty* const Result = Call.GetFunction()->GetReturnProperty();
		uint8* Locals = Call.GetLocals();
		*Result->ContainerPtrToValuePtr<float>(Locals) = float(*A->ContainerPtrToValuePtr<int32>(Locals)) + *B->ContainerPtrToValuePtr<float>(Locals);
	}

	// Reports its locals as it finds them and then dirties all three. If they were not reset, a
	// second call would report "9:left behind by an earlier call:1" instead of "0::0".
	void Tally(FContentCall& Call)
	{
		int32& Visits = Call.Get<int32>(TEXT("Visits"));
		FString& Scratch = Call.Get<FString>(TEXT("Scratch"));
		TArray<FString>& Seen = Call.Get<TArray<FString>>(TEXT("Seen"));
		Call.Get<FString>(TEXT("ReturnValue")) = FString::Printf(TEXT("%d:%s:%d"), Visits, *Scratch, Seen.Num());
		Visits = 9;
		Scratch = TEXT("left behind by an earlier call");
		Seen.Add(Scratch);
	}

	// Calls itself through ProcessEvent until Depth is 0 and strings the numbers together: Depth 2
	// gives "2" plus the inner "10", so "210". Mine is a second copy of Depth that is checked
	// after the inner call.
	void Countdown(FContentCall& Call)
	{
		const int32 Depth = Call.Get<int32>(TEXT("Depth"));
		Call.Get<int32>(TEXT("Mine")) = Depth;
		Call.Get<FString>(TEXT("Trail")) = FString::FromInt(Depth);
		if (Depth > 0)
		{
			// The inner call gets a parameter block of its own, so its Depth and return value
			// cannot overwrite the ones of this call.
			FParmBlock Inner(Call.GetFunction());
			Inner.Get<int32>(TEXT("Depth")) = Depth - 1;
			Call.GetSelf()->ProcessEvent(Call.GetFunction(), Inner.GetData());
			Call.Get<FString>(TEXT("Trail")) += Inner.Get<FString>(TEXT("ReturnValue"));
		}
		// The inner calls must not have touched this call's locals.
		const bool bMineKept = Call.Get<int32>(TEXT("Mine")) == Depth;
		// An added "!" shows in the final text that some level found its locals changed, however
		// deep it happened.
		Call.Get<FString>(TEXT("ReturnValue")) = Call.Get<FString>(TEXT("Trail")) + (bMineKept ? TEXT("") : TEXT("!"));
	}

	UClass* GetCalcClass()
	{
		// Parameters and locals must be declared with the names and types that the bodies ask for.
		// Unimplemented gets a null body on purpose.
		static UClass* Class = FContentClassBuilder(TEXT("/Game/CallTest/Calc.Calc_C"), UObject::StaticClass())
								   .Function(TEXT("Combine"),
									   {
										   FContentParam::Input(TEXT("Amount"), FContentType::MakeInt()),
										   FContentParam::Input(TEXT("Label"), FContentType::MakeString()),
										   FContentParam::Reference(TEXT("Total"), FContentType::MakeInt()),
										   FContentParam::Output(TEXT("Summary"), FContentType::MakeString()),
										   FContentParam::Return(FContentType::MakeInt()),
									   },
									   &Combine)
								   .Function(TEXT("Tally"), {FContentParam::Return(FContentType::MakeString()), FContentParam::Local(TEXT("Visits"), FContentType::MakeInt()), FContentParam::Local(TEXT("Scratch"), FContentType::MakeString()), FContentParam::Local(TEXT("Seen"), FContentType::MakeArray(FContentType::MakeString()))}, &Tally)
								   .Function(TEXT("Countdown"), {FContentParam::Input(TEXT("Depth"), FContentType::MakeInt()), FContentParam::Return(FContentType::MakeString()), FContentParam::Local(TEXT("Mine"), FContentType::MakeInt()), FContentParam::Local(TEXT("Trail"), FContentType::MakeString())}, &Countdown)
								   .Function(TEXT("Add"), {FContentParam::Input(TEXT("A"), FContentType::MakeInt()), FContentParam::Input(TEXT("B"), FContentType::MakeFloat()), FContentParam::Return(FContentType::MakeFloat())}, &Add)
								   .Function(TEXT("Unimplemented"), {FContentParam::Reference(TEXT("Log"), FContentType::MakeString()), FContentParam::Return(FContentType::MakeInt())}, nullptr)
								   .Build();
		return Class;
	}

	// Three generations of one function: each override adds to the log and calls its parent's version.
	void DescribeBase(FContentCall& Call)
	{
		// Raising Level by 1000 changes this version's copy alone. For Level 7 it returns 1007,
		// while the child that called it must still read 7.
		int32& Level = Call.Get<int32>(TEXT("Level"));
		Call.Get<FString>(TEXT("Log")) += FString::Printf(TEXT("base(%d)"), Level);
		Level += 1000;
		Call.Get<int32>(TEXT("ReturnValue")) = Level;
	}

	void DescribeChild(FContentCall& Call)
	{
		// Set before the parent runs and read after it, so the parent's frame must not disturb
		// this local.
		Call.Get<FString>(TEXT("Note")) = TEXT("kept");
		Call.Get<FString>(TEXT("Log")) += TEXT("child;");
		// Takes no arguments: the parent works with the parameters of this call, and its additions
		// to Log and its return value are there when it comes back.
		Call.CallParent();
		Call.Get<FString>(TEXT("Log")) += FString::Printf(TEXT(";level %d;%s"), Call.Get<int32>(TEXT("Level")), *Call.Get<FString>(TEXT("Note")));
		Call.Get<int32>(TEXT("ReturnValue")) += 1;
	}

	void DescribeGrandchild(FContentCall& Call)
	{
		Call.Get<FString>(TEXT("Log")) += TEXT("grand;");
		Call.CallParent();
		// Applied last, to what the child returned: for Level 7 the chain gives 1007, then 1008,
		// then 2016. Another order of the calls would give another number.
		Call.Get<int32>(TEXT("ReturnValue")) *= 2;
	}

	UClass* GetSpeakerClass()
	{
		static UClass* Class = FContentClassBuilder(TEXT("/Game/CallTest/Speaker.Speaker_C"), UObject::StaticClass())
								   .Function(TEXT("Describe"), {FContentParam::Input(TEXT("Level"), FContentType::MakeInt()), FContentParam::Reference(TEXT("Log"), FContentType::MakeString()), FContentParam::Return(FContentType::MakeInt())}, &DescribeBase)
								   .Build();
		return Class;
	}

	UClass* GetHeraldClass()
	{
		// Note belongs to the override alone; the parent's version does not declare it. Asking for
		// the parent class here also builds it first, whichever class a test uses first.
		static UClass* Class = FContentClassBuilder(TEXT("/Game/CallTest/Herald.Herald_C"), GetSpeakerClass())
								   .Override(TEXT("Describe"), &DescribeChild, {FContentParam::Local(TEXT("Note"), FContentType::MakeString())})
								   .Build();
		return Class;
	}

	UClass* GetCrierClass()
	{
		static UClass* Class = FContentClassBuilder(TEXT("/Game/CallTest/Crier.Crier_C"), GetHeraldClass())
								   .Override(TEXT("Describe"), &DescribeGrandchild)
								   .Build();
		return Class;
	}

	class ProcessEventTest : public testing::Test
	{
	protected:
		void SetUp() override { GRuns = 0; }

		/** A Combine block as a caller fills it in. */
		static void FillCombine(FParmBlock& Parms)
		{
			Parms.Get<int32>(TEXT("Amount")) = 5;
			Parms.Get<FString>(TEXT("Label")) = TEXT("caller's");
			Parms.Get<int32>(TEXT("Total")) = 10;
			Parms.Get<FString>(TEXT("Summary")) = TEXT("old");
			// Combine would return something else, so finding -7 afterwards shows that the return
			// value was not touched. "old" in Summary serves the same purpose.
			Parms.Get<int32>(TEXT("ReturnValue")) = -7;
		}

		// Repeats the values of FillCombine, so the two have to be changed together.
		static void ExpectCombineUntouched(const FParmBlock& Parms)
		{
			EXPECT_EQ(Parms.Get<int32>(TEXT("Amount")), 5);
			EXPECT_EQ(Parms.Get<FString>(TEXT("Label")), FString(TEXT("caller's")));
			EXPECT_EQ(Parms.Get<int32>(TEXT("Total")), 10);
			EXPECT_EQ(Parms.Get<FString>(TEXT("Summary")), FString(TEXT("old")));
			EXPECT_EQ(Parms.Get<int32>(TEXT("ReturnValue")), -7);
		}
	};
}

TEST_F(ProcessEventTest, OutputsComeBackAndInputsStayAsTheCallerGaveThem)
{
	UObject* Calc = NewObject<UObject>(GetTransientPackage(), GetCalcClass());
	UFunction* Function = Calc->FindFunctionChecked(TEXT("Combine"));
	FParmBlock Parms(Function);
	FillCombine(Parms);

	Calc->ProcessEvent(Function, Parms.GetData());

	EXPECT_EQ(GRuns, 1);
	EXPECT_EQ(Parms.Get<FString>(TEXT("Summary")), FString(TEXT("caller's/5")));
	// 10 from the caller plus the raised Amount of 105.
	EXPECT_EQ(Parms.Get<int32>(TEXT("Total")), 115);
	EXPECT_EQ(Parms.Get<int32>(TEXT("ReturnValue")), 210);
	EXPECT_EQ(Parms.Get<int32>(TEXT("Amount")), 5);
	EXPECT_EQ(Parms.Get<FString>(TEXT("Label")), FString(TEXT("caller's")));
}

TEST_F(ProcessEventTest, NothingRunsOnAnObjectPendingKill)
{
	UObject* Calc = NewObject<UObject>(GetTransientPackage(), GetCalcClass());
	UFunction* Function = Calc->FindFunctionChecked(TEXT("Combine"));
	FParmBlock Parms(Function);
	FillCombine(Parms);

	Calc->MarkPendingKill();
	Calc->ProcessEvent(Function, Parms.GetData());
	EXPECT_EQ(GRuns, 0);
	ExpectCombineUntouched(Parms);

	// The same object, function and block now run, which shows that the pending-kill mark alone
	// had stopped the first call.
	Calc->ClearPendingKill();
	Calc->ProcessEvent(Function, Parms.GetData());
	EXPECT_EQ(GRuns, 1);
}

TEST_F(ProcessEventTest, AFunctionWithoutABodyRunsNothing)
{
	UObject* Calc = NewObject<UObject>(GetTransientPackage(), GetCalcClass());
	UFunction* Function = Calc->FindFunctionChecked(TEXT("Unimplemented"));
	EXPECT_EQ(Function->ContentBody, nullptr);
	FParmBlock Parms(Function);
	// Both values are set beforehand because they would normally be copied back; a call that has
	// no body must not clear them.
	Parms.Get<FString>(TEXT("Log")) = TEXT("as the caller left it");
	Parms.Get<int32>(TEXT("ReturnValue")) = 42;

	Calc->ProcessEvent(Function, Parms.GetData());

	EXPECT_EQ(Parms.Get<FString>(TEXT("Log")), FString(TEXT("as the caller left it")));
	EXPECT_EQ(Parms.Get<int32>(TEXT("ReturnValue")), 42);
}

TEST_F(ProcessEventTest, LocalsStartFreshInEveryCall)
{
	UObject* Calc = NewObject<UObject>(GetTransientPackage(), GetCalcClass());
	UFunction* Function = Calc->FindFunctionChecked(TEXT("Tally"));
	// The first call would pass even if locals were never reset. The later ones come after Tally
	// has left its locals dirty.
	for (int32 Call = 0; Call < 3; ++Call)
	{
		FParmBlock Parms(Function);
		Calc->ProcessEvent(Function, Parms.GetData());
		EXPECT_EQ(Parms.Get<FString>(TEXT("ReturnValue")), FString(TEXT("0::0"))) << "call " << Call;
	}
}

TEST_F(ProcessEventTest, ARecursiveCallKeepsItsOwnLocals)
{
	UObject* Calc = NewObject<UObject>(GetTransientPackage(), GetCalcClass());
	UFunction* Function = Calc->FindFunctionChecked(TEXT("Countdown"));
	FParmBlock Parms(Function);
	Parms.Get<int32>(TEXT("Depth")) = 4;
	Calc->ProcessEvent(Function, Parms.GetData());
	// Each level puts its own Depth before the text of the level below, down to 0, and no level
	// added a "!".
	EXPECT_EQ(Parms.Get<FString>(TEXT("ReturnValue")), FString(TEXT("43210")));
}

TEST_F(ProcessEventTest, CallParentRunsEachParentsVersionWithTheSameParameters)
{
	struct FCase
	{
		UClass* Class;
		const TCHAR* Log;
		int32 ReturnValue;
	};
	const FCase Cases[] = {
		{GetSpeakerClass(), TEXT("start:base(7)"), 1007},
		{GetHeraldClass(), TEXT("start:child;base(7);level 7;kept"), 1008},
		{GetCrierClass(), TEXT("start:grand;child;base(7);level 7;kept"), 2016},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(TCHAR_TO_UTF8(*Case.Class->GetName()));
		UObject* Object = NewObject<UObject>(GetTransientPackage(), Case.Class);
		UFunction* Function = Object->FindFunctionChecked(TEXT("Describe"));
		// Looking the function up by name on the object gives the version of its own class, so
		// each case starts at a different depth of the chain.
		EXPECT_EQ(Function->GetOuter(), Case.Class);
		FParmBlock Parms(Function);
		Parms.Get<int32>(TEXT("Level")) = 7;
		Parms.Get<FString>(TEXT("Log")) = TEXT("start:");
		Object->ProcessEvent(Function, Parms.GetData());
		EXPECT_EQ(Parms.Get<FString>(TEXT("Log")), FString(Case.Log));
		EXPECT_EQ(Parms.Get<int32>(TEXT("ReturnValue")), Case.ReturnValue);
		// The base raised its copy of Level, but an input must not change in the caller's block.
		EXPECT_EQ(Parms.Get<int32>(TEXT("Level")), 7);
	}
}

TEST_F(ProcessEventTest, TheFunctionGivenRunsNotTheObjectsOverride)
{
	UObject* Crier = NewObject<UObject>(GetTransientPackage(), GetCrierClass());
	// ProcessEvent runs exactly the function it is handed and does not look for an override by
	// name. Crier's own version would have put "grand;child;" before the base text and returned
	// 2004.
	UFunction* Base = GetSpeakerClass()->FindFunctionByName(TEXT("Describe"));
	FParmBlock Parms(Base);
	Parms.Get<int32>(TEXT("Level")) = 1;
	Crier->ProcessEvent(Base, Parms.GetData());
	EXPECT_EQ(Parms.Get<FString>(TEXT("Log")), FString(TEXT("base(1)")));
	EXPECT_EQ(Parms.Get<int32>(TEXT("ReturnValue")), 1001);
}

TEST_F(ProcessEventTest, ACallWithPlainParametersTouchesNoHeap)
{
	UObject* Calc = NewObject<UObject>(GetTransientPackage(), GetCalcClass());
	UFunction* Function = Calc->FindFunctionChecked(TEXT("Add"));
	FParmBlock Parms(Function);
	Parms.Get<int32>(TEXT("A")) = 2;
	Parms.Get<float>(TEXT("B")) = 0.5f;
	// An uncounted first call gets the one-time work done, such as setting the static property
	// pointers in Add.
	Calc->ProcessEvent(Function, Parms.GetData());

	// The frame, its copies of the parameters and the call record all live on the stack.
	FScopedAllocationCounter Counter;
	Calc->ProcessEvent(Function, Parms.GetData());
	// Read before the name lookup in the next check, so nothing but the call itself lies between
	// the counter's start and this reading.
	EXPECT_EQ(Counter.HeapEvents(), 0u);
	EXPECT_EQ(Parms.Get<float>(TEXT("ReturnValue")), 2.5f);
}
