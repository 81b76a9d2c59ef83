#include "template/syntax.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vorn::Template_Internal {
namespace {

constexpr std::size_t kNone = kNoPosition;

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
    if (row.what != Kind::kEndsText) {
      EXPECT_EQ(escape.Byte, row.byte);
    }
    EXPECT_EQ(escape.Next, row.next);
  }
}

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
    ASSERT_EQ(expression.Inputs.has_value(), row.read);
    if (row.read) {
      EXPECT_EQ(expression.Inputs->Path, row.path);
    }
    EXPECT_EQ(expression.Follower, row.follower);
  }
}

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
    if (row.found) {
      EXPECT_EQ(conditional.Found->Separator, row.separator);
      EXPECT_EQ(conditional.Found->Terminator, row.terminator);
    }
  }
}

// The loop hands over every construct in order and the text between them, and stops where
// the visitor says.
TEST(Syntax, TheLoopVisitsTextAndConstructsInOrder) {
  struct Recorder {
    std::string_view Text;
    std::vector<std::string> Seen;
    std::size_t Stop_At = kNone;
    void Text_Between(std::size_t From, std::size_t To) {
      if (To > From) Seen.push_back("text " + std::string(Text.substr(From, To - From)));
    }
    Scan_Step Escape(std::size_t Backslash) {
      Seen.push_back("escape " + std::to_string(Backslash));
      return Scan_Step::Go_On(Backslash + 2);
    }
    Scan_Step Expression(std::size_t Open) {
      Seen.push_back("expression " + std::to_string(Open));
      if (Open == Stop_At) return Scan_Step::Stop();
      return Scan_Step::Go_On(Text.find('>', Open) + 1);
    }
  };
  const std::string text = "a<b>c\\nd<e>f";
  Recorder whole{text, {}, kNone};
  EXPECT_TRUE(Scan_Constructs(text, 0, kNone, whole));
  EXPECT_EQ(whole.Seen, (std::vector<std::string>{"text a", "expression 1", "text c", "escape 5",
                                                  "text d", "expression 8", "text f"}));
  Recorder bounded{text, {}, kNone};
  EXPECT_TRUE(Scan_Constructs(text, 2, 8, bounded));
  EXPECT_EQ(bounded.Seen, (std::vector<std::string>{"text b>c", "escape 5", "text d"}));
  Recorder stopped{text, {}, 8};
  EXPECT_FALSE(Scan_Constructs(text, 0, kNone, stopped));
  EXPECT_EQ(stopped.Seen.back(), "expression 8");
}

}  // namespace
}  // namespace Vorn::Template_Internal
