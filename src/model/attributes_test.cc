/*
 * Checks the attribute helpers on one small parsed tree, and the word splitting on a table of
 * texts.
 */
#include "model/attributes.h"

#include <gtest/gtest.h>

#include "tests/test_util.h"

namespace Vorn {
namespace {

TEST(Attributes, NamesValuesAndWords) {
  const Vorn::Test::Parsed_Xml tree("<r a=\"x\" empty=\"\"><!--c--><b/></r>");
  xmlNodePtr root = tree.Root();
  EXPECT_TRUE(Is_Element_Named(root, "r"));
  EXPECT_FALSE(Is_Element_Named(root, "b"));
  // The root's first child is the comment, ahead of <b/>.
  EXPECT_FALSE(Is_Element_Named(root->children, "c"));  // a comment is no element
  EXPECT_FALSE(Is_Element_Named(nullptr, "r"));
  EXPECT_EQ(Attribute(root, "a"), "x");
  // An empty value counts as carried, so the fallback stays unused.
  EXPECT_EQ(Attribute(root, "empty", "fallback"), "");
  EXPECT_EQ(Attribute(root, "missing", "fallback"), "fallback");
  // Rows cover no words at all, one word, and blanks of each kind at both ends and between.
  const struct {
    const char* text;
    std::vector<std::string> words;
  } rows[] = {{"", {}},
              {" \t\r\n", {}},
              {"a", {"a"}},
              {" key\tparent\r\nheader ", {"key", "parent", "header"}}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(Words_Of(row.text), row.words);
  }
}

}  // namespace
}  // namespace Vorn
