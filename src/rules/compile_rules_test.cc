/*
 * Holds the rule compiler to two things: that the model built in as constant data equals the one
 * compiled at run time, and that declarations are read by their rules. Expect_Same_Model walks two
 * models side by side, with Texts turning lists of views into comparable vectors. The models from
 * Compile_Rules are views into the Compiled_Rule_Document, so each test keeps that object alive
 * while it reads the model.
 */
#include "rules/compile_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/built_in.h"
#include "tests/test_util.h"

namespace Vorn {
namespace {

using Vorn::Test::Parsed_Xml;

// Copies each view by its length, so lists are compared by content and can be set against vectors
// of literals.
std::vector<std::string> Texts(Items_Of<std::string_view> Words) {
  return std::vector<std::string>(Words.begin(), Words.end());
}

// Every field of two models, and the NUL behind every text of the first.
void Expect_Same_Model(const Rule_Document_Model& Got, const Rule_Document_Model& Wanted) {
  const auto same = [](std::string_view Left, std::string_view Right) {
    EXPECT_EQ(Left, Right);
    // This reads one byte past the view, which is valid only where the text is stored with its
    // NUL; Got must be such a model, while Wanted is only compared.
    EXPECT_EQ(Left.data()[Left.size()], '\0');
  };
  // A differing count ends this helper before an index could run past the shorter list, but the
  // calling test goes on.
  ASSERT_EQ(Got.Tables.size(), Wanted.Tables.size());
  for (std::size_t t = 0; t < Got.Tables.size(); ++t) {
    const Table_Model& got = Got.Tables[t];
    const Table_Model& wanted = Wanted.Tables[t];
    SCOPED_TRACE(std::string(wanted.Name));
    same(got.Name, wanted.Name);
    EXPECT_EQ(Texts(got.Columns), Texts(wanted.Columns));
    same(got.Scope, wanted.Scope);
    same(got.Inherit, wanted.Inherit);
    same(got.Subclasses, wanted.Subclasses);
    same(got.Split, wanted.Split);
    same(got.Join, wanted.Join);
    same(got.Text, wanted.Text);
  }
  // Only the first pair is spelled out: its type fixes that of the list, and the braced pairs
  // after it convert to it.
  for (const auto& [got, wanted] : {std::pair{Got.Names.Element, Wanted.Names.Element},
                                    {Got.Names.Id, Wanted.Names.Id},
                                    {Got.Names.Signal, Wanted.Names.Signal},
                                    {Got.Names.Handler, Wanted.Names.Handler},
                                    {Got.Names.Strip, Wanted.Names.Strip},
                                    {Got.Names.Signature, Wanted.Names.Signature},
                                    {Got.Names.Result, Wanted.Names.Result},
                                    {Got.Scope_Prefix, Wanted.Scope_Prefix},
                                    {Got.Message_Kind, Wanted.Message_Kind}}) {
    same(got, wanted);
  }
  EXPECT_EQ(Texts(Got.Names.Reserved), Texts(Wanted.Names.Reserved));
  EXPECT_EQ(Texts(Got.Names.Pictures), Texts(Wanted.Names.Pictures));
  EXPECT_EQ(Texts(Got.Names.Methods), Texts(Wanted.Names.Methods));
  EXPECT_EQ(Texts(Got.Scoped_Keys), Texts(Wanted.Scoped_Keys));
  ASSERT_EQ(Got.Rules.size(), Wanted.Rules.size());
  // Compile_Rules sorts the names bytewise, so equal models have the same name at the same index;
  // the lookup by binary search in Rules_Of_Name relies on that order too. Within a name, the
  // rules stand in document order.
  for (std::size_t n = 0; n < Got.Rules.size(); ++n) {
    const Named_Rules& got = Got.Rules[n];
    const Named_Rules& wanted = Wanted.Rules[n];
    SCOPED_TRACE(std::string(wanted.Name));
    same(got.Name, wanted.Name);
    ASSERT_EQ(got.Rules.size(), wanted.Rules.size());
    for (std::size_t r = 0; r < got.Rules.size(); ++r) {
      EXPECT_EQ(got.Rules[r].Applicable, wanted.Rules[r].Applicable);
      EXPECT_EQ(Texts(got.Rules[r].Conditions), Texts(wanted.Rules[r].Conditions));
      ASSERT_EQ(got.Rules[r].Blocks.size(), wanted.Rules[r].Blocks.size());
      for (std::size_t b = 0; b < got.Rules[r].Blocks.size(); ++b) {
        same(got.Rules[r].Blocks[b].Name, wanted.Rules[r].Blocks[b].Name);
        same(got.Rules[r].Blocks[b].Text, wanted.Rules[r].Blocks[b].Text);
      }
    }
  }
}

// The model that the build wrote as constant data is the one that the compiler makes of the
// assembled document at run time, which the parse of its plain twin is.
TEST(Compile_Rules, TheBuiltInModelIsTheCompiledDocument) {
  Parsed_Xml document(Vorn::Test::Read_File(VORN_BUILT_RULES));
  ASSERT_TRUE(document);
  const std::unique_ptr<Compiled_Rule_Document> compiled = Compile_Rules(document.Doc());
  Expect_Same_Model(Built_In_Rule_Model(), compiled->Model());
  // Two models without rules or tables would pass the comparison as well; these lower bounds rule
  // that out.
  EXPECT_GT(Built_In_Rule_Model().Rules.size(), 10u);
  EXPECT_GT(Built_In_Rule_Model().Tables.size(), 5u);
  const std::string_view text = Built_In_Rule_Model().Source_Text;
  // Expect_Same_Model does not compare Source_Text, so it is checked here, over the full stated
  // length.
  EXPECT_EQ(text, std::string_view(Built_In_Rules_Text, Built_In_Rules_Length));
}

// The declarations as note [declarations] reads them: a later <names> keeps the four names it
// does not give and nothing else; scope keys come once each, the last prefix and message kind
// hold; a table without a name or key column is passed over; declarations nested deeper are
// none, though their elements are rules of their name.
TEST(Compile_Rules, ReadsTheDeclarations) {
  Parsed_Xml document(R"(<vorn-glade>
  <names widget="w" id="name" strip="S_" reserved="a b*" pictures="p"/>
  <names signal="sig" methods="m1 m2"/>
  <scope keys="k1 k2" prefix="P1"/><scope keys="k2 k3" prefix="P2"/>
  <messages kind="log"/><messages kind="msg"/>
  <table name="t" columns="key value">a&#9;1
b&#9;2</table>
  <table columns="key value">x</table>
  <table name="s" columns="key" scope="&lt;@&gt;">x</table>
  <table name="u" columns="scope key value" scope="&lt;@&gt;" inherit="t.value" split="," join="+">x</table>
  <group><names widget="nested"/><table name="nested" columns="key">x</table></group>
</vorn-glade>)");
  ASSERT_TRUE(document);
  const std::unique_ptr<Compiled_Rule_Document> compiled = Compile_Rules(document.Doc());
  const Rule_Document_Model& model = compiled->Model();
  EXPECT_EQ(model.Names.Element, "w");
  EXPECT_EQ(model.Names.Id, "name");
  EXPECT_EQ(model.Names.Signal, "sig");
  // Neither <names> under the root gives a handler, so the default of Names_Source stands. Strip
  // has no such fallback: the second <names> lacks it and thereby clears the "S_" of the first.
  EXPECT_EQ(model.Names.Handler, "handler");
  EXPECT_EQ(model.Names.Strip, "");
  EXPECT_TRUE(model.Names.Reserved.empty());
  EXPECT_TRUE(model.Names.Pictures.empty());
  EXPECT_EQ(Texts(model.Names.Methods), (std::vector<std::string>{"m1", "m2"}));
  // The second <scope> repeats k2, which keeps its first place, and adds only k3.
  EXPECT_EQ(Texts(model.Scoped_Keys), (std::vector<std::string>{"k1", "k2", "k3"}));
  EXPECT_EQ(model.Scope_Prefix, "P2");
  EXPECT_EQ(model.Message_Kind, "msg");
  // Of the four tables right under the root, t and u remain. The nameless one is dropped, and so
  // is s: a scope raises the key cells needed from one to two, and s has a single column.
  ASSERT_EQ(model.Tables.size(), 2u);
  EXPECT_EQ(model.Tables[0].Name, "t");
  EXPECT_EQ(model.Tables[0].Text, "a\t1\nb\t2");
  EXPECT_EQ(model.Tables[1].Name, "u");
  EXPECT_EQ(model.Tables[1].Scope, "<@>");
  EXPECT_EQ(model.Tables[1].Inherit, "t.value");
  EXPECT_EQ(model.Tables[1].Split, ",");
  EXPECT_EQ(model.Tables[1].Join, "+");
  // Rules are gathered from the whole document: two <names> under the root and one inside <group>
  // make three. The five tables likewise include the nested one and the two that were passed over
  // as declarations.
  EXPECT_EQ(Rules_Of_Name(model, "names").size(), 3u);
  EXPECT_EQ(Rules_Of_Name(model, "table").size(), 5u);
  // The binary search for "nothing" stops at "scope", the next name in order; as the names differ,
  // the list comes back empty.
  EXPECT_TRUE(Rules_Of_Name(model, "nothing").empty());
}

}  // namespace
}  // namespace Vorn
