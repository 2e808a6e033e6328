/*
 * Checks which C++ type spellings ParseCppType accepts as a property, a parameter or a return
 * type, and what it records about them. Both tests go through Parse, which tokenizes a spelling
 * and hands over the whole token list. The first test walks a table and compares the type spelled
 * back; the second looks at the fields, since a correct spelling alone would not prove them right.
 */
#include "Lexer.h"
#include "TypeParser.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace HeaderTool::Test
{
	namespace
	{
		// Passes the full token range, so a spelling with something left over, such as
		// "TArray<int32>*", is judged as a whole. The diagnostics are local and dropped: callers
		// see a rejection only as an empty optional.
		std::optional<FCppType> Parse(const std::string& Text, ETypeContext Context)
		{
			FDiagnostics Diagnostics;
			const FTokenList Tokens = Tokenize("T.h", Text, Diagnostics);
			return ParseCppType(Tokens, 0, Tokens.size(), Context);
		}

		const char* ContextName(ETypeContext Context)
		{
			return Context == ETypeContext::Property ? "property" : Context == ETypeContext::Parameter ? "parameter"
			                                                                                           : "return";
		}

		// One row of the table. The context matters as much as the text: "FString&" is accepted as
		// a parameter but refused as a property and as a return type.
		struct FTypeCase
		{
			ETypeContext Context;
			const char* Text;
			const char* Expected; // the type spelled back; nullptr when it must be rejected
		};

		constexpr ETypeContext Property = ETypeContext::Property;
		constexpr ETypeContext Parameter = ETypeContext::Parameter;
		constexpr ETypeContext Return = ETypeContext::Return;

		// Accepted rows come first in each context, then the rejected ones. A leading "class" or
		// "struct" is dropped when spelled back, but must suit the type: "class AActor*" gives
		// "AActor*", while "class FVector" and "struct UObject*" fail. Object classes need exactly
		// one pointer, so "UObject" and "UObject**" both fail, and structs take none. An array may
		// hold TSubclassOf, whose closing ">>" has to end two templates, but not another array.
		// "void" passes only as a return type.
		const FTypeCase TypeCases[] = {
		    {Property, "bool", "bool"},
		    {Property, "int32", "int32"},
		    {Property, "uint8", "uint8"},
		    {Property, "float", "float"},
		    {Property, "FName", "FName"},
		    {Property, "FString", "FString"},
		    {Property, "FText", "FText"},
		    {Property, "FVector2D", "FVector2D"},
		    {Property, "struct FDialogueNode", "FDialogueNode"},
		    {Property, "UObject*", "UObject*"},
		    {Property, "class AActor*", "AActor*"},
		    {Property, "TArray<int32>", "TArray<int32>"},
		    {Property, "TArray<class UDialogueEvents*>", "TArray<UDialogueEvents*>"},
		    {Property, "TArray<FDialogueNode>", "TArray<FDialogueNode>"},
		    {Property, "TSubclassOf<UObject>", "TSubclassOf<UObject>"},
		    {Property, "TSubclassOf<class AActor>", "TSubclassOf<AActor>"},
		    {Property, "TArray<TSubclassOf<UObject>>", "TArray<TSubclassOf<UObject>>"},

		    {Property, "int", nullptr},
		    {Property, "double", nullptr},
		    {Property, "uint16", nullptr},
		    {Property, "void", nullptr},
		    {Property, "TMap<int32, FString>", nullptr},
		    {Property, "TArray<TArray<int32>>", nullptr},
		    {Property, "TArray<int32, FDefaultAllocator>", nullptr},
		    {Property, "TArray<int32>*", nullptr},
		    {Property, "TWeakObjectPtr<UObject>", nullptr},
		    {Property, "TSubclassOf<FVector>", nullptr},
		    {Property, "FVector*", nullptr},
		    {Property, "int32*", nullptr},
		    {Property, "UObject", nullptr},
		    {Property, "UObject**", nullptr},
		    {Property, "INamedSlotInterface*", nullptr},
		    {Property, "class FVector", nullptr},
		    {Property, "struct UObject*", nullptr},
		    {Property, "const int32", nullptr},
		    {Property, "FString&", nullptr},
		    {Property, "std::string", nullptr},

		    {Parameter, "const FText&", "const FText&"},
		    {Parameter, "FString&", "FString&"},
		    {Parameter, "const FString", "const FString"},
		    {Parameter, "const TArray<FDialogueNode>&", "const TArray<FDialogueNode>&"},
		    {Parameter, "UObject*&", "UObject*&"},
		    {Parameter, "const UObject*", "const UObject*"},
		    {Parameter, "FText&&", nullptr},
		    {Parameter, "FText const&", nullptr},
		    {Parameter, "const int&", nullptr},

		    {Return, "void", "void"},
		    {Return, "FText", "FText"},
		    {Return, "TArray<FDialogueNode>", "TArray<FDialogueNode>"},
		    {Return, "APlayerController*", "APlayerController*"},
		    {Return, "const FText&", nullptr},
		    {Return, "FString&", nullptr},
		    {Return, "void*", nullptr},
		};
	} // namespace

	TEST(CppType, AcceptsExactlyTheReflectedSubset)
	{
		for (const FTypeCase& Case : TypeCases)
		{
			// Names the row in any failure below, as all rows share the same two checks.
			SCOPED_TRACE(std::string(ContextName(Case.Context)) + " '" + Case.Text + "'");
			const std::optional<FCppType> Type = Parse(Case.Text, Case.Context);
			if (Case.Expected)
			{
				// Stops the whole test on failure, so the next line never dereferences an empty
				// optional.
				ASSERT_TRUE(Type.has_value());
				EXPECT_EQ(Type->ToString(), Case.Expected);
			}
			else
			{
				// The message is evaluated only if the expectation fails, which is when Type holds
				// a value to spell.
				EXPECT_FALSE(Type.has_value()) << "parsed as " << Type->ToString();
			}
		}
	}

	TEST(CppType, RecordsStructureNotJustText)
	{
		// The qualifiers belong to the outer type and the struct to its element: const and the
		// reference are flags on the array, and FDialogueNode is found through GetElement().
		const std::optional<FCppType> Nodes = Parse("const TArray<FDialogueNode>&", Parameter);
		ASSERT_TRUE(Nodes.has_value());
		EXPECT_EQ(Nodes->Kind, ETypeKind::Array);
		EXPECT_TRUE(Nodes->bConst);
		EXPECT_TRUE(Nodes->bReference);
		EXPECT_FALSE(Nodes->bPointer);
		EXPECT_EQ(Nodes->GetElement().Kind, ETypeKind::Struct);
		EXPECT_EQ(Nodes->GetElement().ClassName, "FDialogueNode");
		// Passing false leaves out the const and the reference, giving the bare type.
		EXPECT_EQ(Nodes->ToString(false), "TArray<FDialogueNode>");

		const std::optional<FCppType> Events = Parse("TArray<UDialogueEvents*>", Property);
		ASSERT_TRUE(Events.has_value());
		EXPECT_EQ(Events->GetElement().Kind, ETypeKind::Object);
		// The pointer in "TArray<UDialogueEvents*>" is recorded on the element, and ClassName
		// leaves out the star.
		EXPECT_TRUE(Events->GetElement().bPointer);
		EXPECT_EQ(Events->GetElement().ClassName, "UDialogueEvents");

		const std::optional<FCppType> Widget = Parse("TSubclassOf<UUserWidget>", Property);
		ASSERT_TRUE(Widget.has_value());
		EXPECT_EQ(Widget->Kind, ETypeKind::SubclassOf);
		// Unlike an array, TSubclassOf keeps its argument in its own ClassName, and it is no
		// pointer although it names an object class.
		EXPECT_EQ(Widget->ClassName, "UUserWidget");
		EXPECT_FALSE(Widget->bPointer);

		// FName, FString and FText are engine types of their own, not structs.
		EXPECT_EQ(Parse("FName", Property)->Kind, ETypeKind::Name);
		EXPECT_EQ(Parse("FText", Property)->Kind, ETypeKind::Text);
		EXPECT_EQ(Parse("void", Return)->Kind, ETypeKind::Void);
	}
} // namespace HeaderTool::Test
