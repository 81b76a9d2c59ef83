/*
 * Runs selection texts through Select_Substring and through a Compiled_Selection and holds the two
 * to the same answer. Check does this for one row and then compares the cut with the row's
 * expected text; four tables feed it, from ordinary bounds to edges, quoting and texts that end
 * the expansion. The last test has no expected texts: it builds selections from pieces and
 * compares the two paths with each other, so a mistake both share can show up only in the tables.
 */
#include "template/selection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vorn::Template_Internal {
namespace {

// Stands in the expected column for a nullopt result; an empty expected text means something else,
// a selection that worked and cut nothing.
constexpr const char* kEnds = "<ends>";

struct Row {
  const char* name;
  std::string selection;  // the working copy from the '[' on
  std::string value;
  std::string expected;  // kEnds when the expansion ends
};

// The cut is a view into row.value or an empty literal, so it stays valid after the temporary
// Compiled_Selection is gone.
void Check(const Row& row) {
  SCOPED_TRACE(row.name);
  const std::optional<Selected> selected = Select_Substring(row.selection, 0, row.value);
  // A compiled selection gives the same answer.
  const std::optional<Selected> compiled = Compiled_Selection(row.selection, 0).Apply(row.value);
  EXPECT_EQ(compiled.has_value(), selected.has_value());
  if (compiled && selected) {
    EXPECT_EQ(compiled->Value, selected->Value);
    EXPECT_EQ(compiled->Close, selected->Close);
  }
  if (row.expected == kEnds) {
    EXPECT_FALSE(selected.has_value());
    return;
  }
  // An ASSERT, because the lines after it dereference the optional.
  ASSERT_TRUE(selected.has_value());
  EXPECT_EQ(selected->Value, row.expected);
  // Close is the first ']' of the text even when that one is quoted: "[1,']']" gives 4, not 6.
  EXPECT_EQ(selected->Close, row.selection.find(']'));
}

// Ten fields with nine separators. "start" fills positions 1 to 5 and the first '|' is position 6,
// so "N" is position 7 and "A" position 9.
const std::string kFields = "start|N|A|S|T|1|2|S|clients|active=1";

// An end byte is left out of the cut because its index from 0 equals the position from 1 of the
// byte before it. For "[7,'|']" the search from index 6 finds index 7, so the end is position 7
// and the cut is "N".
TEST(SelectSubstring, EveryBoundForm) {
  const Row rows[] = {
      {"up to a byte", "[1,'|']", kFields, "start"},
      {"field between separators", "['|','|']", kFields, "N"},
      {"one byte after the second separator", "['|'2,1]", kFields, "A"},
      {"from a position up to a byte", "[7,'|']", kFields, "N"},
      {"eighth field", "['|'8,'|']", kFields, "clients"},
      {"after the ninth separator", "['|'9,.]", kFields, "active=1"},
      {"start beyond the value", "[40,.]", kFields, ""},
      {"class without Gtk", "[4,.]", "GtkHPaned", "HPaned"},
      {"class from five", "[5,.]", "GtkHPaned", "Paned"},
      {"count", "[1,6]", "Vorn__code", "Vorn__"},
      {"to the end", "[7,.]", "Vorn__code", "code"},
      {"up to the first underscore", "[2,'_']", "button_press_event", "utton"},
      {"a count after the end byte is ignored", "[2,'_'2]", "button_press_event", "utton"},
      {"after the first underscore", "['_',.]", "button_press_event", "press_event"},
      {"after the second underscore", "['_'2,.]", "button_press_event", "event"},
  };
  for (const Row& row : rows) Check(row);
}

// "[1,0]" ends at 1 + 0 - 1 = 0, before its start, and cuts nothing. "[2,4294967295]" ends at
// 4294967296, which fits in 64 bits and is clipped to 6. A start of 4294967297 that wrapped to 1
// would give the whole value instead of the expected empty text.
TEST(SelectSubstring, EdgesOfTheBounds) {
  const Row rows[] = {
      {"count of zero", "[1,0]", "abc", ""},
      {"end byte at the start", "[2,'_']", "a_b", ""},
      {"start one past the end", "[4,.]", "abc", ""},
      {"start on the last byte", "[3,.]", "abc", "c"},
      {"end byte missing takes the rest", "[1,'.']", "GtkEntry", "GtkEntry"},
      {"occurrence at the first position counts", "['|',.]", "|x|y", "x|y"},
      {"second occurrence", "['|'2,.]", "|x|y", "y"},
      {"end byte searched from the start on", "[2,'|']", "|x|y|", "x"},
      {"count clipped at the end", "[3,100]", "abcdef", "cdef"},
      {"largest count does not wrap", "[2,4294967295]", "abcdef", "bcdef"},
      {"start too large for 32 bits", "[4294967297,.]", "abcdef", ""},
      {"start zero needs no comma", "[0]", "abc", ""},
      {"start without digits reads as zero", "[x,.]", "abc", ""},
      {"byte not in the value", "['z',.]", "abc", ""},
      {"too few occurrences", "['|'9,.]", "a|b|c", ""},
      {"separator is the last byte", "['|',.]", "abc|", ""},
      {"zero count names no occurrence", "['|'0,.]", "a|b", ""},
      {"end without digits reads as zero", "[1,]", "abc", ""},
      {"not-found marker is a one-byte text", "[1,1]", "?", "?"},
      {"not-found marker cut away", "[2,.]", "?", ""},
  };
  for (const Row& row : rows) Check(row);
}

// Backslashes are doubled for the C++ literal, so the selection itself holds the escape:
// "['\\174'2,.]" reads as octal 174, the '|', and its second occurrence.
TEST(SelectSubstring, BlanksQuotesAndEscapes) {
  const Row rows[] = {
      {"blanks after the bracket and the comma", "[  2,  3]", "abcdef", "bcd"},
      {"blanks before the comma", "[2 ,.]", "abcdef", "bcdef"},
      {"blanks before a start count", "['|' 2,.]", "a|b|c", "c"},
      {"blanks before the comma after a quote", "['|' ,.]", "a|b|c", "b|c"},
      {"quoted comma", "[',',.]", "a,b", "b"},
      {"quoted closing bracket", "[1,']']", "a]b", "a"},
      {"escaped tab", "['\\t',.]", "name\tvalue", "value"},
      {"escaped quote", "['\\'',.]", "it's", "s"},
      {"escaped hexadecimal end byte", "[1,'\\x41']", "xyAz", "xy"},
      {"escaped octal start byte", "['\\174'2,.]", "a|b|c", "c"},
      {"escaped backslash", "[1,'\\\\']", "a\\b", "a"},
      {"zero start byte is never found", "['\\0',.]", "abc", ""},
      {"zero end byte takes the rest", "[2,'\\0']", "abc", "bc"},
  };
  for (const Row& row : rows) Check(row);
}

// "['b']" needs its comma because the start, 3, still lies inside "abc"; a start outside the value
// gives an empty cut before the comma is looked for, as "[0]" does above.
TEST(SelectSubstring, MalformedSelectionsEndTheExpansion) {
  const Row rows[] = {
      {"no closing bracket", "[1,3", "abc", kEnds},
      {"no comma after a valid start", "[2]", "abc", kEnds},
      {"no comma after a quoted start", "['b']", "abc", kEnds},
      {"quoted start without its closing quote", "['b,.]", "abc", kEnds},
  };
  for (const Row& row : rows) Check(row);
}

// Selections built of bound pieces, some broken, against values with and without their bytes.
TEST(SelectSubstring, CompiledSelectionGivesTheSameCut) {
  // The pieces make 16 * 11 * 5 * 2 = 1760 texts, each applied to 10 values.
  const std::vector<std::string> starts = {"1",    "0",     "3",   "9",         " 2",      "'|'",
                                           "'|'2", "'|' 3", "'_'", "'\\''",     "'\\x7C'", "'|'0",
                                           "x",    "",      "'|",  "4294967297"};
  const std::vector<std::string> ends = {".",     "4", "0",  " 2",  "'|'", "'_'",
                                         "'\\t'", "",  "'x", "100", ". "};
  const std::vector<std::string> closes = {"]", " ]", "", "]x]", "],]"};
  const std::vector<std::string> values = {"",      "?",    "a",       "abc|def|ghi", "|x|y|",
                                           "a_b_c", "it's", "no bars", "a\tb",        "||||"};
  for (const std::string& start : starts) {
    for (const std::string& end : ends) {
      for (const std::string& close : closes) {
        for (const bool comma : {true, false}) {
          // The tail gives every text a ']' and a ',' further on, so searches can run past the
          // selection's own bracket. "[1] rest,]" closes at 2 but finds its comma at 8.
          const std::string text = "[" + start + (comma ? "," : "") + end + close + " rest,]";
          // Built once outside the loop over the values, so one object has to serve them all.
          const Compiled_Selection compiled(text, 0);
          for (const std::string& value : values) {
            SCOPED_TRACE(text + " on " + value);
            const std::optional<Selected> expected = Select_Substring(text, 0, value);
            const std::optional<Selected> cut = compiled.Apply(value);
            ASSERT_EQ(cut.has_value(), expected.has_value());
            // Both ended the expansion here, so there is no cut to compare.
            if (!cut) continue;
            ASSERT_EQ(cut->Value, expected->Value);
            ASSERT_EQ(cut->Close, expected->Close);
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace Vorn::Template_Internal
