/*
 * Checks Find_Branches on a table of conditionals, each starting at its comparison's '?'. One loop
 * passes every row to the finder with position 0, then either expects no result or cuts the two
 * branches out of the text at the returned positions. Comparing the cut text rather than raw
 * offsets keeps the rows readable.
 */
#include "template/branches.h"

#include <gtest/gtest.h>

#include <string>

namespace Vorn::Template_Internal {
namespace {

// Compared by content with else_branch, so no real else branch in the table may have this text.
constexpr const char* kEnds = "<ends>";

TEST(FindBranches, EveryQuestionMarkClaimsASemicolon) {
  struct Row {
    const char* name;
    std::string text;  // from the comparison's '?' on
    std::string then_branch;
    std::string else_branch;  // kEnds when the expansion ends
  };
  // In "nested in then", the '?' at 2 claims the ';' at 6, which moves the separator from the ':'
  // at 4 to the one at 8. In the passed-over row, the '?' at 4 moves the terminator from 6 to 7
  // and the scan resumes at 6, so the '?' at 5 claims nothing.
  const Row rows[] = {
      {"plain", "?a:b;rest", "a", "b"},
      {"both empty", "?:;", "", ""},
      {"nested in then", "?x?a:b;y:c;", "x?a:b;y", "c"},
      {"nested in else", "?a:x?b:c;;", "a", "x?b:c;"},
      {"nested in both", "?p?q:r;s:t?u:v;w;", "p?q:r;s", "t?u:v;w"},
      {"filtered path in then", "?<p/n=\"v\"?./;>:b;", "<p/n=\"v\"?./;>", "b"},
      {"filtered path in else", "?a:<p/n=\"v\"?./;>;", "a", "<p/n=\"v\"?./;>"},
      {"escaped separator and terminator", "?a\\:b:c\\;d;", "a\\:b", "c\\;d"},
      {"escaped question mark claims nothing", "?a\\?:b;", "a\\?", "b"},
      {"doubled backslash still escapes", "?a:b\\\\;c;", "a", "b\\\\;c"},
      {"quotes give no protection", "?\"a:b\":c;", "\"a", "b\":c"},
      {"the byte after a claiming question mark is passed over", "?a:x??;;", "a", "x??;"},
      {"four levels", "?<c>=\"B\"?box:<c>=\"P\"?paned:<c>=\"S\"?sep:other;;;.h:no;",
       "<c>=\"B\"?box:<c>=\"P\"?paned:<c>=\"S\"?sep:other;;;.h", "no"},
      {"pack1 of a paned window",
       "?<child/widget/class>=\"GtkScrolledWindow\"?<child/widget/child/widget/id>[7,.]:"
       "<child/widget/id>[7,.];:<child/widget/id>;, <x>=\"True\"?true:false;",
       "<child/widget/class>=\"GtkScrolledWindow\"?<child/widget/child/widget/id>[7,.]:"
       "<child/widget/id>[7,.];",
       "<child/widget/id>"},
      {"show of a nested widget",
       "?<../class>=\"GtkWindow\"?:<../id>=\"Vorn__*\"?((Widget&)<../id>[7,.]).:<../id>.;;"
       "show();\\n:;",
       "<../class>=\"GtkWindow\"?:<../id>=\"Vorn__*\"?((Widget&)<../id>[7,.]).:<../id>.;;"
       "show();\\n",
       ""},
      {"no separator", "?a;", "", kEnds},
      {"no terminator", "?a:b", "", kEnds},
      {"nested question mark without its semicolon", "?x?a:b:c", "", kEnds},
      {"no separator after a claimed semicolon", "?x?a:b;c", "", kEnds},
      {"terminator claimed away", "?a:x?b;", "", kEnds},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::optional<Branches> found = Find_Branches(row.text, 0);
    // Such rows leave then_branch unchecked.
    if (row.else_branch == kEnds) {
      EXPECT_FALSE(found.has_value());
      continue;
    }
    // ASSERT leaves the whole test here, because the lines below dereference the optional.
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(row.text.substr(1, found->Separator - 1), row.then_branch);
    EXPECT_EQ(row.text.substr(found->Separator + 1, found->Terminator - found->Separator - 1),
              row.else_branch);
  }
}

}  // namespace
}  // namespace Vorn::Template_Internal
