/*
 * Reads the parenthesised list after a reflection macro into ordered key and value entries,
 * keeping the contents of meta=(...) apart. Both list loops follow the same cycle: take a key,
 * take a value if '=' follows, then require a separator, until ')' is consumed. Malformed input
 * goes to Fail, and the code after those calls relies on them not returning.
 */
#include "HeaderParser.h"

namespace HeaderTool::Private
{
	FSpecifierList FHeaderParser::ParseSpecifiers(const FToken& Macro)
	{
		if (!Cursor.Peek().Is("("))
		{
			Fail(Macro.Line, "expected '(' after " + Macro.Text);
		}
		const FToken& Open = Cursor.Next();
		FSpecifierList List;
		while (!Cursor.Test(")"))
		{
			const FToken& Key = ReadSpecifierKey(Open, Macro.Text);
			FSpecifier Specifier{Key.Text, std::string(), Key.Line};
			const bool bMeta = EqualsIgnoreCase(Key.Text, "meta");
			// On success '=' is consumed but '(' is only peeked, because ParseMeta takes it as its
			// own opener. A second meta=(...) appends to the same list.
			if (bMeta && !(Cursor.Test("=") && Cursor.Peek().Is("(")))
			{
				Fail(Key.Line, "expected meta=(...) in " + Macro.Text);
			}
			if (bMeta)
			{
				ParseMeta(List.Meta, Macro.Text);
			}
			else
			{
				if (Cursor.Test("="))
				{
					Specifier.Value = ReadSpecifierValue(Key);
				}
				List.Items.push_back(std::move(Specifier));
			}
			ExpectListSeparator(Open, Macro.Text);
		}
		return List;
	}

	void FHeaderParser::ParseMeta(std::vector<FSpecifier>& Meta, const std::string& Macro)
	{
		const FToken& Open = Cursor.Next();
		while (!Cursor.Test(")"))
		{
			const FToken& Key = ReadSpecifierKey(Open, Macro + " meta");
			FSpecifier Entry{Key.Text, std::string(), Key.Line};
			if (Cursor.Test("="))
			{
				Entry.Value = ReadSpecifierValue(Key);
			}
			Meta.push_back(std::move(Entry));
			ExpectListSeparator(Open, Macro + " meta");
		}
	}

	const FToken& FHeaderParser::ReadSpecifierKey(const FToken& Open, const std::string& Where)
	{
		const FToken& Key = Cursor.Next();
		if (Key.Kind == ETokenKind::EndOfFile)
		{
			Fail(Open.Line, UnbalancedMessage(Open));
		}
		if (!Key.IsIdentifier())
		{
			Fail(Key.Line, "expected a specifier in " + Where + "(...), found '" + Key.Text + "'");
		}
		return Key;
	}

	std::string FHeaderParser::ReadSpecifierValue(const FToken& Key)
	{
		FTokenList Value;
		// A ',' or ')' ends the value only outside nested brackets. SkipGroup takes a group whole,
		// so (X=1,Y=2) stays one value.
		while (!Cursor.AtEnd() && !Cursor.Peek().Is(",") && !Cursor.Peek().Is(")"))
		{
			if (IsOpener(Cursor.Peek()))
			{
				SkipGroup(&Value, false);
			}
			else
			{
				Value.push_back(Cursor.Next());
			}
		}
		if (Value.empty())
		{
			Fail(Key.Line, "missing value for '" + Key.Text + "'");
		}

		bool bAllStrings = true;
		std::string Joined;
		for (const FToken& Token : Value)
		{
			bAllStrings = bAllStrings && Token.Kind == ETokenKind::String;
			// Adjacent literals join: "Game|" "Items" gives Game|Items. If one token is not a
			// string, Joined is dropped and the value is spelled from the raw tokens, quotes
			// included.
			Joined += Unquote(Token.Text);
		}
		return bAllStrings ? Joined : JoinTokens(Value);
	}

	void FHeaderParser::ExpectListSeparator(const FToken& Open, const std::string& Where)
	{
		// The ')' is left for the caller's loop to consume. A trailing comma passes too: (A,)
		// holds one entry.
		if (Cursor.Test(",") || Cursor.Peek().Is(")"))
		{
			return;
		}
		if (Cursor.AtEnd())
		{
			Fail(Open.Line, UnbalancedMessage(Open));
		}
		Fail(Cursor.Peek().Line, "expected ',' or ')' in " + Where + "(...), found '" + Cursor.Peek().Text + "'");
	}
} // namespace HeaderTool::Private
