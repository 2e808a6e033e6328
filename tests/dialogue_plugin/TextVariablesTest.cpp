/*
 * Checks how a dialogue screen finds %name% variables in a text and how it gets their values. The
 * first tests feed texts to FindVarStrings and compare the names it returns. The rest build screen
 * classes with a chosen Get_ function and call RunStringReplacer, looking at both its return value
 * and the output string. A shared counter numbers the classes so that each gets its own path.
 */
#include "DialogueUserWidget.h"
#include "Internationalization/Text.h"
#include "UObject/ContentClass.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
	// Copies the names into standard strings so that EXPECT_EQ compares them exactly. FString's
	// own == ignores case and would accept "gold" where "Gold" is expected.
	std::vector<std::u16string> Names(const TArray<FString>& Strings)
	{
		std::vector<std::u16string> Result;
		for (const FString& String : Strings)
		{
			Result.emplace_back(*String);
		}
		return Result;
	}

	UDialogueUserWidget* NewWidgetOf(UClass* Class)
	{
		return NewObject<UDialogueUserWidget>(GetTransientPackage(), Class);
	}

	int32 GClassCount = 0;

	/** A content dialogue screen with one function; every call makes a class of its own. */
	UClass* ScreenWith(const TCHAR* FunctionName, std::initializer_list<FContentParam> Properties, FContentBodyFunction Body, UClass* Parent = UDialogueUserWidget::StaticClass())
	{
		// The number appears twice, as package and as class name: a count of 3 gives
		// /Game/Tests/Screen3.Screen3_C. It is raised only after the path is made, so both places
		// agree.
		const FString Path = FString::Printf(TEXT("/Game/Tests/Screen%d.Screen%d_C"), GClassCount, GClassCount);
		++GClassCount;
		return FContentClassBuilder(*Path, Parent).Function(FunctionName, Properties, MoveTemp(Body)).Build();
	}

	void SetOutput(FContentCall& Call, const TCHAR* Name, const TCHAR* Value)
	{
		Call.Get<FString>(Name) = Value;
	}
}

TEST(TextVariables, NamesBetweenSignsAreFoundOnceInOrder)
{
	struct FCase
	{
		const char16_t* Text;
		std::vector<std::u16string> Expected;
	};
	// A name needs at least one character and no space. In "%a %b%" the space ends the first
	// attempt and the next sign opens b. A closing sign is used up: "%a%b%c%" gives a and c, not
	// b, while "%a%%b%" gives both. Repeats are dropped ignoring case, keeping the first spelling,
	// so the three spellings of Gold give one name; the two umlauts, however, count as different.
	// Tabs, line breaks and no-break spaces may be part of a name.
	const FCase Cases[] = {
		{u"", {}},
		{u"%a%", {u"a"}},
		{u"%", {}},
		{u"%a", {}},
		{u"%%", {}},
		{u"%%%", {}},
		{u"%%x%", {u"x"}},
		{u"%%a%%", {u"a"}},
		{u"% a%", {}},
		{u"% %", {}},
		{u"%a %b%", {u"b"}},
		{u"%a% %b%", {u"a", u"b"}},
		{u"%a%%b%", {u"a", u"b"}},
		{u"%a%b%c%", {u"a", u"c"}},
		{u"x%%y%z%", {u"y"}},
		{u"100%% sure", {}},
		{u"50% off, %item%", {u"item"}},
		{u"%Gold% %GOLD% %gold%", {u"Gold"}},
		{u"%x% %y% %x%", {u"x", u"y"}},
		{u"%\u00C4% %\u00E4%", {u"\u00C4", u"\u00E4"}},
		{u"%-%", {u"-"}},
		{u"%a\tb%", {u"a\tb"}},
		{u"%a\nb%", {u"a\nb"}},
		{u"%a\u00A0b%", {u"a\u00A0b"}},
	};
	UDialogueUserWidget* Widget = NewWidgetOf(UDialogueUserWidget::StaticClass());
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(TCHAR_TO_UTF8(Case.Text));
		EXPECT_EQ(Names(Widget->FindVarStrings(FText::FromString(Case.Text))), Case.Expected);
	}
}

TEST(TextVariables, LocalisedTextsGiveTheNamesOfTheCurrentCulture)
{
	FTextLocalizationManager& Manager = FTextLocalizationManager::Get();
	Manager.AddDisplayString(TEXT("de"), TEXT("Dialogue"), TEXT("Reward"), TEXT("Du bekommst %Gold% und %Ruhm%"));
	// The text is made once, before the culture changes. The same object must then give one name
	// from its source and two from the German string, so the names have to come from the text as
	// currently displayed.
	const FText Line = FText::AsLocalizable(TEXT("Dialogue"), TEXT("Reward"), TEXT("You get %Gold%"));
	UDialogueUserWidget* Widget = NewWidgetOf(UDialogueUserWidget::StaticClass());
	EXPECT_EQ(Names(Widget->FindVarStrings(Line)), std::vector<std::u16string>({u"Gold"}));
	Manager.SetCurrentCulture(TEXT("de"));
	EXPECT_EQ(Names(Widget->FindVarStrings(Line)), std::vector<std::u16string>({u"Gold", u"Ruhm"}));
	// The manager is shared by the whole program, so the culture is put back for later tests. The
	// EXPECT checks above do not leave the function on failure, so this line is still reached.
	Manager.SetCurrentCulture(TEXT("en"));
}

TEST(TextVariables, TheScreensOwnValueFunctionFillsTheVariable)
{
	UClass* ByReturn = ScreenWith(TEXT("Get_Gold"), {FContentParam::Return(FContentType::MakeString())}, [](FContentCall& Call) { SetOutput(Call, TEXT("ReturnValue"), TEXT("12")); });
	// The locals Scratch and Words are not parameters and must not count against the rule of a
	// single string output.
	UClass* ByOutput = ScreenWith(TEXT("Get_Gold"), {FContentParam::Output(TEXT("Value"), FContentType::MakeString()), FContentParam::Local(TEXT("Scratch"), FContentType::MakeInt()), FContentParam::Local(TEXT("Words"), FContentType::MakeArray(FContentType::MakeText()))}, [](FContentCall& Call) { SetOutput(Call, TEXT("Value"), TEXT("12")); });
	for (UClass* Class : {ByReturn, ByOutput})
	{
		UDialogueUserWidget* Widget = NewWidgetOf(Class);
		// All three spellings must reach the one function Get_Gold, since the case of a variable
		// does not matter.
		for (const TCHAR* Variable : {TEXT("Gold"), TEXT("gold"), TEXT("GOLD")})
		{
			FString Result = TEXT("old");
			EXPECT_TRUE(Widget->RunStringReplacer(Variable, Result)) << TCHAR_TO_UTF8(Variable);
			EXPECT_TRUE(Result.Equals(TEXT("12"), ESearchCase::CaseSensitive));
		}
	}
}

TEST(TextVariables, ValueFunctionsThatBreakTheRulesAreRefused)
{
	struct FCase
	{
		const char* Description;
		UClass* Class;
	};
	UClass* Parent = ScreenWith(TEXT("Get_Gold"), {FContentParam::Return(FContentType::MakeString())}, [](FContentCall& Call) { SetOutput(Call, TEXT("ReturnValue"), TEXT("12")); });
	// Takes a number from the same counter as ScreenWith, which cannot be used here because it
	// always adds a function, and the child must declare none.
	const int32 ChildNumber = GClassCount++;
	const FString ChildPath = FString::Printf(TEXT("/Game/Tests/ChildScreen%d.ChildScreen%d_C"), ChildNumber, ChildNumber);
	// Each row breaks the rule in one way: the function must be declared by the widget's own class
	// and have exactly one parameter, a string output. The parent in the second row has a valid
	// Get_Gold, so only the inheritance can cause the refusal. In the last row the string is a
	// local, not a parameter.
	const FCase Cases[] = {
		{"no such function", NewObject<UDialogueUserWidget>(GetTransientPackage())->GetClass()},
		{"declared only by the parent class", FContentClassBuilder(*ChildPath, Parent).Build()},
		{"a text output", ScreenWith(TEXT("Get_Gold"), {FContentParam::Return(FContentType::MakeText())}, [](FContentCall&) {})},
		{"a name output", ScreenWith(TEXT("Get_Gold"), {FContentParam::Return(FContentType::MakeName())}, [](FContentCall&) {})},
		{"an array of strings", ScreenWith(TEXT("Get_Gold"), {FContentParam::Return(FContentType::MakeArray(FContentType::MakeString()))}, [](FContentCall&) {})},
		{"an integer input besides the output", ScreenWith(TEXT("Get_Gold"), {FContentParam::Output(TEXT("Value"), FContentType::MakeString()), FContentParam::Input(TEXT("Count"), FContentType::MakeInt())}, [](FContentCall&) {})},
		{"an input before the output", ScreenWith(TEXT("Get_Gold"), {FContentParam::Input(TEXT("Count"), FContentType::MakeInt()), FContentParam::Return(FContentType::MakeString())}, [](FContentCall&) {})},
		{"two string outputs", ScreenWith(TEXT("Get_Gold"), {FContentParam::Output(TEXT("A"), FContentType::MakeString()), FContentParam::Return(FContentType::MakeString())}, [](FContentCall&) {})},
		{"no output at all", ScreenWith(TEXT("Get_Gold"), {FContentParam::Local(TEXT("Scratch"), FContentType::MakeString())}, [](FContentCall&) {})},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Description);
		// A refused call must leave the caller's string alone, unlike a function that runs without
		// setting its output, which empties it.
		FString Result = TEXT("old");
		EXPECT_FALSE(NewWidgetOf(Case.Class)->RunStringReplacer(TEXT("Gold"), Result));
		EXPECT_TRUE(Result.Equals(TEXT("old"), ESearchCase::CaseSensitive)) << "left untouched";
	}
}

TEST(TextVariables, ReferenceParametersCountAsTheOutput)
{
	// Static, so the captureless body can store what it received where the test can read it.
	static FString GReceived;
	for (bool bConst : {false, true})
	{
		const FContentParam Param = bConst ? FContentParam::ConstReference(TEXT("Value"), FContentType::MakeString()) : FContentParam::Reference(TEXT("Value"), FContentType::MakeString());
		UClass* Class = ScreenWith(TEXT("Get_Gold"), {Param}, [](FContentCall& Call)
		{
			GReceived = Call.Get<FString>(TEXT("Value"));
			SetOutput(Call, TEXT("Value"), TEXT("ref"));
		});
		// Tells a function that never ran, which leaves "unset", from one that ran and received an
		// empty string.
		GReceived = TEXT("unset");
		FString Result;
		EXPECT_TRUE(NewWidgetOf(Class)->RunStringReplacer(TEXT("Gold"), Result)) << bConst;
		EXPECT_TRUE(GReceived.IsEmpty()) << "the function receives the empty string";
		EXPECT_TRUE(Result.Equals(TEXT("ref"), ESearchCase::CaseSensitive)) << "what the parameter holds after the call";
	}
}

TEST(TextVariables, FunctionNamesAreMadeFromTheVariableLiterally)
{
	UClass* Empty = ScreenWith(TEXT("Get_"), {FContentParam::Return(FContentType::MakeString())}, [](FContentCall& Call) { SetOutput(Call, TEXT("ReturnValue"), TEXT("empty")); });
	// The variable "a%s" holds a printf specifier. The lookup must treat it as plain characters;
	// used as a format, it would not lead to this name.
	UClass* Percent = ScreenWith(TEXT("Get_a%s"), {FContentParam::Return(FContentType::MakeString())}, [](FContentCall& Call) { SetOutput(Call, TEXT("ReturnValue"), TEXT("percent")); });
	UClass* Silent = ScreenWith(TEXT("Get_Gold"), {FContentParam::Return(FContentType::MakeString())}, [](FContentCall&) {});
	FString Result;
	// An empty variable name adds nothing to the prefix, so the function named just "Get_" is the
	// one that runs.
	EXPECT_TRUE(NewWidgetOf(Empty)->RunStringReplacer(FString(), Result));
	EXPECT_TRUE(Result.Equals(TEXT("empty"), ESearchCase::CaseSensitive));
	EXPECT_TRUE(NewWidgetOf(Percent)->RunStringReplacer(TEXT("a%s"), Result));
	EXPECT_TRUE(Result.Equals(TEXT("percent"), ESearchCase::CaseSensitive));
	Result = TEXT("old");
	EXPECT_TRUE(NewWidgetOf(Silent)->RunStringReplacer(TEXT("Gold"), Result)) << "true means run, not set";
	EXPECT_TRUE(Result.IsEmpty());

	UDialogueUserWidget* Dying = NewWidgetOf(Percent);
	// The class is the one that gives "percent" above. An empty result here therefore shows that
	// the body did not run, although the call still returns true and overwrites "old".
	Dying->MarkPendingKill();
	Result = TEXT("old");
	EXPECT_TRUE(Dying->RunStringReplacer(TEXT("a%s"), Result)) << "the engine runs nothing on it";
	EXPECT_TRUE(Result.IsEmpty());
}
