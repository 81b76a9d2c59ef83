/*
 * Checks the cutter of condition lists from both sides: lists that must be cut, with the exact
 * texts expected, and lists that must be refused as a whole. Each test walks a table of rows,
 * hands the row's text to Cut_Condition_List and names the row in a trace when a check fails. The
 * rows share no state, so a new case is one more entry in a table.
 */
#include <gtest/gtest.h>

#include "rules/condition_list.h"

namespace Vorn {
namespace {

using Conditions = std::vector<std::string>;

TEST(Condition_List, CutsEachConditionFromItsOpeningToItsClosingQuote) {
  struct Row {
    const char* name;
    const char* input;
    Conditions expected;
  };
  const Row rows[] = {
      {"no text", nullptr, {}},
      {"empty", "", {}},
      {"blanks only", " \n\t\r\x01", {}},
      {"one", "<class>=\"GtkWindow\"", {"<class>=\"GtkWindow\""}},
      {"two on the parent too",
       "\n  <class>=\"GtkEntry\" <../internal-child>=\"entry\"\n  ",
       {"<class>=\"GtkEntry\"", "<../internal-child>=\"entry\""}},
      {"blanks around the operator",
       "<name>=\"editable\" <>=\"False\" <../id> = \"Vorn__*\"",
       {"<name>=\"editable\"", "<>=\"False\"", "<../id> = \"Vorn__*\""}},
      {"no blank between", "<a>=\"1\"<b>!=\"2\"", {"<a>=\"1\"", "<b>!=\"2\""}},
      {"quotes inside the path do not count",
       "<widget/property/name=\"visible\"?./;>!=\"True\"",
       {"<widget/property/name=\"visible\"?./;>!=\"True\""}},
      {"selection in the operator",
       "<class>[5,.]=\"Paned\" <id>['_'2,.]=\"x\"",
       {"<class>[5,.]=\"Paned\"", "<id>['_'2,.]=\"x\""}},
      {"escaped '>' stays in the path", "<a\\>b>=\"1\"", {"<a\\>b>=\"1\""}},
      {"escaped quote stays in the operator", "<a>=\\\"x\"y\"", {"<a>=\\\"x\"y\""}},
      {"escaped quote stays in the value",
       "<a>=\"x\\\"y\" <b>=\"2\"",
       {"<a>=\"x\\\"y\"", "<b>=\"2\""}},
      {"'<' and '>' inside the value", "<a>=\"<b>\"", {"<a>=\"<b>\""}},
      {"empty value", "<a>=\"\"<b>=\"\"", {"<a>=\"\"", "<b>=\"\""}},
      {"accented letter between conditions",
       "<a>=\"1\"\xC3\xA9<b>=\"2\"\xC3\xA9",
       {"<a>=\"1\"", "<b>=\"2\""}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::optional<Conditions> cut = Cut_Condition_List(row.input);
    // No conditions is a valid answer, so null and blank input must give an optional that holds an
    // empty vector. The assertion also keeps the next line from reading an optional without a
    // value.
    ASSERT_TRUE(cut.has_value());
    EXPECT_EQ(*cut, row.expected);
  }
}

TEST(Condition_List, MalformedListsCutToNothing) {
  struct Row {
    const char* name;
    const char* input;
  };
  // A doubled backslash does not free the quote behind it, since one byte before is looked at: the
  // first value runs on to the quote that opens the second, and the 2 left behind that quote is
  // neither blank nor '<'.
  const Row rows[] = {
      {"stray byte between conditions", "<a>=\"1\" x <b>=\"2\""},
      {"stray byte first", "x<a>=\"1\""},
      {"stray byte last", "<a>=\"1\" ;"},
      {"DEL is no blank", "<a>=\"1\"\x7F"},
      {"missing '>'", "<a=\"1\""},
      {"only an escaped '>'", "<a\\>=\"1\""},
      {"missing opening quote", "<a>=1"},
      {"stops after its opening quote", "<a>=\"1\" <b>=\""},
      {"missing closing quote", "<a>=\"1\" <b>=\"2"},
      {"escaped quote runs on to the next", "<a>=\"x\\\" <b>=\"2\""},
      {"doubled backslash still escapes", "<a>=\"x\\\\\" <b>=\"2\""},
      {"lone '<'", "<"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_FALSE(Cut_Condition_List(row.input).has_value());
  }
}

}  // namespace
}  // namespace Vorn
