/*
 * Turns header source into tokens with line numbers in one forward pass. Run looks at the
 * character at Pos and either skips it or hands over to a function that moves Pos past what it
 * reads. A preprocessor directive becomes a single token with its spacing evened out. An
 * unterminated block comment, or an unterminated literal outside a directive, is reported and ends
 * the run, and the tokens gathered so far are returned.
 */
#include "Lexer.h"

#include <cctype>

namespace HeaderTool
{
	namespace
	{
		bool IsIdentifierStart(char Character)
		{
			// The character functions of the C library are undefined for negative values, hence
			// the casts here and below.
			return std::isalpha(static_cast<unsigned char>(Character)) || Character == '_';
		}

		bool IsIdentifierPart(char Character)
		{
			return std::isalnum(static_cast<unsigned char>(Character)) || Character == '_';
		}

		bool IsDigit(char Character)
		{
			return std::isdigit(static_cast<unsigned char>(Character)) != 0;
		}

		class FLexer
		{
		public:
			FLexer(const std::string& InFile, std::string_view InSource, FDiagnostics& InDiagnostics)
			    : File(InFile)
			    , Source(InSource)
			    , Diagnostics(InDiagnostics)
			{
			}

			FTokenList Run()
			{
				while (Pos < Source.size() && !bFailed)
				{
					const char Character = Source[Pos];
					if (Character == '\n')
					{
						++Line;
						++Pos;
						bAtLineStart = true;
					}
					else if (Character == '\\' && PeekChar(1) == '\n')
					{
						// A continued line counts for line numbers but doesn't set bAtLineStart,
						// since it belongs to the line before.
						Pos += 2;
						++Line;
					}
					else if (std::isspace(static_cast<unsigned char>(Character)))
					{
						++Pos;
					}
					else if (Character == '/' && PeekChar(1) == '/')
					{
						SkipLineComment();
					}
					else if (Character == '/' && PeekChar(1) == '*')
					{
						SkipBlockComment();
					}
					else if (Character == '#' && bAtLineStart)
					{
						// Spaces and comments leave bAtLineStart set, so an indented '#' still
						// starts a directive, while one after another token is punctuation. The
						// newline is left for Run to count.
						LexDirective();
					}
					else
					{
						bAtLineStart = false;
						LexToken();
					}
				}
				// A member isn't moved on return by itself. The lexer is left without its tokens,
				// so Run serves once.
				return std::move(Tokens);
			}

		private:
			char PeekChar(std::size_t Ahead) const
			{
				// The '\0' past the end equals none of the characters callers test for, so they
				// need no bounds check of their own.
				return Pos + Ahead < Source.size() ? Source[Pos + Ahead] : '\0';
			}

			void Add(ETokenKind Kind, std::size_t Begin, int TokenLine)
			{
				// The text is copied, so tokens stay valid after Source is gone.
				Tokens.push_back({Kind, std::string(Source.substr(Begin, Pos - Begin)), TokenLine});
			}

			void SkipLineComment()
			{
				while (Pos < Source.size() && Source[Pos] != '\n')
				{
					++Pos;
				}
			}

			// Returns false, after reporting where it began, when the comment never ends.
			bool SkipBlockComment()
			{
				const int StartLine = Line;
				Pos += 2;
				while (Pos < Source.size())
				{
					if (Source[Pos] == '*' && PeekChar(1) == '/')
					{
						Pos += 2;
						return true;
					}
					if (Source[Pos] == '\n')
					{
						++Line;
					}
					++Pos;
				}
				Fail(StartLine, "unterminated /* comment");
				return false;
			}

			void LexDirective()
			{
				// Kept because continuations and block comments move Line on, while the token
				// should report where the '#' stands.
				const int StartLine = Line;
				std::string Text;
				auto AppendSpace = [&Text]()
				{
					// Runs of space collapse into one and leading space is dropped: "#  include
					// <A.h>  // x" gives "include <A.h>", with the '#' left out and the trailing
					// space removed at the end.
					if (!Text.empty() && Text.back() != ' ')
					{
						Text += ' ';
					}
				};

				++Pos;
				while (Pos < Source.size() && Source[Pos] != '\n')
				{
					const char Character = Source[Pos];
					if (Character == '\\' && PeekChar(1) == '\n')
					{
						Pos += 2;
						++Line;
						AppendSpace();
					}
					else if (Character == '/' && PeekChar(1) == '/')
					{
						SkipLineComment();
					}
					else if (Character == '/' && PeekChar(1) == '*')
					{
						if (!SkipBlockComment())
						{
							return;
						}
						// A comment counts as a space, as in C++, so the words on either side of
						// it don't run together.
						AppendSpace();
					}
					else if (Character == '"')
					{
						// Copied whole, so that a "//" inside a path is not taken for a comment.
						const std::size_t Begin = Pos++;
						// A quote left open ends at the newline without an error, unlike in
						// LexQuoted, and its text is kept.
						while (Pos < Source.size() && Source[Pos] != '"' && Source[Pos] != '\n')
						{
							++Pos;
						}
						if (Pos < Source.size() && Source[Pos] == '"')
						{
							++Pos;
						}
						Text += Source.substr(Begin, Pos - Begin);
					}
					else if (std::isspace(static_cast<unsigned char>(Character)))
					{
						AppendSpace();
						++Pos;
					}
					else
					{
						Text += Character;
						++Pos;
					}
				}
				while (!Text.empty() && Text.back() == ' ')
				{
					Text.pop_back();
				}
				// Bypasses Add because Text is no longer a slice of Source and Line may have moved
				// on.
				Tokens.push_back({ETokenKind::Directive, Text, StartLine});
			}

			void LexToken()
			{
				const std::size_t Begin = Pos;
				const char Character = Source[Pos];
				if (IsIdentifierStart(Character))
				{
					while (Pos < Source.size() && IsIdentifierPart(Source[Pos]))
					{
						++Pos;
					}
					Add(ETokenKind::Identifier, Begin, Line);
				}
				else if (IsDigit(Character) || (Character == '.' && IsDigit(PeekChar(1))))
				{
					LexNumber();
					Add(ETokenKind::Number, Begin, Line);
				}
				else if (Character == '"' || Character == '\'')
				{
					LexQuoted(Character);
				}
				else
				{
					// Only '::' is joined: '>>' stays two tokens so template arguments close one at a time.
					Pos += Character == ':' && PeekChar(1) == ':' ? 2 : 1;
					Add(ETokenKind::Punctuation, Begin, Line);
				}
			}

			void LexNumber()
			{
				while (Pos < Source.size())
				{
					const char Character = Source[Pos];
					// A sign belongs to the number only right after an exponent letter: "1e-5" is
					// one token, "1-5" three. Pos - 1 is in range because a number starts with a
					// digit or a dot, so a sign is met after at least one step.
					const bool bExponentSign = (Character == '+' || Character == '-') && (Source[Pos - 1] == 'e' || Source[Pos - 1] == 'E' || Source[Pos - 1] == 'p' || Source[Pos - 1] == 'P');
					if (IsIdentifierPart(Character) || Character == '.' || Character == '\'' || bExponentSign)
					{
						++Pos;
					}
					else
					{
						break;
					}
				}
			}

			void LexQuoted(char Quote)
			{
				// Begin stays on the opening quote, so the token's text includes both quotes.
				const std::size_t Begin = Pos++;
				while (Pos < Source.size() && Source[Pos] != Quote)
				{
					if (Source[Pos] == '\n')
					{
						break;
					}
					// An escaped character is skipped along with its backslash, so \" doesn't
					// close the string. A backslash before a newline moves by one, letting the
					// check above stop at the newline.
					Pos += Source[Pos] == '\\' && PeekChar(1) != '\n' ? 2 : 1;
				}
				// A backslash as the very last character takes Pos one past the size, which is why
				// this tests with >= before reading Source[Pos].
				if (Pos >= Source.size() || Source[Pos] != Quote)
				{
					Fail(Line, Quote == '"' ? "unterminated string literal" : "unterminated character literal");
					return;
				}
				++Pos;
				Add(Quote == '"' ? ETokenKind::String : ETokenKind::Character, Begin, Line);
			}

			void Fail(int AtLine, std::string Message)
			{
				Diagnostics.Error(File, AtLine, std::move(Message));
				bFailed = true;
				// Also ends any loop still scanning, as they all test Pos against the size.
				Pos = Source.size();
			}

			// File and Source are borrowed, so both must outlive the lexer. Tokenize keeps to this
			// by running a temporary within one expression.
			const std::string& File;
			std::string_view Source;
			FDiagnostics& Diagnostics;
			FTokenList Tokens;
			std::size_t Pos = 0;
			int Line = 1;
			bool bAtLineStart = true;
			bool bFailed = false;
		};
	} // namespace

	FTokenList Tokenize(const std::string& File, std::string_view Source, FDiagnostics& Diagnostics)
	{
		return FLexer(File, Source, Diagnostics).Run();
	}
} // namespace HeaderTool
