/*
 * Exercises the reflection data generated for the Gadget classes against a running object system,
 * and supplies the native bodies those classes declare. The tests look types up by path, compare
 * flags and offsets with the C++ declarations, and call functions both as ordinary C++ and through
 * ProcessEvent. For the second way FParmBlock plays the content caller: it takes its layout from
 * the UFunction, the test fills in arguments by name, ProcessEvent works on the raw block, and
 * results are read from that same block. LastPower and the registration log serve as evidence of
 * what ran and in which order.
 */
#include "Gadget.h"

#include "UObject/ContentClass.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

// The fixture's native bodies; everything else about these classes is what the header tool generated.

UGadget::UGadget(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
    , Core(nullptr)
    , Secret(0)
{
}

// Power is stored before Part is looked at, so LastPower shows that this body ran even when the
// answer is false.
bool UGadget::CanRun_Implementation(UGadgetPart* Part, int32 Power)
{
	LastPower = Power;
	// A null Part gives false without reading Size. Equal values pass, so a part of size 3 needs a
	// power of at least 3.
	return Part && Part->Size <= Power;
}

int32 UGadget::Twice(int32 Value)
{
	return 2 * Value;
}

// OutText is written even for an empty Prefix; the return value alone tells the caller whether
// there was one. "Big" gives "Big gadget" and true.
bool UGadget::Describe(const FText& Prefix, FString& OutText) const
{
	OutText = Prefix.ToString() + TEXT(" gadget");
	return !Prefix.IsEmpty();
}

namespace
{
	// A function's parameter block laid out by its reflected properties, as content would call it.
	class FParmBlock
	{
	public:
		// Keeps the pointer for the destructor, so the function must outlive the block.
		explicit FParmBlock(UFunction* InFunction)
		    : Function(InFunction)
		{
			// Storage has a fixed 256 bytes, so a function whose parameters take more is reported
			// here.
			EXPECT_LE(Function->GetStructureSize(), int32(sizeof(Storage)));
			// Types such as FString and FText must be initialised before anything is assigned to
			// them; raw bytes would not do.
			Function->InitializeStruct(Storage);
		}
		// Pairs with InitializeStruct, so that strings received through output parameters are
		// released with the block.
		~FParmBlock() { Function->DestroyStruct(Storage); }

		// T has to be the parameter's real C++ type, since the property supplies just an address
		// and nothing here compares types. The reference points into Storage, so the same call
		// sets an argument before ProcessEvent and reads a result after it.
		template <typename T>
		T& Get(const TCHAR* Name)
		{
			UProperty* Property = Function->FindPropertyByName(Name);
			EXPECT_NE(Property, nullptr);
			return *Property->ContainerPtrToValuePtr<T>(Storage);
		}
		void* GetData() { return Storage; }

	private:
		UFunction* Function;
		// Plain aligned bytes instead of typed members, because the layout is known only at run
		// time, from Function.
		alignas(16) uint8 Storage[256];
	};

	UGadgetPart* MakePart(int32 Size)
	{
		UGadgetPart* Part = NewObject<UGadgetPart>();
		Part->Size = Size;
		return Part;
	}

	// For messages: the names here are ASCII.
	std::string ToAnsi(const TCHAR* Text)
	{
		std::string Result;
		for (; *Text; ++Text)
		{
			Result += char(*Text);
		}
		return Result;
	}

	// Distance in bytes, so it can be compared directly with a reflected offset. Member may also
	// be a base subobject, as with the interface pointer in the layout test.
	std::ptrdiff_t OffsetIn(const void* Object, const void* Member)
	{
		return static_cast<const uint8*>(Member) - static_cast<const uint8*>(Object);
	}

	// Gives the index of the first entry that matches in full. An absent entry records a failure
	// and yields -1, so the caller can go on comparing.
	int32 FindInLog(const FString& Entry)
	{
		const TArray<FString>& Log = GetCompiledInRegistrationLog();
		for (int32 Index = 0; Index < Log.Num(); ++Index)
		{
			if (Log[Index] == Entry)
			{
				return Index;
			}
		}
		ADD_FAILURE() << "not in the registration log: " << ToAnsi(*Entry);
		return -1;
	}
} // namespace

// Comparing pointers, not names, shows that the path lookup and StaticClass lead to one and the
// same object. The paths leave out the C++ prefix: UGadgetPart is found as GadgetPart.
TEST(GeneratedFixture, TypesAreFoundByPathOnceTheObjectSystemStarted)
{
	const struct
	{
		const TCHAR* Path;
		UClass* Class;
	} Classes[] = {
	    {TEXT("/Script/Gadgets.GadgetPart"), UGadgetPart::StaticClass()},
	    {TEXT("/Script/Gadgets.Pluggable"), UPluggable::StaticClass()},
	    {TEXT("/Script/Gadgets.Gadget"), UGadget::StaticClass()},
	    {TEXT("/Script/Gadgets.GadgetKit"), UGadgetKit::StaticClass()},
	};
	for (const auto& Entry : Classes)
	{
		SCOPED_TRACE(ToAnsi(Entry.Path));
		EXPECT_EQ(FindObject<UClass>(nullptr, Entry.Path), Entry.Class);
		EXPECT_TRUE(Entry.Class->HasAllClassFlags(CLASS_Native | CLASS_Constructed));
	}
	EXPECT_EQ(FindObject<UScriptStruct>(nullptr, TEXT("/Script/Gadgets.GadgetSlot")), FGadgetSlot::StaticStruct());
	EXPECT_EQ(UGadget::StaticClass()->GetSuperClass(), UObject::StaticClass());
	EXPECT_EQ(UPluggable::StaticClass()->GetSuperClass(), UInterface::StaticClass());
	EXPECT_NE(FindPackage(nullptr, TEXT("/Script/Gadgets")), nullptr);
}

// Only relative positions count, so entries of other types may lie in between. Previous moves
// along with the loop, which compares each class with its direct predecessor and the first one
// with the struct.
TEST(GeneratedFixture, StructIsQueuedBeforeTheClassesAndClassesInDeclarationOrder)
{
	// The struct's entry goes without its F, while the class entries below keep their U.
	const int32 Struct = FindInLog(TEXT("UObjectCompiledInDeferStruct:GadgetSlot"));
	int32 Previous = Struct;
	for (const TCHAR* Class : {TEXT("UGadgetPart"), TEXT("UPluggable"), TEXT("UGadget"), TEXT("UGadgetKit")})
	{
		const int32 Queued = FindInLog(FString(TEXT("UClassCompiledInDefer:")) + Class);
		EXPECT_LT(Previous, Queued) << ToAnsi(Class);
		Previous = Queued;
	}
}

TEST(GeneratedFixture, ClassAndFunctionFlagsFollowTheDeclarations)
{
	EXPECT_TRUE(UGadgetPart::StaticClass()->HasAnyClassFlags(CLASS_EditInlineNew));
	EXPECT_TRUE(UPluggable::StaticClass()->HasAllClassFlags(CLASS_Interface | CLASS_Abstract));
	EXPECT_FALSE(UGadget::StaticClass()->HasAnyClassFlags(CLASS_Abstract | CLASS_Interface | CLASS_EditInlineNew));
	EXPECT_TRUE(UGadget::StaticClass()->ImplementsInterface(UPluggable::StaticClass()));

	const struct
	{
		const TCHAR* Name;
		// The complete set: it is compared for equality, so a surplus flag fails just as a missing
		// one does.
		EFunctionFlags Flags;
	} Functions[] = {
	    {TEXT("CanRun"), FUNC_Native | FUNC_Event | FUNC_Public | FUNC_BlueprintCallable | FUNC_BlueprintEvent},
	    {TEXT("Twice"), FUNC_Final | FUNC_Native | FUNC_Static | FUNC_Public | FUNC_BlueprintCallable},
	    {TEXT("Describe"), FUNC_Final | FUNC_Native | FUNC_Public | FUNC_HasOutParms | FUNC_BlueprintCallable | FUNC_Const},
	    {TEXT("OnRun"), FUNC_Event | FUNC_Public | FUNC_HasOutParms | FUNC_BlueprintEvent},
	};
	for (const auto& Entry : Functions)
	{
		SCOPED_TRACE(ToAnsi(Entry.Name));
		UFunction* Function = UGadget::StaticClass()->FindFunctionByName(Entry.Name);
		// Must stop the test, as the next line dereferences Function.
		ASSERT_NE(Function, nullptr);
		EXPECT_EQ(Function->FunctionFlags, Entry.Flags);
	}
	// With the four lookups above, this rules out a further function that nobody listed.
	EXPECT_EQ(UGadget::StaticClass()->GetFunctionCount(), 4);

	UFunction* Describe = UGadget::StaticClass()->FindFunctionByName(TEXT("Describe"));
	// The return value counts too: Prefix, OutText and ReturnValue make three.
	EXPECT_EQ(Describe->NumParms, 3);
	// A const reference also carries the out and reference flags, so CPF_ConstParm is what
	// separates the input Prefix from the output OutText.
	EXPECT_TRUE(Describe->FindPropertyByName(TEXT("Prefix"))->HasAllPropertyFlags(CPF_ConstParm | CPF_Parm | CPF_OutParm | CPF_ReferenceParm));
	EXPECT_FALSE(Describe->FindPropertyByName(TEXT("OutText"))->HasAnyPropertyFlags(CPF_ConstParm));
	EXPECT_EQ(Describe->GetReturnProperty(), Describe->FindPropertyByName(TEXT("ReturnValue")));
}

TEST(GeneratedFixture, NativeEventRunsItsImplementationThroughProcessEvent)
{
	UGadget* Gadget = NewObject<UGadget>();
	UGadgetPart* Part = MakePart(3);
	// Size 3 fits into power 5 but not into power 2, and LastPower follows in both cases.
	EXPECT_TRUE(Gadget->CanRun(Part, 5));
	EXPECT_EQ(Gadget->LastPower, 5);
	EXPECT_FALSE(Gadget->CanRun(Part, 2));
	EXPECT_EQ(Gadget->LastPower, 2);

	// The same call made the way content makes it: a parameter block laid out by the reflected records.
	UFunction* CanRun = Gadget->FindFunctionChecked(TEXT("CanRun"));
	FParmBlock Parms(CanRun);
	Parms.Get<UGadgetPart*>(TEXT("Part")) = Part;
	// Differs from the 5 and 2 used above, so a value left over from an earlier call cannot
	// satisfy the last check.
	Parms.Get<int32>(TEXT("Power")) = 4;
	Gadget->ProcessEvent(CanRun, Parms.GetData());
	EXPECT_TRUE(Parms.Get<bool>(TEXT("ReturnValue")));
	EXPECT_EQ(Gadget->LastPower, 4);
}

TEST(GeneratedFixture, StaticAndOutputParameterFunctionsRunThroughProcessEvent)
{
	UGadget* Gadget = NewObject<UGadget>();

	// Twice is static, yet ProcessEvent is still called on an instance; the arguments and the
	// result travel in the block as for a member function.
	UFunction* Twice = Gadget->FindFunctionChecked(TEXT("Twice"));
	FParmBlock TwiceParms(Twice);
	TwiceParms.Get<int32>(TEXT("Value")) = 21;
	Gadget->ProcessEvent(Twice, TwiceParms.GetData());
	EXPECT_EQ(TwiceParms.Get<int32>(TEXT("ReturnValue")), 42);

	UFunction* Describe = Gadget->FindFunctionChecked(TEXT("Describe"));
	FParmBlock DescribeParms(Describe);
	DescribeParms.Get<FText>(TEXT("Prefix")) = FText::FromString(TEXT("Big"));
	Gadget->ProcessEvent(Describe, DescribeParms.GetData());
	// OutText is a reference in C++, but the block holds the string itself, so the result is read
	// straight from there.
	EXPECT_EQ(DescribeParms.Get<FString>(TEXT("OutText")), FString(TEXT("Big gadget")));
	EXPECT_TRUE(DescribeParms.Get<bool>(TEXT("ReturnValue")));
}

TEST(GeneratedFixture, EventWrappersReachContentOverrides)
{
	float SeenSpeed = 0.0f;
	UClass* Turbo = FContentClassBuilder(TEXT("/Game/Gadgets.Turbo_C"), UGadget::StaticClass())
	                    .Override(TEXT("CanRun"), [](FContentCall& Call)
	                              {
			// The parent has to run first: it puts the native answer into ReturnValue, which is
			// then inverted. Size 1 against power 9 gives true, so the caller sees false.
			Call.CallParent();
			bool& Result = Call.Get<bool>(TEXT("ReturnValue"));
			Result = !Result; })
	                    .Override(TEXT("OnRun"), [&SeenSpeed](FContentCall& Call)
	                              {
			// SeenSpeed is captured by reference, so it has to stay alive for as long as OnRun may
			// be called on this class.
			SeenSpeed = Call.Get<float>(TEXT("Speed"));
			// Get hands out a reference to the parameter, so the appended text arrives in the
			// caller's Log.
			Call.Get<FString>(TEXT("Log")) += TEXT(" ran"); })
	                    .Build();
	UGadget* Gadget = NewObject<UGadget>(GetTransientPackage(), Turbo);

	EXPECT_FALSE(Gadget->CanRun(MakePart(1), 9));
	// The native body sets LastPower, so a 9 here proves that CallParent reached it.
	EXPECT_EQ(Gadget->LastPower, 9);

	FString Log = TEXT("turbo");
	Gadget->OnRun(2.5f, Log);
	EXPECT_EQ(SeenSpeed, 2.5f);
	EXPECT_EQ(Log, FString(TEXT("turbo ran")));

	// Without content behind it, an implementable event runs nothing and leaves its outputs alone.
	Log = TEXT("plain");
	NewObject<UGadget>()->OnRun(1.0f, Log);
	EXPECT_EQ(Log, FString(TEXT("plain")));
}

// Values are written through the reflected property and read back through the native getter, so a
// wrong offset shows up as a wrong value.
TEST(GeneratedFixture, PropertyRecordsMatchTheNativeLayout)
{
	UGadget* Gadget = NewObject<UGadget>();
	UClass* Class = UGadget::StaticClass();

	// Protected and private members are reflected at their real offsets.
	*Class->FindPropertyByName(TEXT("Secret"))->ContainerPtrToValuePtr<int32>(Gadget) = 77;
	EXPECT_EQ(Gadget->GetSecret(), 77);
	*Class->FindPropertyByName(TEXT("Hidden"))->ContainerPtrToValuePtr<FString>(Gadget) = TEXT("shh");
	EXPECT_EQ(Gadget->GetHidden(), FString(TEXT("shh")));

	// Cast yields null for a property of another kind, so the assertion after it checks the kind
	// as well as the presence.
	UStructProperty* MainSlot = Cast<UStructProperty>(Class->FindPropertyByName(TEXT("MainSlot")));
	ASSERT_NE(MainSlot, nullptr);
	EXPECT_EQ(MainSlot->Struct, FGadgetSlot::StaticStruct());
	EXPECT_EQ(MainSlot->GetOffset_ForInternal(), OffsetIn(Gadget, &Gadget->MainSlot));
	// The slot is marked because of what it contains: the elements of its Parts array are
	// instanced references. The checks below look for the matching marks on the element, the
	// struct and the class.
	EXPECT_TRUE(MainSlot->HasAnyPropertyFlags(CPF_ContainsInstancedReference));

	UArrayProperty* Parts = Cast<UArrayProperty>(FGadgetSlot::StaticStruct()->FindPropertyByName(TEXT("Parts")));
	ASSERT_NE(Parts, nullptr);
	// Inner describes the array's elements, so the element class and the instancing flags are read
	// there and not from Parts.
	UObjectProperty* Part = Cast<UObjectProperty>(Parts->Inner);
	ASSERT_NE(Part, nullptr);
	EXPECT_EQ(Part->PropertyClass, UGadgetPart::StaticClass());
	EXPECT_TRUE(Part->HasAllPropertyFlags(CPF_InstancedReference | CPF_ExportObject | CPF_PersistentInstance));
	EXPECT_TRUE(FGadgetSlot::StaticStruct()->StructFlags & STRUCT_HasInstancedReference);

	EXPECT_TRUE(Class->FindPropertyByName(TEXT("Core"))->HasAllPropertyFlags(CPF_InstancedReference | CPF_ExportObject | CPF_PersistentInstance));
	EXPECT_TRUE(Class->HasAnyClassFlags(CLASS_HasInstancedReference));
	UObjectProperty* Kind = Cast<UObjectProperty>(Class->FindPropertyByName(TEXT("Kind")));
	ASSERT_NE(Kind, nullptr);
	EXPECT_EQ(Kind->PropertyClass, UClass::StaticClass()) << "the object system's own classes can be referred to";

	ASSERT_EQ(Class->Interfaces.Num(), 1);
	EXPECT_EQ(Class->Interfaces[0].Class, UPluggable::StaticClass());
	// The static_cast moves the pointer to the IPluggable subobject, and its distance from Gadget
	// is the offset the class must have recorded.
	EXPECT_EQ(Class->Interfaces[0].PointerOffset, OffsetIn(Gadget, static_cast<IPluggable*>(Gadget)));
}

TEST(GeneratedFixture, GeneratedConstructorsBuildObjects)
{
	UGadgetPart* Part = NewObject<UGadgetPart>();
	ASSERT_NE(Part, nullptr);
	EXPECT_EQ(Part->GetClass(), UGadgetPart::StaticClass());
	// Nothing in this test sets Count, so the 2 has to come from constructing the object.
	EXPECT_EQ(NewObject<UGadgetKit>()->Count, 2);
}
