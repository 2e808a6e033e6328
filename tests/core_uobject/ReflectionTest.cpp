/*
 * Checks what classes describe about themselves and how their properties handle values.
 * GetBaseClass and GetChildClass each build a content class once, and the tests for iteration,
 * lookup and overriding share the pair and leave it unchanged. The value tests take a property by
 * name, hold its values in FPropertyValue and compare, copy and change them through raw pointers.
 * The class flag test builds a pair of its own, because it alters flags that would otherwise show
 * up in the shared classes.
 */
#include "ObjectTestSupport.h"

#include "UObject/NoExportTypes.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace
{
	// Serves as the body of the functions declared below. The tests only read signatures and do
	// not call them, so it does nothing.
	void NoBody(FContentCall&) {}

	// Builds the class on the first call and returns it from then on. The order of the
	// declarations matters, since the iteration test expects it back. Greet has an input, a
	// reference and a return value, so an override has several kinds of parameter to take over;
	// Shared is left alone by the child, so that it can be found through it.
	UClass* GetBaseClass()
	{
		static UClass* Class = FContentClassBuilder(TEXT("/Game/ReflectionTest/Base.Base_C"), UObject::StaticClass())
								   .Property(TEXT("First"), FContentType::MakeInt())
								   .Property(TEXT("Second"), FContentType::MakeString())
								   .Function(TEXT("Greet"), {FContentParam::Input(TEXT("Times"), FContentType::MakeInt()), FContentParam::Reference(TEXT("Log"), FContentType::MakeString()), FContentParam::Return(FContentType::MakeText())}, &NoBody)
								   .Function(TEXT("Shared"), {}, &NoBody)
								   .Build();
		return Class;
	}

	// Calling GetBaseClass here makes sure the parent is built first. Own is declared before the
	// override of Greet, and iteration must keep that order. The override names only its local,
	// Extra; its parameters come from the function it overrides.
	UClass* GetChildClass()
	{
		static UClass* Class = FContentClassBuilder(TEXT("/Game/ReflectionTest/Child.Child_C"), GetBaseClass())
								   .Property(TEXT("Third"), FContentType::MakeFloat())
								   .Property(TEXT("Fourth"), FContentType::MakeArray(FContentType::MakeInt()))
								   .Function(TEXT("Own"), {}, &NoBody, FUNC_Public | FUNC_BlueprintCallable | FUNC_Exec)
								   .Override(TEXT("Greet"), &NoBody, {FContentParam::Local(TEXT("Extra"), FContentType::MakeString())})
								   .Build();
		return Class;
	}

	// Collects names in the order the iterator gives them. T filters the fields: UProperty skips
	// functions, while UField takes properties and functions alike. Nothing is sorted or merged,
	// so a wrong order or a repeated field makes a comparison fail.
	template <class T>
	std::vector<FString> NamesOf(const UStruct* Struct, EFieldIteratorFlags::SuperClassFlags Super)
	{
		std::vector<FString> Names;
		for (TFieldIterator<T> It(Struct, Super); It; ++It)
		{
			Names.push_back(It->GetName());
		}
		return Names;
	}

	// Turns literals into the same type that NamesOf returns, so that EXPECT_EQ can compare and
	// print the two lists.
	std::vector<FString> Names(std::initializer_list<const TCHAR*> List)
	{
		std::vector<FString> Result;
		for (const TCHAR* Name : List)
		{
			Result.emplace_back(Name);
		}
		return Result;
	}
}

// A class lists its own fields before those of its base: Third and Fourth, then First and Second.
// Leaving out the base cuts the list after Fourth.
TEST(ReflectionTest, FieldsComeInDeclarationOrderOwnThenBase)
{
	UClass* Child = GetChildClass();
	EXPECT_EQ(NamesOf<UProperty>(Child, EFieldIteratorFlags::IncludeSuper), Names({TEXT("Third"), TEXT("Fourth"), TEXT("First"), TEXT("Second")}));
	EXPECT_EQ(NamesOf<UProperty>(Child, EFieldIteratorFlags::ExcludeSuper), Names({TEXT("Third"), TEXT("Fourth")}));
	EXPECT_EQ(NamesOf<UFunction>(Child, EFieldIteratorFlags::ExcludeSuper), Names({TEXT("Own"), TEXT("Greet")}));
	EXPECT_EQ(NamesOf<UField>(GetBaseClass(), EFieldIteratorFlags::IncludeSuper), Names({TEXT("First"), TEXT("Second"), TEXT("Greet"), TEXT("Shared")}));

	// A function's properties are its own: an override does not see the parameters of the one it overrides twice.
	UFunction* Greet = Child->FindFunctionByName(TEXT("Greet"));
	// The return value was declared without a name and appears as ReturnValue. The local comes
	// after it, behind all the parameters.
	EXPECT_EQ(NamesOf<UProperty>(Greet, EFieldIteratorFlags::IncludeSuper), Names({TEXT("Times"), TEXT("Log"), TEXT("ReturnValue"), TEXT("Extra")}));

	// The property chain that the object system walks has the same order.
	std::vector<FString> Linked;
	// PropertyLinkNext runs on from the child's last property into those of the base, and is null
	// after the last of these, so the whole chain is compared with the list that includes the
	// base.
	for (UProperty* Property = Child->PropertyLink; Property; Property = Property->PropertyLinkNext)
	{
		Linked.push_back(Property->GetName());
	}
	EXPECT_EQ(Linked, NamesOf<UProperty>(Child, EFieldIteratorFlags::IncludeSuper));
}

// The outer of a property is the class that declared it, which shows where the search ended:
// First, looked up through the child, belongs to the base. The search goes upwards only, so the
// base does not find Third.
TEST(ReflectionTest, FindPropertyByNameSearchesTheBasesToo)
{
	UClass* Child = GetChildClass();
	UClass* Base = GetBaseClass();
	EXPECT_EQ(Child->FindPropertyByName(TEXT("Third"))->GetOuter(), Child);
	EXPECT_EQ(Child->FindPropertyByName(TEXT("First"))->GetOuter(), Base);
	// Names ignore letter case, so both spellings must lead to the very same property object.
	EXPECT_EQ(Child->FindPropertyByName(TEXT("first")), Child->FindPropertyByName(TEXT("First")));
	EXPECT_EQ(Child->FindPropertyByName(TEXT("Nowhere")), nullptr);
	EXPECT_EQ(Base->FindPropertyByName(TEXT("Third")), nullptr);
	// Greet exists, but as a function, and a search for properties passes over it.
	EXPECT_EQ(Child->FindPropertyByName(TEXT("Greet")), nullptr);
}

// Walks the properties in order with End as the first byte after the previous one. A gap is
// allowed for alignment, an overlap is not: if a bool ended at 41, a property aligned to 4 could
// start at 44, but not at 40, which overlaps, or at 42, which is misaligned.
TEST(ReflectionTest, ContentLayoutPlacesEachPropertyAlignedAfterTheBase)
{
	UClass* Kinds = GetAllKindsClass();
	// Starts at the size of UObject, because the bytes before that belong to the native part of
	// each object.
	int32 End = UObject::StaticClass()->GetPropertiesSize();
	for (TFieldIterator<UProperty> It(Kinds); It; ++It)
	{
		const int32 Offset = It->GetOffset_ForInternal();
		EXPECT_GE(Offset, End) << TCHAR_TO_UTF8(*It->GetName());
		EXPECT_EQ(Offset % It->GetMinAlignment(), 0) << TCHAR_TO_UTF8(*It->GetName());
		EXPECT_GT(It->GetSize(), 0) << TCHAR_TO_UTF8(*It->GetName());
		End = Offset + It->GetSize();
	}
	// The size must be exactly the end of the last property, so padding added at the tail would
	// fail here.
	EXPECT_EQ(Kinds->GetPropertiesSize(), End);

	// A child continues after its parent.
	EXPECT_GE(GetChildClass()->FindPropertyByName(TEXT("Third"))->GetOffset_ForInternal(), GetBaseClass()->GetPropertiesSize());
}

// Object properties are named after the class they accept, with a star, so Home gives UPackage*
// where Target gives UObject*. Arrays include the type of their elements.
TEST(ReflectionTest, CppTypeOfEachKind)
{
	struct FCase
	{
		const TCHAR* Property;
		const TCHAR* Expected;
	};
	const FCase Cases[] = {
		{TEXT("bFlag"), TEXT("bool")},
		{TEXT("Count"), TEXT("uint8")},
		{TEXT("Gold"), TEXT("int32")},
		{TEXT("Ratio"), TEXT("float")},
		{TEXT("Tag"), TEXT("FName")},
		{TEXT("Label"), TEXT("FString")},
		{TEXT("Title"), TEXT("FText")},
		{TEXT("Target"), TEXT("UObject*")},
		{TEXT("Home"), TEXT("UPackage*")},
		{TEXT("Where"), TEXT("FVector2D")},
		{TEXT("Pair"), TEXT("FObjectTestRef")},
		{TEXT("Numbers"), TEXT("TArray<int32>")},
		{TEXT("Points"), TEXT("TArray<FVector2D>")},
		{TEXT("Texts"), TEXT("TArray<FText>")},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(GetKindProperty(Case.Property)->GetCPPType(), FString(Case.Expected)) << TCHAR_TO_UTF8(Case.Property);
	}
	// Given a string to fill, an array splits its type: the return value is just TArray, and the
	// element part with its angle brackets goes into Extended. Without the string, as in the table
	// above, the two parts come joined.
	FString Extended;
	EXPECT_EQ(GetKindProperty(TEXT("Lines"))->GetCPPType(&Extended), FString(TEXT("TArray")));
	EXPECT_EQ(Extended, FString(TEXT("<FString>")));
}

// Puts a value of each listed property through the same steps: compare defaults, fill, copy,
// change the copy, and copy again over the changed value.
TEST(ReflectionTest, InitializeCopyIdenticalAndDestroyForEachKind)
{
	// Two different objects that exist already, so that Target can be changed from one to the
	// other. Both are held as UObject*, the type the cases assign through.
	UObject* Somebody = GetTransientPackage();
	UObject* Someone = UObject::StaticClass();
	struct FCase
	{
		const TCHAR* Property;
		std::function<void(void*)> Fill;
		// Alters a filled value so that it must no longer be equal. Several cases do this in
		// place, by += or through an element, so a copy that shared memory with its source would
		// alter the source as well.
		std::function<void(void*)> Change;
	};
	// Some cases capture this by reference, so it has to be declared before the table and outlive
	// it. Its length makes the copies handle memory that a string owns, not just a few bytes.
	const FString Long(TEXT("a string long enough that it lives on the heap"));
	const FCase Cases[] = {
		{TEXT("bFlag"), [](void* V) { *static_cast<bool*>(V) = true; }, [](void* V) { *static_cast<bool*>(V) = false; }},
		{TEXT("Count"), [](void* V) { *static_cast<uint8*>(V) = 200; }, [](void* V) { *static_cast<uint8*>(V) = 201; }},
		{TEXT("Gold"), [](void* V) { *static_cast<int32*>(V) = -7; }, [](void* V) { *static_cast<int32*>(V) = 8; }},
		{TEXT("Ratio"), [](void* V) { *static_cast<float*>(V) = 2.5f; }, [](void* V) { *static_cast<float*>(V) = 3.5f; }},
		{TEXT("Tag"), [](void* V) { *static_cast<FName*>(V) = FName(TEXT("Gold")); }, [](void* V) { *static_cast<FName*>(V) = FName(TEXT("Silver")); }},
		{TEXT("Label"), [&](void* V) { *static_cast<FString*>(V) = Long; }, [](void* V) { *static_cast<FString*>(V) += TEXT("!"); }},
		{TEXT("Title"), [](void* V) { *static_cast<FText*>(V) = FText::FromString(TEXT("Hello")); }, [](void* V) { *static_cast<FText*>(V) = FText::FromString(TEXT("Bye")); }},
		{TEXT("Target"), [=](void* V) { *static_cast<UObject**>(V) = Somebody; }, [=](void* V) { *static_cast<UObject**>(V) = Someone; }},
		{TEXT("Where"), [](void* V) { *static_cast<FVector2D*>(V) = FVector2D(1.0f, 2.0f); }, [](void* V) { static_cast<FVector2D*>(V)->Y = 3.0f; }},
		{TEXT("Pair"), [&](void* V) { *static_cast<FObjectTestRef*>(V) = FObjectTestRef{Somebody, Long}; }, [](void* V) { static_cast<FObjectTestRef*>(V)->Label = TEXT("other"); }},
		{TEXT("Numbers"), [](void* V) { *static_cast<TArray<int32>*>(V) = {1, 2, 3}; }, [](void* V) { (*static_cast<TArray<int32>*>(V))[1] = 5; }},
		{TEXT("Points"), [](void* V) { *static_cast<TArray<FVector2D>*>(V) = {FVector2D(1, 2), FVector2D(3, 4)}; }, [](void* V) { static_cast<TArray<FVector2D>*>(V)->Add(FVector2D()); }},
		{TEXT("Lines"), [&](void* V) { *static_cast<TArray<FString>*>(V) = {Long, TEXT("b")}; }, [](void* V) { (*static_cast<TArray<FString>*>(V))[0] += TEXT("!"); }},
		{TEXT("Texts"), [](void* V) { *static_cast<TArray<FText>*>(V) = {FText::FromString(TEXT("x"))}; }, [](void* V) { (*static_cast<TArray<FText>*>(V))[0] = FText::FromString(TEXT("y")); }},
		{TEXT("Pairs"), [&](void* V) { *static_cast<TArray<FObjectTestRef>*>(V) = {FObjectTestRef{Somebody, Long}}; }, [](void* V) { (*static_cast<TArray<FObjectTestRef>*>(V))[0].Target = nullptr; }},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(TCHAR_TO_UTF8(Case.Property));
		UProperty* Property = GetKindProperty(Case.Property);
		// A is the source, B receives the copies, and Same is filled separately and never copied
		// to, as a record of what A should still hold.
		FPropertyValue A(Property), B(Property), Same(Property);
		// A null second operand stands for the default of the type, so this checks that
		// construction alone already gives that default.
		EXPECT_TRUE(Property->Identical(A.Get(), nullptr)) << "a new value is the type's default";
		EXPECT_TRUE(Property->Identical(A.Get(), B.Get()));

		Case.Fill(A.Get());
		// Runs Fill a second time instead of copying, so A and Same hold equal contents that were
		// made independently. Comparing the addresses of strings or array elements would not find
		// them equal.
		Case.Fill(Same.Get());
		EXPECT_FALSE(Property->Identical(A.Get(), nullptr));
		EXPECT_FALSE(Property->Identical(A.Get(), B.Get()));
		EXPECT_TRUE(Property->Identical(A.Get(), Same.Get())) << "equal values made apart";

		// The destination comes first. B still holds its default at this point; the copy over a
		// value in use follows at the end.
		Property->CopySingleValue(B.Get(), A.Get());
		EXPECT_TRUE(Property->Identical(B.Get(), A.Get()));
		Case.Change(B.Get());
		EXPECT_FALSE(Property->Identical(B.Get(), A.Get()));
		// B was just changed, and comparing A with Same shows whether that change reached A.
		// Comparing A with B could not tell, because both might have changed.
		EXPECT_TRUE(Property->Identical(A.Get(), Same.Get())) << "the copy shares nothing with its source";

		// Copying over a value that owns memory releases it.
		Property->CopyCompleteValue(B.Get(), A.Get());
		// For Numbers, B held 1, 5, 3 after the change and must be back to 1, 2, 3.
		EXPECT_TRUE(Property->Identical(B.Get(), A.Get()));
	}
}

// Equality depends on the type. Strings differ by letter case while names do not, and texts are
// compared by their kind and key and not only by the words they show.
TEST(ReflectionTest, IdenticalFollowsEachTypesEquality)
{
	struct FCase
	{
		const char* What;
		const TCHAR* Property;
		std::function<void(void*)> SetA;
		std::function<void(void*)> SetB;
		bool bIdentical;
	};
	auto SetString = [](const TCHAR* Value) { return [=](void* V) { *static_cast<FString*>(V) = Value; }; };
	auto SetName = [](const TCHAR* Value) { return [=](void* V) { *static_cast<FName*>(V) = FName(Value); }; };
	// Takes a function that makes the text, not the text itself, so the two sides of a case each
	// create their own. Texts of one source are then found equal by content and not because both
	// are copies of one FText.
	auto SetText = [](std::function<FText()> Make) { return [=](void* V) { *static_cast<FText*>(V) = Make(); }; };
	auto SetNumbers = [](TArray<int32> Values) { return [=](void* V) { *static_cast<TArray<int32>*>(V) = Values; }; };
	// The plain, culture invariant and localisable texts all show "Hi", yet no two of these kinds
	// count as equal. Two localisable texts with the same source still differ when their keys do.
	const FCase Cases[] = {
		{"strings differing in letter case", TEXT("Label"), SetString(TEXT("Gold")), SetString(TEXT("gold")), false},
		{"names differing in letter case", TEXT("Tag"), SetName(TEXT("Gold")), SetName(TEXT("gold")), true},
		{"plain texts of one source", TEXT("Title"), SetText([] { return FText::FromString(TEXT("Hi")); }), SetText([] { return FText::FromString(TEXT("Hi")); }), true},
		{"plain and culture invariant text", TEXT("Title"), SetText([] { return FText::FromString(TEXT("Hi")); }), SetText([] { return FText::AsCultureInvariant(TEXT("Hi")); }), false},
		{"localisable texts of one key", TEXT("Title"), SetText([] { return NSLOCTEXT("Ns", "Key", "Hi"); }), SetText([] { return NSLOCTEXT("Ns", "Key", "Hi"); }), true},
		{"localisable texts of two keys", TEXT("Title"), SetText([] { return NSLOCTEXT("Ns", "Key", "Hi"); }), SetText([] { return NSLOCTEXT("Ns", "Other", "Hi"); }), false},
		{"localisable and plain text", TEXT("Title"), SetText([] { return NSLOCTEXT("Ns", "Key", "Hi"); }), SetText([] { return FText::FromString(TEXT("Hi")); }), false},
		{"empty texts", TEXT("Title"), SetText([] { return FText(); }), SetText([] { return FText::FromString(FString()); }), true},
		{"arrays of two lengths", TEXT("Numbers"), SetNumbers(TArray<int32>{1, 2}), SetNumbers(TArray<int32>{1, 2, 3}), false},
	};
	for (const FCase& Case : Cases)
	{
		UProperty* Property = GetKindProperty(Case.Property);
		FPropertyValue A(Property), B(Property);
		Case.SetA(A.Get());
		Case.SetB(B.Get());
		EXPECT_EQ(Property->Identical(A.Get(), B.Get()), Case.bIdentical) << Case.What;
		// Asks again with the operands swapped, since equality must not depend on the order. For
		// arrays of two lengths this also puts the shorter one on each side once.
		EXPECT_EQ(Property->Identical(B.Get(), A.Get()), Case.bIdentical) << Case.What;
	}
	// Only the plain empty text is the default text.
	FPropertyValue Invariant(GetKindProperty(TEXT("Title")));
	Invariant.As<FText>() = FText::AsCultureInvariant(FString());
	EXPECT_FALSE(GetKindProperty(TEXT("Title"))->Identical(Invariant.Get(), nullptr));
}

// Fetches each function from its own class first, without bases, and then uses those pointers as
// the expected results of the wider searches.
TEST(ReflectionTest, FindFunctionByNameWithAndWithoutBases)
{
	UClass* Base = GetBaseClass();
	UClass* Child = GetChildClass();
	UFunction* BaseGreet = Base->FindFunctionByName(TEXT("Greet"), EIncludeSuperFlag::ExcludeSuper);
	UFunction* BaseShared = Base->FindFunctionByName(TEXT("Shared"), EIncludeSuperFlag::ExcludeSuper);
	UFunction* ChildGreet = Child->FindFunctionByName(TEXT("Greet"), EIncludeSuperFlag::ExcludeSuper);
	UFunction* ChildOwn = Child->FindFunctionByName(TEXT("Own"), EIncludeSuperFlag::ExcludeSuper);
	// The outers are read next and the pointers serve as expected results, so a miss has to end
	// the test here. A null among them would also turn a case that expects a function into one
	// that expects none.
	ASSERT_TRUE(BaseGreet && BaseShared && ChildGreet && ChildOwn);
	EXPECT_EQ(BaseGreet->GetOuter(), Base);
	EXPECT_EQ(ChildGreet->GetOuter(), Child);

	struct FCase
	{
		const char* What;
		UClass* Class;
		const TCHAR* Name;
		EIncludeSuperFlag::Type Super;
		UFunction* Expected;
	};
	// Both classes have a function called Greet, so comparing names could not tell the override
	// from the original; the expected values are therefore pointers.
	const FCase Cases[] = {
		{"the override comes before the base's", Child, TEXT("Greet"), EIncludeSuperFlag::IncludeSuper, ChildGreet},
		{"the base's through the child", Child, TEXT("Shared"), EIncludeSuperFlag::IncludeSuper, BaseShared},
		{"not the base's when excluded", Child, TEXT("Shared"), EIncludeSuperFlag::ExcludeSuper, nullptr},
		{"not the child's from the base", Base, TEXT("Own"), EIncludeSuperFlag::IncludeSuper, nullptr},
		{"names ignore letter case", Child, TEXT("greet"), EIncludeSuperFlag::IncludeSuper, ChildGreet},
		{"unknown", Child, TEXT("Nowhere"), EIncludeSuperFlag::IncludeSuper, nullptr},
		{"none on the native root", UObject::StaticClass(), TEXT("Greet"), EIncludeSuperFlag::IncludeSuper, nullptr},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(Case.Class->FindFunctionByName(FName(Case.Name), Case.Super), Case.Expected) << Case.What;
	}
	// Only a class's own functions are counted: Greet and Shared for the base, Own and the
	// override of Greet for the child. The inherited Shared does not raise the child's count to 3.
	EXPECT_EQ(Base->GetFunctionCount(), 2);
	EXPECT_EQ(Child->GetFunctionCount(), 2);

	// A search through an object starts at its class and includes the bases, so Shared comes from
	// the base while Greet is the child's override.
	UObject* Object = NewObject<UObject>(GetTransientPackage(), Child);
	EXPECT_EQ(Object->FindFunction(TEXT("Shared")), BaseShared);
	EXPECT_EQ(Object->FindFunctionChecked(TEXT("Greet")), ChildGreet);
	EXPECT_EQ(Object->FindFunction(TEXT("Nowhere")), nullptr);
}

// The child gave only a local when it overrode Greet, so flags, parameters, sizes and offsets must
// all come from the base. With equal offsets, a block of parameters laid out for one of the two
// functions also fits the other.
TEST(ReflectionTest, AnOverrideTakesTheBasesSignature)
{
	UFunction* BaseGreet = GetBaseClass()->FindFunctionByName(TEXT("Greet"));
	UFunction* ChildGreet = GetChildClass()->FindFunctionByName(TEXT("Greet"));
	EXPECT_EQ(ChildGreet->GetSuperFunction(), BaseGreet);
	EXPECT_EQ(BaseGreet->GetSuperFunction(), nullptr);
	EXPECT_EQ(ChildGreet->FunctionFlags, BaseGreet->FunctionFlags);
	EXPECT_EQ(ChildGreet->NumParms, BaseGreet->NumParms);
	EXPECT_EQ(ChildGreet->ParmsSize, BaseGreet->ParmsSize);
	EXPECT_EQ(ChildGreet->ReturnValueOffset, BaseGreet->ReturnValueOffset);
	EXPECT_TRUE(BaseGreet->HasAnyFunctionFlags(FUNC_HasOutParms));

	// Declared outside the loop because it is needed afterwards. The loop moves both iterators
	// past Times, Log and ReturnValue, which leaves this one on Extra.
	TFieldIterator<UProperty> Own(ChildGreet);
	for (TFieldIterator<UProperty> Parm(BaseGreet); Parm; ++Parm, ++Own)
	{
		// Stops before the iterator is dereferenced when the override has fewer properties than
		// the base function.
		ASSERT_TRUE(Own);
		EXPECT_EQ(Own->GetFName(), Parm->GetFName());
		EXPECT_EQ(Own->GetClass(), Parm->GetClass());
		EXPECT_EQ(Own->PropertyFlags, Parm->PropertyFlags);
		EXPECT_EQ(Own->GetOffset_ForInternal(), Parm->GetOffset_ForInternal());
	}
	// Locals follow the parameters.
	ASSERT_TRUE(Own);
	EXPECT_EQ(Own->GetName(), FString(TEXT("Extra")));
	// The missing CPF_Parm flag marks Extra as a local, and it has to start at or after ParmsSize
	// so that it does not overlap the parameters.
	EXPECT_FALSE(Own->HasAnyPropertyFlags(CPF_Parm));
	EXPECT_GE(Own->GetOffset_ForInternal(), int32(ChildGreet->ParmsSize));
	EXPECT_EQ(ChildGreet->GetReturnProperty()->GetOffset_ForInternal(), int32(ChildGreet->ReturnValueOffset));
}

// Some flags pass from parent to child and others stay behind. Spirit gets its flags before Ghost
// is built, so they are in place when the child takes them over.
TEST(ReflectionTest, ContentClassesInheritTheClassFlagsThatPassOn)
{
	static UClass* Spirit = []
	{
		UClass* Class = FContentClassBuilder(TEXT("/Game/ReflectionTest/Spirit.Spirit_C"), UObject::StaticClass()).Build();
		Class->ClassFlags |= CLASS_EditInlineNew | CLASS_CollapseCategories | CLASS_DefaultToInstanced | CLASS_Abstract;
		return Class;
	}();
	static UClass* Ghost = FContentClassBuilder(TEXT("/Game/ReflectionTest/Ghost.Ghost_C"), Spirit).Build();

	// The first three flags were set on Spirit by hand. The last two were not set by this test and
	// come from building a content class.
	EXPECT_TRUE(Ghost->HasAllClassFlags(CLASS_EditInlineNew | CLASS_CollapseCategories | CLASS_DefaultToInstanced | CLASS_CompiledFromBlueprint | CLASS_Constructed));
	// Abstract must stay with the parent, or Ghost could not be instantiated below. Native and
	// Intrinsic must not reach a content class, although its root, UObject, is a native class.
	EXPECT_FALSE(Ghost->HasAnyClassFlags(CLASS_Abstract | CLASS_Native | CLASS_Intrinsic));
	EXPECT_EQ(Ghost->GetSuperClass(), Spirit);
	EXPECT_TRUE(Ghost->IsChildOf(UObject::StaticClass()));
	EXPECT_FALSE(Ghost->IsNative());

	// The abstract parent has defaults but no objects; its child has both.
	EXPECT_NE(Spirit->GetDefaultObject(false), nullptr);
	EXPECT_NE(NewObject<UObject>(GetTransientPackage(), Ghost), nullptr);
	// The statement runs in a separate process, so its abort does not end the test run. The
	// message is matched as a regular expression, hence the escaped dot.
	EXPECT_DEATH(NewObject<UObject>(GetTransientPackage(), Spirit), "class /Game/ReflectionTest/Spirit\\.Spirit_C: the class is abstract");
}

// googletest runs suites whose names end in DeathTest before the others.
TEST(ReflectionDeathTest, FindFunctionCheckedFailsOnAMiss)
{
	// The object is created without a name and gets one from its class and a number, so the
	// pattern below accepts any digits after Child_C_.
	UObject* Object = NewObject<UObject>(GetTransientPackage(), GetChildClass());
	EXPECT_DEATH(Object->FindFunctionChecked(TEXT("Nowhere")), "Failed to find function Nowhere in Child_C /Engine/Transient\\.Child_C_[0-9]+");
}
