/*
 * Checks repetitions, the part of a template that is copied once for each value of a counter, at
 * the places where they take effect. The same rows go through the plain scan and the compiled
 * template, which must agree on output and on verdicts. Other tables look at the unrolled text
 * itself, at the messages of the form check and at the depth limit. Apart from the unrolling and
 * the checks of form and depth, the tests expand at the notebook of kBook, whose three children
 * are a page, a tab and a placeholder.
 */
#include "template/repetition.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "paths/search_index.h"
#include "template/compiled.h"
#include "template/expand.h"
#include "template/form_check.h"
#include "tests/test_util.h"

namespace Vorn {
namespace {

using Test::Parsed_Xml;

// A notebook's pages and tabs, the shape that repetitions were made for: a page, its tab, and
// a page left empty.
const char* const kBook = R"(<?xml version="1.0"?>
<glade-interface>
  <widget class="GtkNotebook" id="book">
    <child><widget class="GtkLabel" id="page0"/></child>
    <child>
      <widget class="GtkLabel" id="tab0"/>
      <packing><property name="type">tab</property></packing>
    </child>
    <child><placeholder/></child>
  </widget>
</glade-interface>
)";

// One expected text serves all the ways of expanding, so a difference between the modes fails the
// row.
struct Expansion_Row {
  const char* name;
  const char* text;
  const char* expanded;  // on the notebook, before the finishing pass
};

// Each row in both modes: the plain scan, and the compiled template with a table of searches
// of its own and with one shared, as the walk uses it.
TEST(Repetition, ExpandsTheSameInBothModes) {
  // Ranges include both ends: "0,10,5" gives 0, 5 and 10, and "0,1024" is 1025 copies, one too
  // many. An offset needs a digit behind its sign, so for 2 "#+1" is 3 but "#+x" is "2+x". In the
  // row of counts of paths the third child is a placeholder without a widget, hence the "?". In
  // the row that looks for "tab", count 1 is answered by the second child, as the first has no
  // packing, and count 3 finds nothing.
  const Expansion_Row rows[] = {
      {"the counter in text", "<#=1,3>[#]<#>", "[1][2][3]"},
      {"a step", "<#=0,10,5>#,<#>", "0,5,10,"},
      {"the counter plus and minus a number", "<#=2,2>#+1 #-3 #+x #-<#>", "3 -1 2+x 2-"},
      {"no copy when the range is empty", "a<#=3,1>x<#>b", "ab"},
      {"counts of paths", "<#=1,3><#child/widget/id>;<#>", "page0;tab0;?;"},
      {"counts and patterns together",
       "<#=0,2><%index #+1child/widget/../@>=\"#\"?#:-;<#>", "01-"},
      {"a count passes over the children before it, and a later one may answer",
       "<#=1,3><#child/packing/property/name=\"type\"?./;>=\"tab\"?#:;<#>", "12"},
      {"\\# is a '#' that is no counter", "<#=1,1>\\#<id>=\"\\#\"?no:yes;#<#>", "#yes1"},
      {"an escaped backslash leaves the counter alone", "<#=7,7>\\\\#<#>", "\\\\7"},
      {"copies one after the other, text around them", "<id>:<#=1,2> #<#>;", "book: 1 2;"},
      {"in a then branch", "<class>=\"GtkNotebook\"?<#=1,2>#<#>:no;", "12"},
      {"in an else branch", "<class>=\"x\"?no:<#=1,2>#<#>;", "12"},
      {"a closer inside a pattern ends nothing", "<#=1,2><id>=\"<#>\"?y:n;<#>", "nn"},
      {"two repetitions", "<#=1,2>a<#><#=1,2>b#<#>", "aab1b2"},
      {"# and \\# outside a repetition are what they were", "#include \\#", "#include #"},
      {"<#> outside a repetition is the expression it was", "a<#>b", "a?b"},
      {"a blank after '=' opens none: the expression out of form ends the expansion",
       "a<#= 1,2>b<#>", "a"},
      {"a range of one number ends the expansion", "a<#=1>b<#>c", "a"},
      {"a step of 0 ends the expansion", "a<#=1,2,0>b<#>c", "a"},
      {"more than 1024 copies end the expansion", "a<#=0,1024>b<#>c", "a"},
      {"no closer ends the expansion", "a<#=1,2>b", "a"},
      {"a repetition in a body ends the expansion", "a<#=1,2><#=1,2>b<#><#>c", "a"},
      {"one out of form in a branch not taken ends nothing",
       "<class>=\"x\"?<#=1>:ok;<#=1,2>#<#>", "ok12"},
  };
  Parsed_Xml tree(kBook);
  ASSERT_TRUE(tree);
  const xmlNodePtr book = Vorn::Test::Find_Element(tree.Root(), "widget", "id", "book");
  ASSERT_NE(book, nullptr);
  for (const Expansion_Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(PrepareOutput(row.text, book, tree.Root(), false), row.expanded);
    EXPECT_EQ(Compiled_Template(row.text).Expand(book, tree.Root()), row.expanded);
    // The index is declared before the template that is given its address, so it is destroyed
    // after it. A new one for each row keeps searches of earlier rows out of the result, and
    // Begin_Element comes before the expansion.
    Search_Index shared;
    const Compiled_Template with_shared(row.text, &shared);
    shared.Begin_Element();
    EXPECT_EQ(with_shared.Expand(book, tree.Root()), row.expanded);
  }
}

TEST(Repetition, DecidesAConditionByItsFirstComparison) {
  // In the first row the first copy asks for the second child, whose id is "tab0". In the second
  // row it asks for the first child, "page0", and that failure is final although the next copy
  // would hold. A range without copies leaves no comparison, which makes the condition false,
  // unlike a condition text that is empty from the start.
  const struct {
    const char* name;
    const char* text;
    bool holds;
  } rows[] = {
      {"the first copy's comparison", "<#=2,3><#child/widget/id>=\"tab0\"<#>", true},
      {"a later copy's is never read", "<#=1,2><#child/widget/id>=\"tab0\"<#>", false},
      {"no copy, no comparison", "<#=2,1><id>=\"book\"<#>", false},
  };
  Parsed_Xml tree(kBook);
  ASSERT_TRUE(tree);
  const xmlNodePtr book = Vorn::Test::Find_Element(tree.Root(), "widget", "id", "book");
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // Comparing with the marker turns the string into a verdict; any other result, not only "",
    // counts as holding.
    EXPECT_EQ(PrepareOutput(row.text, book, tree.Root(), true) != kConditionFalse, row.holds);
    EXPECT_EQ(Compiled_Condition(row.text).Holds(book, tree.Root()), row.holds);
  }
}

TEST(Repetition, UnrollsIntoItsCopies) {
  // The counter is replaced in paths, patterns and text alike: for 1 and 3, "#-1" becomes 0 and 2.
  // A repetition out of form keeps its '<' and reading resumes one byte later, which is why the
  // one behind it is still unrolled.
  const struct {
    const char* name;
    const char* text;
    const char* unrolled;
  } rows[] = {
      {"a text without one", "<a>=\"#\"?b:c;", "<a>=\"#\"?b:c;"},
      {"copies in place", "x<#=1,3,2><#child/id>=\"#-1\"?#:;<#>y",
       "x<1child/id>=\"0\"?1:;<3child/id>=\"2\"?3:;y"},
      {"an opener inside a pattern or a path is none", "<a>=\"<#=1,2>\"?<b<#=1,2>:;",
       "<a>=\"<#=1,2>\"?<b<#=1,2>:;"},
      {"one out of form stays as written, the next is unrolled", "<#=1>#<#><#=1,2>#<#>",
       "<#=1>#<#>12"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Template_Internal::Unroll_Repetitions(row.text), row.unrolled);
  }
}

TEST(Repetition, FormCheck) {
  // Positions refer to the text as written, not to its copies, and the first copy at fault gives
  // the value named. In the last row "[#,2]" is fine for 0, but "[#-1,2]" becomes "[-1,2]", so the
  // fault is reported at byte 20, where that bracket opens. A range without copies still has its
  // body checked, with the counter at its first number.
  const struct {
    const char* name;
    const char* text;
    const char* fault;
  } rows[] = {
      {"well formed", "<#=1,19,2><#child/@>!=\"child\"?:<%index #+1child/@>=\"#\"?a:b;;<#>", ""},
      {"as many copies as allowed", "<#=1,1024>x<#>", ""},
      {"no copy, the body still checked", "<#=2,1><id>=\"a\"<#>",
       "comparison without '?' where # is 2 at byte 11"},
      {"a range of one number", "<#=1>x<#>",
       "repetition whose range is not FROM,TO or FROM,TO,STEP at byte 0"},
      {"four numbers", "<#=1,2,3,4>x<#>",
       "repetition whose range is not FROM,TO or FROM,TO,STEP at byte 0"},
      {"a letter in the range", "<#=1,x>y<#>",
       "repetition whose range is not FROM,TO or FROM,TO,STEP at byte 0"},
      {"a step of 0", "a<#=1,2,0>x<#>", "repetition whose step is 0 at byte 1"},
      {"too many copies", "<#=0,1024>x<#>", "repetition of more than 1024 copies at byte 0"},
      {"one inside another", "<#=1,2><#=1,2>x<#><#>", "repetition inside a repetition at byte 0"},
      {"one that a copy's \\# makes", "<#=1,1><\\#=1,2>x<#>",
       "repetition inside a repetition where # is 1 at byte 7"},
      {"no closer", "<#=1,2>x", "repetition without its <#> at byte 0"},
      {"a closer past the branch", "<a>=\"x\"?<#=1,2>y:z;<#>",
       "repetition without its <#> at byte 8"},
      {"a fault in every copy, at its place in the body", "<#=1,2>x<id>=\"#\"<#>",
       "comparison without '?' where # is 1 at byte 12"},
      {"a fault in one copy", "<#=0,1><id>[#,2]<id>[#-1,2]<#>",
       "start bound that is neither a number nor a quoted byte where # is 0 at byte 20"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Check_Template_Form(row.text).Fault_Text(), row.fault);
  }
  // A body's filters are named once, not once for each copy.
  EXPECT_EQ(Check_Template_Form("<#=1,3><%nothing #child/@><#>").Filter_Words,
            std::vector<std::string>{"nothing"});
}

// The depth limits hold for the text that is expanded, the copies one after the other.
TEST(Repetition, DepthLimitsCountTheCopies) {
  // Each copy opens a conditional with an empty then branch and leaves its else branch open, so
  // the next copy nests inside it. The ';' that close them stand behind the repetition, one for
  // each copy. 64 levels pass and 65 do not, though the text as written shows a single
  // conditional.
  const std::string closing(65, ';');
  EXPECT_FALSE(Depth_Error("<#=1,64><id>=\"x\"?:<#>" + std::string(64, ';')));
  const Error too_deep = Depth_Error("<#=1,65><id>=\"x\"?:<#>" + closing);
  ASSERT_TRUE(too_deep);
  EXPECT_EQ(too_deep->Text, "its conditionals nest more than 64 deep");
}

}  // namespace
}  // namespace Vorn
