/*
 * Checks the readers of the template syntax one by one, then the scanning loop, then the two
 * functions that combine them, Expression_End and Read_Repetition. Most tests are tables whose
 * texts put the construct at index 0, so the expected numbers are plain indexes into the row's
 * text. The loop is tested with a visitor that records what it is handed, apart from the real
 * readers.
 */
#include "template/syntax.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vorn::Template_Internal {
namespace {

// Unqualified, this is the missing position; Fault::kNone in the repetition table is a different
// thing, the absence of a fault.
constexpr std::size_t kNone = kNoPosition;

// The row "\\0" holds a backslash and the digit '0', not a zero byte, so it is decoded to a byte
// of value 0 and does not count as the end of the text. In "\\101;" octal 101 is 65, the 'A', and
// the ';' at 4 is left.
TEST(Syntax, Escapes) {
  using Kind = Escape_Syntax::Kind;
  const struct {
    const char* name;
    std::string text;  // the backslash at 0
    Kind what;
    char byte;
    std::size_t next;
  } rows[] = {
      {"the text's last byte", "\\", Kind::kEndsText, '\0', 1},
      {"kept whole: plus", "\\+a", Kind::kKeptWhole, '+', 2},
      {"kept whole: backslash", "\\\\n", Kind::kKeptWhole, '\\', 2},
      {"a letter", "\\n", Kind::kByte, '\n', 2},
      {"decimal", "\\d65x", Kind::kByte, 'A', 4},
      {"octal, up to the first non-digit", "\\101;", Kind::kByte, 'A', 4},
      {"the zero byte", "\\0", Kind::kByte, '\0', 2},
      {"a byte without meaning", "\\:", Kind::kByte, ':', 2},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const Escape_Syntax escape = Read_Escape(row.text, 0);
    EXPECT_EQ(escape.What, row.what);
    // The byte means nothing when the text ends at the backslash, so it is not compared.
    if (row.what != Kind::kEndsText) {
      EXPECT_EQ(escape.Byte, row.byte);
    }
    EXPECT_EQ(escape.Next, row.next);
  }
}

// A filtered path out of form still reports its '>' and its follower; only Inputs is empty. With
// nothing behind the '>', the follower is the length of the text, as in "<id>" with 4.
TEST(Syntax, Expressions) {
  const struct {
    const char* name;
    std::string text;  // the '<' at 0
    std::size_t close;
    bool read;
    std::string path;
    std::size_t follower;
  } rows[] = {
      {"plain", "<id>x", 3, true, "id", 4},
      {"blanks around, the path keeps those behind it", "< ../id >  =\"a\"", 8, true, "../id ", 11},
      {"an escaped '>' is no end", "<a\\>b>", 5, true, "a\\>b", 6},
      {"no '>'", "<id", kNone, false, "", kNone},
      {"a filtered path without its ';'", "<name=\"x\"?./>", 12, false, "", 13},
      {"at the end of the text", "<id>", 3, true, "id", 4},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const Expression_Syntax expression = Read_Expression(row.text, 0);
    EXPECT_EQ(expression.Close, row.close);
    // An ASSERT, because the path is read through the optional below.
    ASSERT_EQ(expression.Inputs.has_value(), row.read);
    if (row.read) {
      EXPECT_EQ(expression.Inputs->Path, row.path);
    }
    EXPECT_EQ(expression.Follower, row.follower);
  }
}

// Open_Quote is where the quote should stand, even if another byte is there: for "=a\"" it is 1,
// the index of the 'a'. The missing part shows in Close_Quote.
TEST(Syntax, Comparisons) {
  const struct {
    const char* name;
    std::string text;  // the operator at 0
    bool equality;
    std::size_t open_quote;
    std::size_t close_quote;
    std::string pattern;
  } rows[] = {
      {"equal", "=\"a\"?", true, 1, 3, "a"},
      {"doubled", "==\"a\"", true, 2, 4, "a"},
      {"unequal, blanks before the quote", "!=  \"a*\"", false, 4, 7, "a*"},
      {"an escaped quote inside", "=\"a\\\"b\"", true, 1, 6, "a\\\"b"},
      {"no opening quote", "=a\"", true, 1, kNone, ""},
      {"no closing quote", "=\"a", true, 1, kNone, ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const Comparison_Syntax comparison = Read_Comparison(row.text, 0);
    EXPECT_EQ(comparison.Equality, row.equality);
    EXPECT_EQ(comparison.Open_Quote, row.open_quote);
    EXPECT_EQ(comparison.Close_Quote, row.close_quote);
    EXPECT_EQ(comparison.Pattern, row.pattern);
  }
}

// In the nested row the inner conditional takes the ':' at 11 and the ';' at 13, which leaves 14
// and 16 to the outer one.
TEST(Syntax, Conditionals) {
  const struct {
    const char* name;
    std::string text;  // the closing quote at 0
    std::size_t question;
    bool found;
    std::size_t separator;
    std::size_t terminator;
  } rows[] = {
      {"then and else", "\"?a:b;", 1, true, 3, 5},
      {"blanks before the '?'", "\"  ?:;", 3, true, 4, 5},
      {"a nested conditional claims its ';'", "\"?<x>=\"1\"?c:d;:e;", 1, true, 14, 16},
      {"no '?'", "\" a:b;", 2, false, 0, 0},
      {"no ';'", "\"?a:b", 1, false, 0, 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const Conditional_Syntax conditional = Read_Conditional(row.text, 0);
    EXPECT_EQ(conditional.Question, row.question);
    ASSERT_EQ(conditional.Found.has_value(), row.found);
    // Rows without branches carry zeros for the two positions, which are not compared.
    if (row.found) {
      EXPECT_EQ(conditional.Found->Separator, row.separator);
      EXPECT_EQ(conditional.Found->Terminator, row.terminator);
    }
  }
}

// The loop hands over every construct in order and the text between them, and stops where
// the visitor says.
TEST(Syntax, TheLoopVisitsTextAndConstructsInOrder) {
  // Finds the end of a construct in the simplest way, two bytes for an escape and the next '>' for
  // the others, so that the test depends on the loop and not on the readers.
  struct Recorder {
    std::string_view Text;
    std::vector<std::string> Seen;
    std::size_t Stop_At = kNone;
    void Text_Between(std::size_t From, std::size_t To) {
      // The loop also reports empty stretches, such as the one from 23 to 23 behind the last
      // construct; they are dropped to keep the expected lists short.
      if (To > From) Seen.push_back("text " + std::string(Text.substr(From, To - From)));
    }
    Scan_Step Escape(std::size_t Backslash) {
      Seen.push_back("escape " + std::to_string(Backslash));
      return Scan_Step::Go_On(Backslash + 2);
    }
    Scan_Step Expression(std::size_t Open) {
      Seen.push_back("expression " + std::to_string(Open));
      // Recorded before stopping, so the construct that stops the scan is the last entry.
      if (Open == Stop_At) return Scan_Step::Stop();
      return Scan_Step::Go_On(Text.find('>', Open) + 1);
    }
    Scan_Step Repetition(std::size_t Open) {
      Seen.push_back("repetition " + std::to_string(Open));
      return Scan_Step::Go_On(Text.find('>', Open) + 1);
    }
  };
  // The constructs open at 1, 5, 8, 12 and 20. The "<#>" at 20 has no '=' and digit behind its
  // "<#", so the loop hands it over as an expression.
  const std::string text = "a<b>c\\nd<e>f<#=1,2>g<#>";
  Recorder whole{text, {}, kNone};
  EXPECT_TRUE(Scan_Constructs(text, 0, kNone, whole));
  EXPECT_EQ(whole.Seen,
            (std::vector<std::string>{"text a", "expression 1", "text c", "escape 5", "text d",
                                      "expression 8", "text f", "repetition 12", "text g",
                                      "expression 20"}));
  Recorder bounded{text, {}, kNone};
  // A scan may begin inside a construct: from 2 on, "b>c" is mere text. The '<' at 8 is the end
  // bound itself and is not visited, and reaching the bound counts as a full scan.
  EXPECT_TRUE(Scan_Constructs(text, 2, 8, bounded));
  EXPECT_EQ(bounded.Seen, (std::vector<std::string>{"text b>c", "escape 5", "text d"}));
  Recorder stopped{text, {}, 8};
  EXPECT_FALSE(Scan_Constructs(text, 0, kNone, stopped));
  EXPECT_EQ(stopped.Seen.back(), "expression 8");
}

// "<id> [1,2]x" ends at 10, behind the ']' at 9. In "<id>[1,2] =\"a>\"?b:c;" the closing quote is
// at 14, so the end is 15, the '?', and the '>' in the pattern ends nothing.
TEST(Syntax, ExpressionEnds) {
  const struct {
    const char* name;
    std::string text;  // the '<' at 0
    std::size_t end;
  } rows[] = {
      {"alone", "<id>x", 4},
      {"a selection", "<id> [1,2]x", 10},
      {"a comparison, its branches left to the scan", "<id>[1,2] =\"a>\"?b:c;", 15},
      {"a selection without ']'", "<id>[1,2", 4},
      {"a pattern without its closing quote", "<id>=\"a", 4},
      {"a filtered path out of form", "<a=b>c", 5},
      {"no '>'", "<id", kNone},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Expression_End(row.text, 0), row.end);
  }
}

// In the row with closers in a pattern and a path, the expression at 7 runs to 16 with its
// comparison and takes the first "<#>" along; the one at 17 is "<b<#>", closed by the '>' at 21.
// Only the "<#>" at 24 ends the body. In the escaped row the escape at 7 takes the '<' with it,
// which leaves the closer at 11.
TEST(Syntax, Repetitions) {
  using Fault = Repetition_Syntax::Fault;
  const struct {
    const char* name;
    std::string text;  // the '<' at 0
    Fault problem;
    std::uint32_t from, to, step;
    std::size_t body, closer, copies;
  } rows[] = {
      {"two numbers", "<#=1,3>x<#>", Fault::kNone, 1, 3, 1, 7, 8, 3},
      {"three", "<#=0,18,2>x<#>", Fault::kNone, 0, 18, 2, 10, 11, 10},
      {"an empty range", "<#=5,2><#>", Fault::kNone, 5, 2, 1, 7, 7, 0},
      {"the widest range", "<#=4294967295,4294967295>x<#>", Fault::kNone, 4294967295u,
       4294967295u, 1, 25, 26, 1},
      {"a closer in a pattern or a path ends nothing", "<#=1,2><a>=\"<#>\"?<b<#>:;<#>",
       Fault::kNone, 1, 2, 1, 7, 24, 2},
      {"an escaped closer", "<#=1,2>\\<#><#>", Fault::kNone, 1, 2, 1, 7, 11, 2},
      {"one number", "<#=1>", Fault::kRange, 0, 0, 1, 0, kNone, 0},
      {"a blank", "<#=1, 2>", Fault::kRange, 0, 0, 1, 0, kNone, 0},
      {"a step of 0", "<#=1,2,0>", Fault::kStep, 1, 2, 0, 9, kNone, 0},
      {"too many", "<#=1,4294967295>", Fault::kCopies, 1, 4294967295u, 1, 16, kNone, 0},
      {"nested", "<#=1,2><#=1,2><#><#>", Fault::kNested, 1, 2, 1, 7, kNone, 2},
      {"no closer", "<#=1,2><id>", Fault::kNoCloser, 1, 2, 1, 7, kNone, 2},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const Repetition_Syntax read = Read_Repetition(row.text, 0);
    EXPECT_EQ(read.Problem, row.problem);
    // A range out of form gives 0, 0 and 1 here even when its first number was read, because the
    // numbers are stored together at the end.
    EXPECT_EQ(read.From, row.from);
    EXPECT_EQ(read.To, row.to);
    EXPECT_EQ(read.Step, row.step);
    EXPECT_EQ(read.Body, row.body);
    EXPECT_EQ(read.Closer, row.closer);
    // Copies() divides by the step, so it must not be called for the row with a step of 0; the
    // copies given in faulty rows are not compared.
    if (row.problem == Fault::kNone) {
      EXPECT_EQ(read.Copies(), row.copies);
      EXPECT_EQ(read.Next, row.closer + 3);
    }
  }
}

}  // namespace
}  // namespace Vorn::Template_Internal
