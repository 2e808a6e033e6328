/*
 * Turns property values into text and back, and checks both directions in the plain and the
 * delimited form. Three of the tests walk a table of cases: the property is looked up by name, an
 * FPropertyValue holds a value of its type, and ExportTextItem or ImportText works on the raw
 * pointer to that value. Import hands back the place where it stopped reading, or null when it
 * fails, so a check for null comes before a look at what is left. Values are reached as void*, so
 * the C++ type used in a case has to match the type of its property.
 */
#include "ObjectTestSupport.h"

#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>

namespace
{
	// The forms differ most for names and strings: the name Gold is written bare in the plain form
	// and in quotes in the delimited one, where another value may follow.
	const uint32 BothForms[] = {PPF_None, PPF_Delimited};

	const char* FormName(uint32 PortFlags)
	{
		return PortFlags & PPF_Delimited ? "delimited" : "plain";
	}

	// Wraps a value in a closure that assigns it through an untyped pointer. T decides how the
	// memory is treated, so literals are cast, as in uint8(255), and Set<UObject*> is spelled out
	// where nullptr or a UClass* would deduce another type. The target must already hold a
	// constructed T, because this assigns and does not construct.
	template <typename T>
	std::function<void(void*)> Set(T Value)
	{
		return [Value](void* Data) { *static_cast<T*>(Data) = Value; };
	}

	/** Objects that references in the cases below point at; kept for the whole run. */
	struct FReferenced
	{
		UObject* Asset;
		// Has Asset as its outer, so its path needs a colon: /Game/TextTest/Things.Asset:Sub.
		UObject* Sub;
	};

	// Builds the objects on the first call and returns the same ones afterwards. All three are
	// added to the root set, since the raw pointers in the struct would not keep them from being
	// garbage collected.
	const FReferenced& GetReferenced()
	{
		static const FReferenced Referenced = []
		{
			UPackage* Package = CreatePackage(nullptr, TEXT("/Game/TextTest/Things"));
			Package->AddToRoot();
			UObject* Asset = NewObject<UObject>(Package, GetAllKindsClass(), TEXT("Asset"));
			UObject* Sub = NewObject<UObject>(Asset, GetAllKindsClass(), TEXT("Sub"));
			Asset->AddToRoot();
			Sub->AddToRoot();
			return FReferenced{Asset, Sub};
		}();
		return Referenced;
	}
}

// Exports each value, compares the text where one is pinned down, then imports that same text into
// a new value, which must equal the source. A case with a null text still checks the round trip.
TEST(PropertyTextTest, EveryKindRoundTrips)
{
	// Kept as UObject* and not as UPackage*, so that Set(CoreUObject) and the Target member of
	// FObjectTestRef both take it as it is.
	UObject* CoreUObject = FindPackage(nullptr, TEXT("/Script/CoreUObject"));
	UObject* Sub = GetReferenced().Sub;
	struct FCase
	{
		const char* What;
		const TCHAR* Property;
		std::function<void(void*)> Fill;
		/** The text written in the plain and in the delimited form; null where it is not pinned down. */
		const TCHAR* Plain;
		const TCHAR* Delimited;
	};
	// Inside a struct or an array, strings are quoted even in the plain form, so the comma in
	// "a,b" and the bracket in "c)d" cannot end an element. Struct members equal to their default
	// are left out: FVector2D(0, -1) is written as (Y=-1.0) and FVector2D() as (). A plain string
	// with a leading quote has no pinned text, because import reads such a quote as the start of a
	// quoted string in either form.
	const FCase Cases[] = {
		{"true", TEXT("bFlag"), Set(true), TEXT("True"), TEXT("True")},
		{"false", TEXT("bFlag"), Set(false), TEXT("False"), TEXT("False")},
		{"largest byte", TEXT("Count"), Set(uint8(255)), TEXT("255"), TEXT("255")},
		{"smallest int", TEXT("Gold"), Set(int32(INT_MIN)), TEXT("-2147483648"), TEXT("-2147483648")},
		{"largest int", TEXT("Gold"), Set(int32(INT_MAX)), TEXT("2147483647"), TEXT("2147483647")},
		{"float", TEXT("Ratio"), Set(0.1f), TEXT("0.1"), TEXT("0.1")},
		{"whole float", TEXT("Ratio"), Set(-3.0f), TEXT("-3.0"), TEXT("-3.0")},
		{"tiny float", TEXT("Ratio"), Set(-2.5e-8f), nullptr, nullptr},
		{"name", TEXT("Tag"), Set(FName(TEXT("Gold"))), TEXT("Gold"), TEXT("\"Gold\"")},
		{"name with a space", TEXT("Tag"), Set(FName(TEXT("Old Smaug"))), TEXT("Old Smaug"), TEXT("\"Old Smaug\"")},
		{"no name", TEXT("Tag"), Set(FName()), TEXT("None"), TEXT("\"None\"")},
		{"string", TEXT("Label"), Set(FString(TEXT("plain"))), TEXT("plain"), TEXT("\"plain\"")},
		{"string with quotes, backslashes and newlines", TEXT("Label"), Set(FString(TEXT("say \"hi\"\\ to\nall\t!\r"))), TEXT("say \"hi\"\\ to\nall\t!\r"), TEXT("\"say \\\"hi\\\"\\\\ to\\nall\\t!\\r\"")},
		{"string that starts with a quote", TEXT("Label"), Set(FString(TEXT("\"Quoted\" first"))), nullptr, TEXT("\"\\\"Quoted\\\" first\"")},
		{"string that starts with spaces", TEXT("Label"), Set(FString(TEXT("  indented"))), nullptr, TEXT("\"  indented\"")},
		{"string with delimiters", TEXT("Label"), Set(FString(TEXT("a, b) c"))), TEXT("a, b) c"), TEXT("\"a, b) c\"")},
		{"empty string", TEXT("Label"), Set(FString()), TEXT(""), TEXT("\"\"")},
		{"plain text", TEXT("Title"), Set(FText::FromString(TEXT("Hello world"))), TEXT("\"Hello world\""), TEXT("\"Hello world\"")},
		{"culture invariant text", TEXT("Title"), Set(INVTEXT("Fixed")), TEXT("INVTEXT(\"Fixed\")"), TEXT("INVTEXT(\"Fixed\")")},
		{"localisable text", TEXT("Title"), Set(NSLOCTEXT("Ns", "Key", "Src \"quoted\"")), TEXT("NSLOCTEXT(\"Ns\", \"Key\", \"Src \\\"quoted\\\"\")"), TEXT("NSLOCTEXT(\"Ns\", \"Key\", \"Src \\\"quoted\\\"\")")},
		{"empty text", TEXT("Title"), Set(FText()), TEXT("\"\""), TEXT("\"\"")},
		{"no object", TEXT("Target"), Set<UObject*>(nullptr), TEXT("None"), TEXT("None")},
		{"package", TEXT("Home"), Set(CoreUObject), TEXT("/Script/CoreUObject.Package'/Script/CoreUObject'"), TEXT("/Script/CoreUObject.Package'/Script/CoreUObject'")},
		{"sub-object", TEXT("Target"), Set(Sub), TEXT("/Game/ObjectTests/AllKinds.AllKinds_C'/Game/TextTest/Things.Asset:Sub'"), nullptr},
		{"class", TEXT("Target"), Set<UObject*>(UPackage::StaticClass()), TEXT("/Script/CoreUObject.Class'/Script/CoreUObject.Package'"), nullptr},
		{"struct", TEXT("Where"), Set(FVector2D(1.5f, 2.0f)), TEXT("(X=1.5,Y=2.0)"), TEXT("(X=1.5,Y=2.0)")},
		{"struct left at its default", TEXT("Where"), Set(FVector2D()), TEXT("()"), TEXT("()")},
		{"struct with a reference and a string", TEXT("Pair"), Set(FObjectTestRef{CoreUObject, TEXT("a \"b\"")}), TEXT("(Target=/Script/CoreUObject.Package'/Script/CoreUObject',Label=\"a \\\"b\\\"\")"), nullptr},
		{"array", TEXT("Numbers"), Set(TArray<int32>{1, -2, 3}), TEXT("(1,-2,3)"), TEXT("(1,-2,3)")},
		{"empty array", TEXT("Numbers"), Set(TArray<int32>()), TEXT("()"), TEXT("()")},
		{"array of structs", TEXT("Points"), Set(TArray<FVector2D>{FVector2D(1, 2), FVector2D(), FVector2D(0, -1)}), TEXT("((X=1.0,Y=2.0),(),(Y=-1.0))"), nullptr},
		{"array of strings", TEXT("Lines"), Set(TArray<FString>{TEXT("a,b"), TEXT("c)d"), TEXT(""), TEXT("\"q\"")}), TEXT("(\"a,b\",\"c)d\",\"\",\"\\\"q\\\"\")"), nullptr},
		{"array of texts", TEXT("Texts"), Set(TArray<FText>{NSLOCTEXT("Ns", "A", "One"), INVTEXT("Two"), FText::FromString(TEXT("Three"))}), TEXT("(NSLOCTEXT(\"Ns\", \"A\", \"One\"),INVTEXT(\"Two\"),\"Three\")"), nullptr},
		{"array of structs with references", TEXT("Pairs"), Set(TArray<FObjectTestRef>{FObjectTestRef{Sub, TEXT("x")}, FObjectTestRef{nullptr, TEXT("")}}), nullptr, nullptr},
	};
	for (const FCase& Case : Cases)
	{
		UProperty* Property = GetKindProperty(Case.Property);
		FPropertyValue Source(Property);
		Case.Fill(Source.Get());
		// The source is filled once and serves both forms, so an export that changed it would show
		// in the second pass.
		for (uint32 PortFlags : BothForms)
		{
			SCOPED_TRACE(testing::Message() << Case.What << ", " << FormName(PortFlags));
			FString Text;
			// No default value is passed to compare with, yet struct members at the default of
			// their own type are still skipped.
			Property->ExportTextItem(Text, Source.Get(), nullptr, nullptr, PortFlags);
			const TCHAR* Expected = PortFlags & PPF_Delimited ? Case.Delimited : Case.Plain;
			if (Expected)
			{
				EXPECT_EQ(Text, FString(Expected));
				// The == of FString ignores letter case, so the comparison above would take "true"
				// for "True"; Equals does not.
				EXPECT_TRUE(Text.Equals(Expected)) << "letter case";
			}

			// Import starts from a default value, so nothing left from Source can make the
			// comparison below succeed.
			FPropertyValue Imported(Property);
			FCapturingOutputDevice Errors;
			const TCHAR* End = Property->ImportText(*Text, Imported.Get(), PortFlags, nullptr, &Errors);
			// This has to be an ASSERT, since End is dereferenced next. It leaves the whole test,
			// so later cases do not run after a failure here.
			ASSERT_NE(End, nullptr) << TCHAR_TO_UTF8(*Text) << ": " << Errors.Joined();
			// Reading must end at the terminator; a value that matches with text left over still
			// fails.
			EXPECT_EQ(*End, 0) << "left over: " << TCHAR_TO_UTF8(End);
			EXPECT_TRUE(Property->Identical(Imported.Get(), Source.Get())) << TCHAR_TO_UTF8(*Text);
		}
	}
}

// Import is more lenient than export: it takes other words for a bool, a plus sign, exponents,
// extra blanks, object paths without a class, and struct members in any order.
TEST(PropertyTextTest, ImportAcceptsOtherSpellings)
{
	UObject* CoreUObject = FindPackage(nullptr, TEXT("/Script/CoreUObject"));
	struct FCase
	{
		const TCHAR* Property;
		const TCHAR* Input;
		uint32 PortFlags;
		// Receives the imported value and makes its own expectations, so a case can look at just
		// one part of it, such as the key of a text.
		std::function<void(void*)> Expect;
	};
	// Builds a check that casts the value to the type of the argument, so that type must fit the
	// property: 2.0f for a float, and a cast nullptr for an object. A wrong type would read the
	// memory as something else.
	auto Is = [](auto Expected) { return [Expected](void* Data) { EXPECT_TRUE(*static_cast<decltype(Expected)*>(Data) == Expected); }; };
	// Members are matched by name, so ( Y=4 , X=-1 ) gives X -1 and Y 4. In (X[0]=3) the index 0
	// means the member itself, and Y, which is not mentioned, stays at 0.
	const FCase Cases[] = {
		{TEXT("bFlag"), TEXT("Yes"), PPF_None, Is(true)},
		{TEXT("bFlag"), TEXT("1"), PPF_Delimited, Is(true)},
		{TEXT("bFlag"), TEXT("false"), PPF_None, Is(false)},
		{TEXT("Gold"), TEXT("  +12"), PPF_None, Is(int32(12))},
		{TEXT("Ratio"), TEXT("2"), PPF_None, Is(2.0f)},
		{TEXT("Ratio"), TEXT("-1.5e2"), PPF_Delimited, Is(-150.0f)},
		{TEXT("Label"), TEXT("\"quoted \\\"inside\\\"\""), PPF_None, Is(FString(TEXT("quoted \"inside\"")))},
		{TEXT("Label"), TEXT("unquoted"), PPF_Delimited, Is(FString(TEXT("unquoted")))},
		{TEXT("Tag"), TEXT("\"Old Smaug\""), PPF_None, Is(FName(TEXT("Old Smaug")))},
		{TEXT("Title"), TEXT("Hello world"), PPF_None, [](void* Data) { EXPECT_EQ(static_cast<FText*>(Data)->ToString(), FString(TEXT("Hello world"))); }},
		{TEXT("Title"), TEXT("NSLOCTEXT( \"Ns\" , \"Key\" , \"Src\" )"), PPF_None, [](void* Data) { EXPECT_EQ(static_cast<FText*>(Data)->GetData().Key, FString(TEXT("Key"))); }},
		{TEXT("Home"), TEXT("/Script/CoreUObject"), PPF_None, Is(CoreUObject)},
		{TEXT("Home"), TEXT("none"), PPF_None, Is(static_cast<UObject*>(nullptr))},
		{TEXT("Where"), TEXT("( Y=4 , X=-1 )"), PPF_None, Is(FVector2D(-1.0f, 4.0f))},
		{TEXT("Where"), TEXT("(X[0]=3)"), PPF_None, Is(FVector2D(3.0f, 0.0f))},
		{TEXT("Numbers"), TEXT("( 4 , 5 )"), PPF_None, Is(TArray<int32>{4, 5})},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(TCHAR_TO_UTF8(Case.Input));
		UProperty* Property = GetKindProperty(Case.Property);
		FPropertyValue Value(Property);
		FCapturingOutputDevice Errors;
		const TCHAR* End = Property->ImportText(Case.Input, Value.Get(), Case.PortFlags, nullptr, &Errors);
		ASSERT_NE(End, nullptr) << Errors.Joined();
		EXPECT_EQ(*End, 0) << "left over: " << TCHAR_TO_UTF8(End);
		Case.Expect(Value.Get());
	}
}

// In the delimited form import returns the first character it did not take, so a caller can go on
// reading there. "12,next" stops at the comma, two characters in, and "word next" at the blank,
// four in.
TEST(PropertyTextTest, DelimitedImportStopsAtTheNextValue)
{
	UProperty* Gold = GetKindProperty(TEXT("Gold"));
	UProperty* Label = GetKindProperty(TEXT("Label"));
	FPropertyValue Number(Gold), String(Label);
	const TCHAR* Input = TEXT("12,next");
	EXPECT_EQ(Gold->ImportText(Input, Number.Get(), PPF_Delimited, nullptr), Input + 2);
	Input = TEXT("word next");
	EXPECT_EQ(Label->ImportText(Input, String.Get(), PPF_Delimited, nullptr), Input + 4);
	EXPECT_EQ(String.As<FString>(), FString(TEXT("word")));
	// Without delimiting, a string is the whole rest of the text.
	EXPECT_EQ(*Label->ImportText(Input, String.Get(), PPF_None, nullptr), 0);
	// The same value is imported into twice, so this also shows that the second import replaces
	// "word" and does not append to it.
	EXPECT_EQ(String.As<FString>(), FString(TEXT("word next")));
}

// Each bad text must give null in both forms, with or without an output device to receive the
// message. What a failed import leaves in the value is not checked.
TEST(PropertyTextTest, BadInputFailsWithAMessage)
{
	struct FCase
	{
		const TCHAR* Property;
		const TCHAR* Input;
		// A fragment that must occur somewhere in the reported errors, so a case can pin down only
		// the part that matters to it.
		const char* Message;
	};
	// The integer limits are tested one step outside: 2147483648 is INT_MAX + 1, -2147483649 is
	// INT_MIN - 1, and 256 is one more than a uint8 holds. Elements are counted from 0, so "(1,2"
	// breaks off after element 1, the 2. X is a single member, which makes index 1 out of range
	// while index 0 is accepted.
	const FCase Cases[] = {
		{TEXT("Gold"), TEXT("abc"), "expected an integer but found 'abc'"},
		{TEXT("Gold"), TEXT("12abc"), "expected an integer"},
		{TEXT("Gold"), TEXT("2147483648"), "an integer value out of range"},
		{TEXT("Gold"), TEXT("-2147483649"), "an integer value out of range"},
		{TEXT("Gold"), TEXT("99999999999999999999999"), "an integer value out of range"},
		{TEXT("Gold"), TEXT(""), "expected an integer"},
		{TEXT("Count"), TEXT("256"), "a byte value out of range"},
		{TEXT("Count"), TEXT("-1"), "a byte value out of range"},
		{TEXT("bFlag"), TEXT("maybe"), "expected True or False but found 'maybe'"},
		{TEXT("Ratio"), TEXT("1.5.2"), "expected a number but found '1.5.2'"},
		{TEXT("Ratio"), TEXT("inf"), "expected a number"},
		{TEXT("Label"), TEXT("\"unterminated"), "a quoted string is missing its closing quote"},
		{TEXT("Label"), TEXT("\"ends in a backslash\\"), "missing its closing quote"},
		{TEXT("Tag"), TEXT("\"unterminated"), "a quoted name is missing its closing quote"},
		{TEXT("Title"), TEXT("\"unterminated"), "a quoted text is missing its closing quote"},
		{TEXT("Title"), TEXT("NSLOCTEXT(\"Ns\", \"Key\")"), "expected NSLOCTEXT(\"Namespace\", \"Key\", \"Source\")"},
		{TEXT("Title"), TEXT("INVTEXT(\"open"), "expected INVTEXT(\"Source\")"},
		{TEXT("Numbers"), TEXT("(1,2"), "expected ',' or ')' after element 1 of a TArray<int32> value"},
		{TEXT("Numbers"), TEXT("(1,2,"), "expected an integer"},
		{TEXT("Numbers"), TEXT("1,2)"), "expected '(' to open a TArray<int32> value"},
		{TEXT("Numbers"), TEXT("(1,x)"), "expected an integer"},
		{TEXT("Points"), TEXT("((X=1),(Y=2)"), "after element 1 of a TArray<FVector2D> value"},
		{TEXT("Where"), TEXT("(X=1,Z=2)"), "FVector2D has no member 'Z'"},
		{TEXT("Where"), TEXT("(X=1"), "expected ',' or ')' after member 'X'"},
		{TEXT("Where"), TEXT("(X)"), "expected Member=Value inside a FVector2D value"},
		{TEXT("Where"), TEXT("X=1"), "expected '(' to open a FVector2D value"},
		{TEXT("Where"), TEXT("(X=abc)"), "expected a number but found 'abc'"},
		{TEXT("Where"), TEXT("(X[1]=2)"), "index 1 out of range for member 'X'"},
		{TEXT("Target"), TEXT("/Game/TextTest/Nowhere.Nothing"), "unknown object '/Game/TextTest/Nowhere.Nothing'"},
		{TEXT("Home"), TEXT("/Script/CoreUObject.Object"), "object '/Script/CoreUObject.Object' is not a Package"},
		{TEXT("Target"), TEXT("/Script/CoreUObject.Class'/Script/CoreUObject'"), "object '/Script/CoreUObject' is a /Script/CoreUObject.Package, not a /Script/CoreUObject.Class"},
		{TEXT("Target"), TEXT("/Script/CoreUObject.Package'/Script/CoreUObject"), "missing its closing quote"},
	};
	for (const FCase& Case : Cases)
	{
		UProperty* Property = GetKindProperty(Case.Property);
		for (uint32 PortFlags : BothForms)
		{
			SCOPED_TRACE(testing::Message() << TCHAR_TO_UTF8(Case.Input) << ", " << FormName(PortFlags));
			FPropertyValue Value(Property);
			FCapturingOutputDevice Errors;
			EXPECT_EQ(Property->ImportText(Case.Input, Value.Get(), PortFlags, nullptr, &Errors), nullptr);
			// find returns npos when the fragment does not occur; the full message is printed
			// then.
			EXPECT_NE(Errors.Joined().find(Case.Message), std::string::npos) << Errors.Joined();
			// Nobody to tell is no reason to fail differently.
			EXPECT_EQ(Property->ImportText(Case.Input, Value.Get(), PortFlags, nullptr, nullptr), nullptr);
		}
	}
}
