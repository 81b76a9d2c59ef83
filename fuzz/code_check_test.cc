/*
 * Holds the tokenizer, the bracket and stray-byte check, the twin comparison and the twin maker to
 * exact texts, one table of rows per test. Token lists are flattened into one string by Shown, so
 * a mismatch prints both sequences whole. Error messages are compared word for word, so a change
 * of wording in cpp_tokens.cc must be made here too. A row whose expected text is empty means
 * success, no difference or no twin, depending on the function under test.
 */
#include "fuzz/code_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vorn::Fuzz {
namespace {

// The switch has no default, so a compiler that warns about unhandled enumerators points here when
// Token_Kind grows.
std::string Kind_Word(Token_Kind Kind) {
  switch (Kind) {
    case Token_Kind::kName:
      return "name";
    case Token_Kind::kNumber:
      return "number";
    case Token_Kind::kString:
      return "string";
    case Token_Kind::kCharacter:
      return "char";
    case Token_Kind::kPunctuator:
      return "punct";
    case Token_Kind::kComment:
      return "comment";
    case Token_Kind::kStray:
      return "stray";
  }
  // Reached only by a value outside the enumerators; flowing off the end without a return would be
  // undefined behaviour.
  return "?";
}

// "kind(text)" for each token, blank-separated; a token on a later line than the first is
// marked with its line, "@2 name(b)".
std::string Shown(const std::vector<Token>& Tokens) {
  std::string shown;
  for (const Token& token : Tokens) {
    if (!shown.empty()) shown += " ";
    if (token.Line != 1) shown += "@" + std::to_string(token.Line) + " ";
    shown += Kind_Word(token.Kind) + "(" + token.Text + ")";
  }
  return shown;
}

struct Row {
  const char* name;
  // Built from a literal, so it ends at the first NUL; a row that needs a NUL byte must give its
  // length.
  std::string source;
  std::string expected;
};

TEST(CodeCheck, SplitsTokens) {
  const Row rows[] = {
      {"names, numbers and punctuators", "a_1 = 0x1F + 1'000 - .5e-3;",
       "name(a_1) punct(=) number(0x1F) punct(+) number(1'000) punct(-) number(.5e-3) punct(;)"},
      {"escaped quotes stay inside the string", R"(TXT("\"); system(\"id\"); //"))",
       R"(name(TXT) punct(() string("\"); system(\"id\"); //") punct()))"},
      {"an unescaped quote ends the string", R"(TXT(""); system("id"); //"))",
       R"(name(TXT) punct(() string("") punct()) punct(;) name(system) punct(() string("id") )"
       R"(punct()) punct(;) comment(//")))"},
      {"an escaped backslash does not escape the quote", R"("a\\" b "c")",
       R"(string("a\\") name(b) string("c"))"},
      {"character literals", R"('\'' '"' '\\')", R"(char('\'') char('"') char('\\'))"},
      {"prefixes belong to their literal", R"(u8"x" L'y' U"z" u"w" x"v")",
       R"(string(u8"x") char(L'y') string(U"z") string(u"w") name(x) string("v"))"},
      {"raw strings end at their own delimiter", R"--(R"x(a)" )x" u8R"(q)" R (p))--",
       R"--(string(R"x(a)" )x") string(u8R"(q)") name(R) punct(() name(p) punct()))--"},
      {"comments", "a /* b \"c */ d // e \"f\ng",
       "name(a) comment(/* b \"c */) name(d) comment(// e \"f) @2 name(g)"},
      {"a comment opener inside a literal", R"("/*" '/' "//")",
       R"(string("/*") char('/') string("//"))"},
      {"line splices join names, comments and literals", "a\\\nb // c \\\nd\n\"x\\\r\ny\" e",
       "name(ab) @2 comment(// c d) @4 string(\"xy\") @5 name(e)"},
      {"header names after #include only", "#include <gtkmm/box.h>\n#include \"a.h\"\nx<y> z",
       "punct(#) name(include) string(<gtkmm/box.h>) @2 punct(#) @2 name(include) "
       "@2 string(\"a.h\") @3 name(x) @3 punct(<) @3 name(y) @3 punct(>) @3 name(z)"},
      {"bytes that no token holds", "$x @`\\ \xC3\xA9\x01",
       "stray($) name(x) stray(@) stray(`) stray(\\) stray(\xC3) stray(\xA9) stray(\x01)"},
  };
  for (const Row& row : rows) {
    // Adds the row's name to a failure, which would otherwise show only the line shared by the
    // whole loop.
    SCOPED_TRACE(row.name);
    std::vector<Token> tokens;
    // EXPECT lets the next check run after an error, so the tokens found before it are shown as
    // well.
    EXPECT_EQ(Split_Tokens(row.source, tokens), "");
    EXPECT_EQ(Shown(tokens), row.expected);
  }
}

TEST(CodeCheck, RefusesLiteralsAndCommentsThatDoNotEnd) {
  const Row rows[] = {
      {"string cut by a line end", "x;\n\"abc\n\"",
       "line 2: a string literal that does not end on its line"},
      {"string cut by the end", "f(\"abc\\\"",
       "line 1: a string literal that does not end on its line"},
      {"character cut by a line end", "'a\n'",
       "line 1: a character literal that does not end on its line"},
      {"empty character", "x = '';", "line 1: an empty character literal"},
      {"raw string without its end", "R\"x(abc)\"",
       "line 1: a raw string literal that does not end"},
      {"raw string with a blank in its delimiter", "R\"a b(x)a b\"",
       "line 1: a raw string literal without a valid delimiter"},
      {"raw string without a parenthesis", "R\"abc\"",
       "line 1: a raw string literal without a valid delimiter"},
      {"comment without its end", "a;\n/* x */ /* y", "line 2: a comment that does not end"},
      {"comment end outside a comment", "int x; */ int y;",
       "line 1: a comment's end outside a comment"},
      // The line counts the joined lines too.
      {"line of an error after splices", "a\\\nb\\\n\n'",
       "line 4: a character literal that does not end on its line"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::vector<Token> tokens;
    EXPECT_EQ(Split_Tokens(row.source, tokens), row.expected);
  }
}

TEST(CodeCheck, ChecksBracketsAndStrayBytes) {
  const Row rows[] = {
      {"balanced", "f(a[1], {b}); // ) ] }\n\")\" '}'", ""},
      {"stray bytes inside literals and comments", "\"$@`\\\\\xE9\" /* \x01 */", ""},
      {"closer of another kind", "f(a]", "line 1: ']' closes the '(' of line 1"},
      {"closer of nothing", "x;\n}", "line 2: '}' closes nothing"},
      {"opener never closed", "{\n(\n)", "line 1: '{' is never closed"},
      {"stray byte", "int x$;", "line 1: the byte 0x24 outside literals and comments"},
      {"byte above 0x7F", "int \xE9;", "line 1: the byte 0xE9 outside literals and comments"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::vector<Token> tokens;
    // ASSERT, because a failed split leaves a cut token list whose brackets would mean nothing; it
    // ends the test, so later rows do not run.
    ASSERT_EQ(Split_Tokens(row.source, tokens), "");
    EXPECT_EQ(Check_Code(tokens), row.expected);
  }
  // This source also leaves its "(" open, but brackets are checked only after a split without
  // error, so the literal is what gets reported.
  EXPECT_EQ(Check_Generated("Main.cc", "f(\"x);"),
            "Main.cc: line 1: a string literal that does not end on its line");
  EXPECT_EQ(Check_Generated("Main.h", "class a{"), "Main.h: line 1: '{' is never closed");
}

// Only kind and text are compared, with literals cut to prefix and quotes: "a" and "b;" both
// become an empty pair of quotes. Line numbers serve the message alone. Differing split errors are
// reported before any token is compared.
TEST(CodeCheck, FindsWhereCodeOutsideLiteralsDiffers) {
  struct Pair_Row {
    const char* name;
    std::string source;
    std::string twin;
    std::string expected;
  };
  const Pair_Row rows[] = {
      {"literals and comments may differ", "TXT(\"a\"); // x\n'(' /* y */",
       "TXT(\"b;\"); // z\n')' /* w */", ""},
      {"a punctuator differs", "f(\"a\");\ng();", "f(\"a\");\ng(),",
       "F: line 2 `;`, in the twin line 2 `,`"},
      {"a name differs", "a_b c;", "a_c c;", "F: line 1 `a_b`, in the twin line 1 `a_c`"},
      {"a literal's prefix differs", "L\"x\"", "u8\"x\"",
       "F: line 1 `L\"\"`, in the twin line 1 `u8\"\"`"},
      {"one ends first", "f();", "f(); g();", "F: the end, in the twin line 1 `g`"},
      {"only one splits", "f(\"a);", "f(\"a\");",
       "F: line 1: a string literal that does not end on its line; the twin splits"},
  };
  for (const Pair_Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(First_Difference("F", row.source, row.twin), row.expected);
  }
}

// In the first row each byte moves one place along kSwapped: "(" to ")", the quote to "#", ")" to
// ",". The dot becomes "/" in the name attribute but stays in the id, since only naming attributes
// use kSwapped_In_Names. The last two rows do hold a "(", so their empty result comes from the
// entity reference and the unclosed element, not from a lack of bytes to swap.
TEST(CodeCheck, TwinSwapsPunctuationOfValuesOnly) {
  const Row rows[] = {
      {"values and texts, not markup", "<a x=\"(&quot;)\">t;{<!-- ( --><![CDATA[$]]></a>",
       "<?xml version=\"1.0\"?>\n<a x=\")#,\">t&lt;}<!-- ( --><![CDATA[&]]></a>\n"},
      {"blanks, dashes and dots of other values stay; a name's dash stays",
       "<p name=\"a-b.c\" id=\"a-b.c(\">-1.5e+3 ~/x|y?*(</p>",
       "<?xml version=\"1.0\"?>\n<p name=\"a-b/c\" id=\"a-b.c)\">-1.5e+3 ~/x|y?*)</p>\n"},
      {"nothing to swap", "<a x=\"b-c\">d e</a>", ""},
      {"an entity reference", "<!DOCTYPE a [<!ENTITY e \"(\">]><a x=\"(\">&e;</a>", ""},
      {"no document", "<a>(", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Value_Twin(row.source), row.expected);
  }
}

}  // namespace
}  // namespace Vorn::Fuzz
