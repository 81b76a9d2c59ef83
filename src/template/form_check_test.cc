/*
 * Runs the form check over tables of rule texts and compares the fault it reports, as one string,
 * with the expected one. Templates and condition lists have separate tables because they enter the
 * checker by different functions, and a condition must end in a comparison while a template
 * expression need not. The last test looks at the filter words gathered along the way. No Glade
 * tree is needed, since the check reads no values.
 */
#include "template/form_check.h"

#include <gtest/gtest.h>

namespace Vorn {
namespace {

// An empty fault means the text is well-formed. Otherwise it is the message followed by the
// zero-based byte offset, counted in the text after the C++ escapes are resolved.
struct Form_Row {
  const char* name;
  const char* text;
  const char* fault;
};

TEST(RuleFormCheck, Templates) {
  // The offset shows which construct was blamed. In the row with two conditionals deep in then
  // branches, byte 15 is the '?' of the <b> conditional, so the outer one at byte 7 had passed and
  // the fault came up inside its then branch. In the last row the '<' at byte 9 does have a '>' at
  // byte 14, but the branch ends at the ':' at byte 11, so the expression counts as unclosed.
  const Form_Row rows[] = {
      {"empty", "", ""},
      {"plain text and escapes", "a\\n\\t\\:\\;\\<b\\>\\\\n\\x41\\101\\d65", ""},
      {"include guard",
       "\\n// Esta \xC3\xA9 uma cria\xC3\xA7\xC3\xA3o de Wexmoor\\n\\n#ifndef `|\xC2\xB4_h\\n", ""},
      {"conditionals nested in then and else branches",
       "  <id>.pack1(<child/widget/id>[1,6]=\"Vorn__\"?<child/widget/class>=\"GtkScrolledWindow\"?"
       "<child/widget/child/widget/id>[7,.]:<child/widget/id>[7,.];:<child/widget/id>;, "
       "<child/packing/property/name=\"resize\"?./;>=\"True\"?true:false;);\\n",
       ""},
      {"a chain of three in an else branch",
       "#include \\<gtkmm/<class>[5,.]=\"Box\"?box:<class>[5,.]=\"Paned\"?paned:<class>[5,.]="
       "\"Separator\"?separator:-(<class>[4,.]);;;.h\\>\\n",
       ""},
      {"a conditional in a then branch with one in its else branch",
       "  <>=\"True\"?<../class>=\"GtkWindow\"?:<../id>=\"Vorn__*\"?((Widget&)<../id>[7,.]).:"
       "<../id>.;;show();\\n:;",
       ""},
      {"property fallback",
       "  <../class>=\"GtkWindow\"?:<../id>.;property_<name>() = <>[1,4]=\"GTK_*\"?<>[5,.]:<>;;\\n",
       ""},
      {"handler declaration",
       "    bool <handler>(GdkEvent<name>=\"delete_event\"?Any:+(<name>[1,1])<name>[2,'_']; "
       "*event);\\n",
       ""},
      {"connection",
       "  <../class>=\"GtkWindow\"?:<../id>.;signal_<name>().connect(SigC::slot(*this, "
       "&</widget/id>::<handler>)<after>=\"yes\"?:, false;);\\n",
       ""},
      {"every form of bound", "<>['|'5,'|']<>['\\t',.]<name>[2,'_'2]<>['|'2,1]< id >[ 7 , . ]", ""},
      {"expression without '>'", "ab<id", "'<' without '>' at byte 2"},
      {"escaped '>' only", "<id\\>", "'<' without '>' at byte 0"},
      {"backslash at the end", "ab\\", "backslash at the end at byte 2"},
      {"zero byte", "a\\0b", "escape of the zero byte at byte 1"},
      {"filter without its ';'", "<property/name=\"type\"?./>",
       "filtered path without its quotes, '?' or ';' at byte 0"},
      {"filter without '?'", "<property/name=\"type\"./;>",
       "filtered path without its quotes, '?' or ';' at byte 0"},
      {"filter without quotes", "<property/name=type?./;>",
       "filtered path without its quotes, '?' or ';' at byte 0"},
      {"selection without ']'", "<id>[7,.", "selection without ']' at byte 4"},
      {"selection without ','", "<id>[7.]", "selection without ',' at byte 4"},
      {"start bound of a letter", "<id>[a,.]",
       "start bound that is neither a number nor a quoted byte at byte 4"},
      {"end bound of a letter", "<id>[7,x]",
       "end bound that is neither '.', a number nor a quoted byte at byte 4"},
      {"text after a number bound", "<id>[1,6x]", "text after the end bound at byte 4"},
      {"quoted byte without its quote", "<>['|,.]",
       "quoted byte without its closing quote at byte 3"},
      {"comparison without quotes", "<id>=x?a:b;",
       "comparison without its opening quote at byte 4"},
      {"comparison without its closing quote", "<id>=\"x?a:b;",
       "comparison without its closing quote at byte 4"},
      {"comparison without '?'", "<id>=\"x\"a:b;", "comparison without '?' at byte 4"},
      {"conditional without ':'", "<id>=\"x\"?a;", "conditional without its ':' or ';' at byte 8"},
      {"conditional without ';'", "<id>=\"x\"?a:b", "conditional without its ':' or ';' at byte 8"},
      {"two conditionals deep in then branches", "<a>=\"1\"?<b>=\"2\"?<c>=\"3\"?x:y;:z;:w;",
       "conditional without its ':' or ';' at byte 15"},
      {"fault inside the else branch", "<id>=\"x\"?a:<b;", "'<' without '>' at byte 11"},
      {"expression running past its branch", "<id>=\"x\"?<a:b;>", "'<' without '>' at byte 9"},
  };
  for (const Form_Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Comparing the whole string pins both message and position. Just the first fault is kept, so
    // a row with several mistakes would show the earliest one the scan meets.
    EXPECT_EQ(Check_Template_Form(row.text).Fault_Text(), row.fault);
  }
}

TEST(RuleFormCheck, ConditionLists) {
  // Faults met while cutting the list into conditions point at the '<' of the condition, as byte 8
  // does for the second condition that stops after its opening quote. A bad selection points at
  // its own '[' instead, byte 4 in "<id>[1]". Bytes of an accented letter count as blanks between
  // conditions, whereas the ';' at byte 11 is a stray byte. A list of blanks alone holds no
  // condition and passes.
  const Form_Row rows[] = {
      {"blank", " \n\t", ""},
      {"one condition", "<class>=\"GtkWindow\"\n", ""},
      {"two, on the parent", "<class>=\"GtkEntry\" <../internal-child>=\"entry\"", ""},
      {"blanks around the operator", "<name>=\"editable\" <>=\"False\" <../id> = \"Vorn__*\"", ""},
      {"negated", "<../id> != \"*\"", ""},
      {"quotes of a filter before the '>'", "<widget/property/name=\"visible\"?./;>!=\"True\"", ""},
      {"selections", "<id>[1,6] != \"Vorn__\"<name>['_'2,.]=\"event\"", ""},
      {"an accented letter between conditions", "<a>=\"x\"\xC3\xA9<b>==\"y\"", ""},
      {"stray byte", "x<class>=\"a\"", "stray byte where a condition should begin at byte 0"},
      {"stray byte after a condition", "<class>=\"a\";",
       "stray byte where a condition should begin at byte 11"},
      {"without '>'", "<class=\"a\"", "condition without its '>' at byte 0"},
      {"without a quote", "<class>", "condition without its opening quote at byte 0"},
      {"stops after its opening quote", "<a>=\"x\" <class>=\"a",
       "condition without its closing quote at byte 8"},
      {"selection without a comparison", "<id>[1,6]\"x\"",
       "condition without a comparison at byte 0"},
      {"text before the operator", "<class>x=\"a\"", "condition without a comparison at byte 0"},
      {"bad selection", "<id>[1]=\"x\"", "selection without ',' at byte 4"},
  };
  for (const Form_Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Check_Condition_List_Form(row.text).Fault_Text(), row.fault);
  }
}

TEST(RuleFormCheck, FilterWordsOfEveryExpression) {
  // One expression carries two filters and each branch carries one more. Expansion would take a
  // single branch, but the check enters both, so the words of the then branch and of the else
  // branch are both reported, in text order.
  const Form_Report report =
      Check_Template_Form("<%a %b.c id><x>=\"1\"?<%d ./>:<%e@f ../>;");
  // A fault would stop the scan and leave out the words behind it, so an empty fault text shows
  // that the list below comes from a complete scan.
  EXPECT_EQ(report.Fault_Text(), "");
  // The words come without their '%', and '.' and '@' stay inside a word because a blank is what
  // separates filters.
  EXPECT_EQ(report.Filter_Words, (std::vector<std::string>{"a", "b.c", "d", "e@f"}));
}

}  // namespace
}  // namespace Vorn
