/*
 * Reads the body of a reflected type and records its members. ParseBody looks at the next token
 * and picks a handler, while FBodyContext carries what they share: the record to fill, the current
 * access and the line of the body macro. BeginMember reads the common start of UPROPERTY and
 * UFUNCTION; then ParseProperty or ParseFunction splits the declaration into type and name and
 * appends a record only if it is valid and its name is free. Other members are collected as tokens
 * and scanned by NoteNativeMember. An error in one member normally skips just that declaration, so
 * the rest of the body is still checked.
 */
#include "HeaderParser.h"

#include "SpecifierRules.h"
#include "TypeParser.h"

namespace HeaderTool::Private
{
	// The cursor must stand on '{', which both callers check, and ends up behind the matching '}'.
	// The loop relies on Fail not returning, because the end-of-file token is never consumed.
	void FHeaderParser::ParseBody(FBodyContext& Context)
	{
		const FToken& Open = Cursor.Next();
		while (!Cursor.Test("}"))
		{
			const FToken& Token = Cursor.Peek();
			if (Token.Kind == ETokenKind::EndOfFile)
			{
				Fail(Open.Line, UnbalancedMessage(Open));
			}
			else if (Token.Kind == ETokenKind::Directive || Token.Is(";"))
			{
				// Directives inside a body are dropped here, so an include among the members never
				// reaches Header.Includes.
				Cursor.Next();
			}
			else if (IsAnyOf(Token, {"public", "protected", "private"}) && Cursor.Peek(1).Is(":"))
			{
				// Holds for the members that follow, until the next label or body macro;
				// BeginMember copies it into each of them.
				Context.Access = Token.Is("public") ? EAccessSpecifier::Public : Token.Is("protected") ? EAccessSpecifier::Protected : EAccessSpecifier::Private;
				Cursor.Next();
				Cursor.Next();
			}
			else if (Token.Is("GENERATED_BODY") || IsLegacyBodyMacro(Token))
			{
				ParseGeneratedBody(Context);
			}
			else if (Token.Is("UPROPERTY"))
			{
				ParseProperty(Context);
			}
			else if (Token.Is("UFUNCTION"))
			{
				ParseFunction(Context);
			}
			else if (IsReflectionMacro(Token))
			{
				SkipMisplacedMacro();
			}
			else
			{
				FTokenList Member;
				SkipDeclaration(&Member, true);
				NoteNativeMember(Context, Member);
			}
		}
		// Zero means that no body macro was seen, which relies on token lines starting at 1.
		if (!Context.GeneratedBodyLine)
		{
			Error(Context.DeclarationLine, "'" + Context.CppName + "' has no GENERATED_BODY()");
		}
	}

	void FHeaderParser::ParseGeneratedBody(FBodyContext& Context)
	{
		const FToken& Macro = Cursor.Next();
		if (IsLegacyBodyMacro(Macro))
		{
			// Reported, but still taken as the body marker so that one mistake gives one error.
			ReportMisplacedMacro(Macro);
		}
		if (!Cursor.Test("(") || !Cursor.Test(")"))
		{
			Fail(Macro.Line, "expected '()' after " + Macro.Text);
		}
		if (Context.GeneratedBodyLine)
		{
			Error(Macro.Line, "duplicate GENERATED_BODY() in '" + Context.CppName + "' (first at line " + std::to_string(Context.GeneratedBodyLine) + ")");
		}
		else
		{
			// The first marker wins; a duplicate is reported but doesn't move the line.
			Context.GeneratedBodyLine = Macro.Line;
		}
		// A class's generated body ends in "private:"; a struct's leaves the access as it was.
		if (!Context.bStruct)
		{
			Context.Access = EAccessSpecifier::Private;
		}
		Cursor.Test(";");
	}

	// Reflection names are case-insensitive, so 'Data' and 'data' would collide at run time.
	bool FHeaderParser::CheckUniqueMember(const FBodyContext& Context, const std::string& Name, int Line)
	{
		// Zero means no clash. ParseProperty and ParseFunction append only after this check, so at
		// most one stored member can match and the order of the two loops doesn't matter. A
		// property and a function can't share a name either.
		int PreviousLine = 0;
		for (const FPropertyRecord& Property : Context.Record.Properties)
		{
			PreviousLine = EqualsIgnoreCase(Property.Name, Name) ? Property.Line : PreviousLine;
		}
		for (const FFunctionRecord& Function : Context.Record.Functions)
		{
			PreviousLine = EqualsIgnoreCase(Function.Name, Name) ? Function.Line : PreviousLine;
		}
		if (PreviousLine)
		{
			Error(Line, "'" + Name + "' is already declared in '" + Context.CppName + "' at line " + std::to_string(PreviousLine));
		}
		return PreviousLine == 0;
	}

	bool FHeaderParser::BeginMember(FReflectedRecord& Record, EAccessSpecifier& Access, const FBodyContext& Context, const std::string& ContextError, ESpecifierTarget Target)
	{
		// The reflection macro and its specifiers; a macro the enclosing type does not allow skips its declaration.
		const FToken& Macro = Cursor.Next();
		Record.File = Header.Path;
		Record.Line = Macro.Line;
		Access = Context.Access;
		// The specifiers are read even for a macro that is about to be rejected, so that
		// SkipDeclaration starts at the declaration itself.
		Record.Specifiers = ParseSpecifiers(Macro);
		if (!ContextError.empty())
		{
			Error(Macro.Line, ContextError);
			SkipDeclaration(nullptr, false);
			return false;
		}
		ValidateSpecifiers(Record.Specifiers, Target, Header.Path, Diagnostics);
		return true;
	}

	void FHeaderParser::ParseProperty(FBodyContext& Context)
	{
		FPropertyRecord Property;
		if (!BeginMember(Property, Property.Access, Context, Context.PropertyError, ESpecifierTarget::Property))
		{
			return;
		}

		// Collects the tokens up to a stop token and leaves the cursor on it. For 'int32 Health =
		// 100;' that is 'int32 Health' with Stop at '=', so the name is the last token and TypeEnd
		// is 1.
		const FTokenList Declarator = CollectDeclarator({"=", "{", ":", "[", ",", "("});
		const FToken& Stop = Cursor.Peek();
		if (Declarator.empty() || !Declarator.back().IsIdentifier())
		{
			Error(Declarator.empty() ? Stop.Line : Declarator.front().Line, "expected a property declaration after UPROPERTY");
			SkipDeclaration(nullptr, false);
			return;
		}

		Property.Name = Declarator.back().Text;
		const std::size_t TypeEnd = Declarator.size() - 1;
		const std::optional<FCppType> Type = ParseCppType(Declarator, 0, TypeEnd, ETypeContext::Property);
		std::string Problem;
		// The order of the tests picks the message. '(' comes first, so a function gets the hint
		// about UFUNCTION even if its return type can't be parsed. Type is tested in the same
		// chain, so it holds a value whenever Problem stays empty.
		if (Stop.Is("("))
		{
			Problem = "UPROPERTY must be followed by a property, not function '" + Property.Name + "'; use UFUNCTION";
		}
		else if (TypeEnd == 0)
		{
			Problem = "expected a type before property '" + Property.Name + "'";
		}
		else if (!Type)
		{
			Problem = "unsupported property type '" + JoinTokens(Declarator, 0, TypeEnd) + "'";
		}
		else if (Stop.Is(":"))
		{
			Problem = "bit field property '" + Property.Name + "' is not supported";
		}
		else if (Stop.Is("["))
		{
			Problem = "fixed-size array property '" + Property.Name + "' is not supported; use TArray";
		}
		else if (Stop.Is(","))
		{
			Problem = "only one property may follow a UPROPERTY ('" + Property.Name + "')";
		}
		else if (!IsAnyOf(Stop, {";", "=", "{"}))
		{
			Problem = "expected ';' after property '" + Property.Name + "'";
		}

		// Also skips a default member initialiser.
		SkipDeclaration(nullptr, false);
		// The declaration is already skipped at this point, so a rejected property leaves the
		// cursor in the same place as an accepted one.
		if (!Problem.empty())
		{
			Error(Declarator.front().Line, Problem);
			return;
		}
		Property.Type = *Type;
		if (CheckUniqueMember(Context, Property.Name, Property.Line))
		{
			Context.Record.Properties.push_back(std::move(Property));
		}
	}

	void FHeaderParser::ParseFunction(FBodyContext& Context)
	{
		FFunctionRecord Function;
		if (!BeginMember(Function, Function.Access, Context, Context.FunctionError, ESpecifierTarget::Function))
		{
			return;
		}

		// Takes leading keywords in any order, so that Head starts at the return type. Anything
		// else, such as the const of a return type, ends the loop and stays for Head.
		while (true)
		{
			const FToken& Token = Cursor.Peek();
			if (Token.Is("virtual"))
			{
				Function.bVirtual = true;
			}
			else if (Token.Is("static"))
			{
				Function.bStatic = true;
			}
			else if (!Token.Is("inline") && !Token.Is("FORCEINLINE") && !IsApiMacro(Token))
			{
				break;
			}
			Cursor.Next();
		}

		const FTokenList Head = CollectDeclarator({"(", "=", "{"});
		if (!Cursor.Peek().Is("(") || Head.empty() || !Head.back().IsIdentifier())
		{
			Error(Function.Line, "UFUNCTION must be followed by a function declaration");
			SkipDeclaration(nullptr, false);
			return;
		}
		Function.Name = Head.back().Text;
		bool bValid = true;
		const std::size_t ReturnEnd = Head.size() - 1;
		// 'UDoor(' leaves only the name in Head, so ReturnEnd is 0. '~UDoor(' has the '~' at index
		// 0, right before the name.
		if (ReturnEnd == 0 || Head[ReturnEnd - 1].Is("~"))
		{
			Error(Head.front().Line, "UFUNCTION cannot be used on constructor or destructor '" + Function.Name + "'");
			bValid = false;
		}
		else if (const std::optional<FCppType> ReturnType = ParseCppType(Head, 0, ReturnEnd, ETypeContext::Return))
		{
			Function.ReturnType = *ReturnType;
		}
		else
		{
			Error(Head.front().Line, "unsupported return type '" + JoinTokens(Head, 0, ReturnEnd) + "'");
			bValid = false;
		}

		// The call stands to the left of && so that it runs even when bValid is already false. It
		// has to consume its tokens, and one pass then reports the errors of every part.
		bValid = ParseParameters(Function) && bValid;
		bValid = ParseFunctionTrailer(Function) && bValid;

		if (Function.bStatic)
		{
			for (const char* Event : {"BlueprintNativeEvent", "BlueprintImplementableEvent"})
			{
				if (Function.HasSpecifier(Event))
				{
					Error(Function.Line, std::string(Event) + " function '" + Function.Name + "' cannot be static");
					bValid = false;
				}
			}
		}
		// A function with an error is neither checked for its name nor stored, so a later member
		// of that name doesn't clash with it.
		if (bValid && CheckUniqueMember(Context, Function.Name, Function.Line))
		{
			Context.Record.Functions.push_back(std::move(Function));
		}
	}

	// Reads "(...)" and reports every parameter that can't be reflected.
	bool FHeaderParser::ParseParameters(FFunctionRecord& Function)
	{
		const FToken& Open = Cursor.Next();
		// Starts with one empty list and opens another at each comma outside angle brackets.
		// '(TMap<FName, int32> Map, int32 Count)' gives two lists, because AngleDepth is 1 at the
		// first comma.
		std::vector<FTokenList> Params(1);
		int AngleDepth = 0;
		bool bInDefault = false; // a '<' in a default value is a comparison, not a template
		while (!Cursor.Test(")"))
		{
			const FToken& Token = Cursor.Peek();
			if (Token.Kind == ETokenKind::EndOfFile || Token.Is("}") || Token.Is("]"))
			{
				Fail(Open.Line, UnbalancedMessage(Open));
			}
			if (Token.Is(",") && AngleDepth == 0)
			{
				Cursor.Next();
				Params.emplace_back();
				bInDefault = false;
				continue;
			}
			if (IsOpener(Token))
			{
				// Takes a nested bracket pair whole, so commas and closers inside it never reach
				// the tests in this loop.
				SkipGroup(&Params.back(), false);
				continue;
			}
			if (Token.Is("=") && AngleDepth == 0)
			{
				// In 'bool bLess = A < B, int32 C' the '<' now leaves AngleDepth at 0, so the
				// comma still splits, and it also clears the flag for the next parameter.
				bInDefault = true;
			}
			else if (!bInDefault && Token.Is("<"))
			{
				++AngleDepth;
			}
			else if (!bInDefault && Token.Is(">") && AngleDepth > 0)
			{
				--AngleDepth;
			}
			Params.back().push_back(Cursor.Next());
		}

		// '()' leaves one empty list and '(void)' a list of one token; both mean no parameters. A
		// trailing comma gives a second, empty list, which ParseParameter reports as missing.
		const bool bNoParams = Params.size() == 1 && (Params[0].empty() || (Params[0].size() == 1 && Params[0][0].Is("void")));
		if (bNoParams)
		{
			return true;
		}
		bool bValid = true;
		for (std::size_t Index = 0; Index < Params.size(); ++Index)
		{
			bValid = ParseParameter(Function, Params[Index], Index + 1, Open.Line) && bValid;
		}
		return bValid;
	}

	// Splits one parameter at its '='. For 'int32 Count = 2' DeclEnd is 2, the default is '2', the
	// name is token 1 and the type is token 0. Without '=' DeclEnd is the token count and
	// DefaultValue isn't set.
	bool FHeaderParser::ParseParameter(FFunctionRecord& Function, const FTokenList& Tokens, std::size_t Position, int ListLine)
	{
		FParamRecord Param;
		Param.Line = Tokens.empty() ? ListLine : Tokens.front().Line;
		std::size_t DeclEnd = 0;
		while (DeclEnd < Tokens.size() && !Tokens[DeclEnd].Is("="))
		{
			++DeclEnd;
		}
		if (DeclEnd < Tokens.size())
		{
			Param.DefaultValue = JoinTokens(Tokens, DeclEnd + 1, Tokens.size());
		}

		// A name needs a type before it, so a single token is taken as a type without a name.
		const bool bNamed = DeclEnd >= 2 && Tokens[DeclEnd - 1].IsIdentifier();
		if (bNamed)
		{
			if (const std::optional<FCppType> Type = ParseCppType(Tokens, 0, DeclEnd - 1, ETypeContext::Parameter))
			{
				Param.Name = Tokens[DeclEnd - 1].Text;
				Param.Type = *Type;
				Function.Params.push_back(std::move(Param));
				return true;
			}
		}

		const std::string Which = "parameter " + std::to_string(Position) + " of '" + Function.Name + "'";
		if (DeclEnd == 0)
		{
			Error(Param.Line, "expected " + Which);
		}
		else if (ParseCppType(Tokens, 0, DeclEnd, ETypeContext::Parameter))
		{
			// The tokens form a type when read as a whole, as 'const FString&' would, so only the
			// name is lacking.
			Error(Param.Line, Which + " has no name");
		}
		else
		{
			Error(Param.Line, "unsupported parameter type '" + JoinTokens(Tokens, 0, bNamed ? DeclEnd - 1 : DeclEnd) + "'");
		}
		return false;
	}

	// Reads what follows the parameters: qualifiers, "= 0", then ';' or an inline body.
	bool FHeaderParser::ParseFunctionTrailer(FFunctionRecord& Function)
	{
		while (true)
		{
			const FToken& Token = Cursor.Peek();
			if (Token.Is("{"))
			{
				// An inline body ends the function without a ';', and ParseBody drops one that
				// follows.
				SkipGroup(nullptr, true);
				return true;
			}
			if (Token.Is(";"))
			{
				Cursor.Next();
				return true;
			}
			if (Token.Is("const"))
			{
				Function.bConst = true;
			}
			else if (Token.Is("=") && Cursor.Peek(1).Kind == ETokenKind::Number && Cursor.Peek(1).Text == "0")
			{
				// Consumes the '=' here; the shared Next at the end of the loop takes the '0'. Any
				// other '=' falls through and is reported as unexpected.
				Cursor.Next();
				Function.bPureVirtual = true;
			}
			else if (Token.Kind == ETokenKind::EndOfFile || Token.Is("}"))
			{
				// The '}' is not consumed, so ParseBody can still close the type with it.
				Error(Token.Line, "expected ';' after function '" + Function.Name + "'");
				return false;
			}
			else if (IsAnyOf(Token, {"override", "final"}))
			{
				// Only a virtual function can be either, whether or not it says "virtual".
				Function.bVirtual = true;
			}
			else if (!Token.Is("noexcept"))
			{
				Error(Token.Line, "unexpected '" + Token.Text + "' after the parameters of '" + Function.Name + "'");
				SkipDeclaration(nullptr, false);
				return false;
			}
			Cursor.Next();
		}
	}

	// Notes what a plain member tells the emitter: constructors, and the names of native functions.
	void FHeaderParser::NoteNativeMember(FBodyContext& Context, const FTokenList& Member)
	{
		// Looks for the first '(' outside angle brackets and takes the identifier before it as the
		// function name. In 'TFunction<void(int32)> Callback;' the only '(' is at depth 1, so the
		// scan ends at ';' and notes nothing.
		int AngleDepth = 0;
		for (std::size_t Index = 0; Index < Member.size(); ++Index)
		{
			const FToken& Token = Member[Index];
			if (IsAnyOf(Token, {"=", "{", ";"}))
			{
				return;
			}
			if (Token.Is("<"))
			{
				++AngleDepth;
			}
			else if (Token.Is(">") && AngleDepth > 0)
			{
				--AngleDepth;
			}
			if (!Token.Is("(") || AngleDepth > 0)
			{
				continue;
			}
			// Turns away destructors, 'operator()' and conversions such as 'operator bool()', none
			// of which has a plain function name before the '('.
			if (Index == 0 || !Member[Index - 1].IsIdentifier() || Member[Index - 1].Is("operator") || (Index >= 2 && IsAnyOf(Member[Index - 2], {"~", "operator"})))
			{
				return;
			}
			const std::string& Name = Member[Index - 1].Text;
			if (Name == Context.Record.CppName)
			{
				NoteConstructor(Context.Record, Member, Index);
			}
			else if (Name != Context.CppName)
			{
				// In a native interface body Context.CppName is 'IDoor' while the record's CppName
				// is 'UDoor', so this second comparison keeps the constructor of 'IDoor' out of
				// the function names.
				Context.Record.NativeFunctionNames.push_back(Name);
			}
			return;
		}
	}

	void FHeaderParser::NoteConstructor(FTypeRecord& Record, const FTokenList& Member, std::size_t Open)
	{
		// Finds the ')' that matches Open, counting nested pairs. For 'UDoor(const
		// FObjectInitializer& Init)' Open is 1 and Close is 6, so Count is 4 and Params[3] is
		// 'Init'.
		std::size_t Close = Open + 1;
		for (int Depth = 1; Close < Member.size(); ++Close)
		{
			if (Member[Close].Is("("))
			{
				++Depth;
			}
			else if (Member[Close].Is(")"))
			{
				--Depth;
			}
			if (Depth == 0)
			{
				break;
			}
		}
		const std::size_t Count = Close - Open - 1;
		const FToken* Params = Member.data() + Open + 1;
		if (Count == 0 || (Count == 1 && Params[0].Is("void")))
		{
			Record.bHasDefaultConstructor = true;
		}
		else if (Count >= 3 && Params[0].Is("const") && Params[1].Is("FObjectInitializer") && Params[2].Is("&") && (Count == 3 || (Params[3].IsIdentifier() && (Count == 4 || Params[4].Is("=")))))
		{
			// The name may be left out or be followed by a default value. Count is tested before
			// each index, so Params is not read beyond the parameter list.
			Record.bHasObjectInitializerConstructor = true;
		}
	}
} // namespace HeaderTool::Private
