/*
 * The tests here run small rule documents over small Glade texts and compare the blocks that come
 * out with an expected string. Walk_With does the whole path: it parses both texts, builds a rule
 * index on an XPath context over the rules, names the elements, walks from the root and returns
 * the block list, which Describe turns into one comparable string. Most tests are tables whose
 * rows share one Glade text and differ in their rules. The last test leaves the walk aside and
 * checks that the compiled rule document gives the same rules for a name as an XPath query does.
 */
#include "walk/walk.h"

#include <gtest/gtest.h>

#include "rules/compile_rules.h"
#include "tests/test_util.h"

namespace Vorn {
namespace {

using Blocks = std::vector<Blocks_Structure>;
using Test::Parsed_Xml;

// The order that a block carries when its name has no key, as in <h>. The tables below show that
// such texts are not joined: two widgets with <h>b</h> give two blocks of this order, where two
// with <h..01> give one.
const std::string kNoKey = "\xFF\xFF\xFF\xFF\xFF\xFF";

// The text goes in unescaped, so a text that ends in a newline puts the closing brace on a line of
// its own: "a\n" under h and 01 becomes "{h|01|a\n}\n". Blocks appear in list order, so a
// comparison checks the order of the sections as well as their contents.
std::string Describe(const Blocks& List) {
  std::string out;
  for (const Blocks_Structure& block : List) {
    out += "{" + block.Extension + "|" + block.Order + "|" + block.Text + "}\n";
  }
  return out;
}

// Walks the Glade text's root with the rules text the way a conversion does.
Blocks Walk_With(const std::string& Rules, const std::string& Glade,
                 std::vector<Walk_Message>* Messages = nullptr) {
  // The documents are declared before the context and the index, so they are destroyed after them.
  // The context works on the rule document and the index is handed the bare context pointer;
  // another order would leave them pointing at freed memory on the way out.
  Parsed_Xml rules(Rules);
  Parsed_Xml glade(Glade);
  EXPECT_TRUE(rules && glade);
  // A function that returns a value can't use ASSERT_TRUE, so the failure is recorded above and
  // the early return keeps the walk from running on a null document.
  if (!rules || !glade) return {};
  // The context is over the rule document, not the Glade one, because rules are looked up by
  // element name there.
  Xpath_Context context(xmlXPathNewContext(rules.Doc()));
  Rule_Index index(context.get(), "mod");
  // Done before the walk, since templates with %name ask for an element's name while it runs. The
  // sibling-chain test builds its index without this call; its rules use plain <id>.
  index.Name_Elements(glade.Root());
  Blocks list;
  Walk(glade.Root(), index, glade.Root(), list, Messages);
  return list;
}

// Wraps rules in the usual root. Rows that need another root, or one in a namespace, write their
// document out instead.
std::string Rules(const std::string& Body) { return "<vorn-glade>" + Body + "</vorn-glade>"; }

// The root files a line "root", every widget a line with its id.
const std::string kIdLines = Rules(
    "<glade-interface><h..01>root\\n</h..01></glade-interface>"
    "<widget><h..01>&lt;id&gt;\\n</h..01></widget>");

// Widget c lies inside b, b inside a, and d follows in a's second child, so document order is a,
// b, c, d, e. The child and packing elements have no rule and add nothing, yet the walk goes
// through them. All texts share extension h and key 01 and so grow into a single block.
TEST(Walk, VisitsEachElementBeforeItsDescendantsAndThoseBeforeItsSiblings) {
  const std::string glade =
      "<glade-interface><widget id='a'><child><widget id='b'><widget id='c'/></widget>"
      "</child><!-- c --> text <child><packing><widget id='d'/></packing></child></widget>"
      "<widget id='e'/></glade-interface>";
  EXPECT_EQ(Describe(Walk_With(kIdLines, glade)), "{h|01|root\na\nb\nc\nd\ne\n}\n");

  const std::string before =
      Rules("<widget><h..01..x..before>&lt;id&gt;\\n</h..01..x..before></widget>");
  // The text filed last stands first: every element after all the elements inside it.
  EXPECT_EQ(Describe(Walk_With(before, glade)), "{h|01|e\nd\nc\nb\na\n}\n");
}

// Walk may be started on any node of a chain, or on null. The stack then begins with one entry in
// which First_Element finds the first element or nothing; with nothing, the loop ends and the list
// stays empty.
TEST(Walk, StartsAtTheFirstElementOfASiblingChain) {
  Parsed_Xml rules(kIdLines);
  Parsed_Xml glade(
      "<glade-interface> <!-- x --> <widget id='a'/> <widget id='b'/></glade-interface>");
  Parsed_Xml no_element("<glade-interface> text <!-- x --> </glade-interface>");
  Xpath_Context context(xmlXPathNewContext(rules.Doc()));
  // One index serves all four walks, while each row gets a fresh list, so a walk must leave
  // nothing behind in the index that changes the next one.
  Rule_Index index(context.get());
  struct Row {
    const char* name;
    xmlNodePtr start;
    std::string expected;
  };
  // In the last row, last is widget b and last->prev is the blank text before it. Starting there
  // passes over the text and files b alone, since a chain is followed forwards and not back to a.
  const Row rows[] = {
      {"null node", nullptr, ""},
      {"text and comments only", no_element.Root()->children, ""},
      {"text before the elements", glade.Root()->children, "{h|01|a\nb\n}\n"},
      {"from the second element on", glade.Root()->last->prev, "{h|01|b\n}\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Blocks list;
    Walk(row.start, index, glade.Root(), list);
    EXPECT_EQ(Describe(list), row.expected);
  }
}

// The window w and the label l inside it are both widgets, so one rule list is tried twice with
// different outcomes. A rule that holds ends the search for its element even when it has no
// blocks.
TEST(Walk, AppliesOnlyTheFirstRuleThatHolds) {
  const std::string glade =
      "<glade-interface><widget class='GtkWindow' id='w'><widget class='GtkLabel' id='l'/>"
      "</widget></glade-interface>";
  struct Row {
    const char* name;
    std::string rules;
    std::string expected;
  };
  // In the first row w takes the GtkWindow rule and l falls through to the second, so "more"
  // appears once. In the rows with a stray byte or an open quote the first rule fails for both
  // elements and the second gives "any" twice. A blank first child is an empty condition list,
  // which holds; a rule with no child at all is passed over.
  const Row rows[] = {
      {"first of two that hold",
       Rules("<widget>&lt;class&gt;=\"GtkWindow\"<h..01>window &lt;id&gt;\\n</h..01></widget>"
             "<widget><h..01>any &lt;id&gt;\\n</h..01><h..02>more</h..02></widget>"),
       "{h|01|window w\nany l\n}\n{h|02|more}\n"},
      {"a rule without blocks shadows later ones",
       Rules("<widget>&lt;class&gt;=\"GtkWindow\"</widget>"
             "<widget><h..01>any &lt;id&gt;\\n</h..01></widget>"),
       "{h|01|any l\n}\n"},
      {"an empty condition list first hides the rest",
       Rules("<widget>\n  <h..01>any &lt;id&gt;\\n</h..01></widget>"
             "<widget>&lt;class&gt;=\"GtkWindow\"<h..01>window</h..01></widget>"),
       "{h|01|any w\nany l\n}\n"},
      {"a block as first child leaves the list empty",
       Rules("<widget><h..01>any &lt;id&gt;\\n</h..01></widget>"
             "<widget>&lt;class&gt;=\"GtkWindow\"<h..01>window</h..01></widget>"),
       "{h|01|any w\nany l\n}\n"},
      {"a rule without children never applies",
       Rules("<widget/><widget></widget><widget><h..01>any &lt;id&gt;\\n</h..01></widget>"),
       "{h|01|any w\nany l\n}\n"},
      {"all conditions must hold",
       Rules("<widget>&lt;class&gt;=\"GtkWindow\" &lt;id&gt;=\"x\"<h..01>no</h..01></widget>"
             "<widget>&lt;class&gt;=\"GtkWindow\" &lt;id&gt;=\"w\"<h..01>yes</h..01></widget>"),
       "{h|01|yes}\n"},
      {"a comment as first child holds the list",
       Rules("<widget><!--<class>=\"GtkLabel\"--><h..01>label</h..01></widget>"), "{h|01|label}\n"},
      {"a stray byte fails the rule",
       Rules("<widget>&lt;class&gt;=\"GtkWindow\" ; <h..01>stray</h..01></widget>"
             "<widget><h..01>any</h..01></widget>"),
       "{h|01|anyany}\n"},
      {"a missing closing quote fails the rule",
       Rules("<widget>&lt;class&gt;=\"GtkWindow<h..01>open</h..01></widget>"
             "<widget><h..01>any</h..01></widget>"),
       "{h|01|anyany}\n"},
      {"an accented letter between conditions is passed over",
       Rules("<widget>\xC3\xA9&lt;class&gt;=\"GtkWindow\"\xC3\xA9&lt;id&gt;=\"w\"\xC3\xA9"
             "<h..01>accent</h..01></widget>"),
       "{h|01|accent}\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Describe(Walk_With(row.rules, glade)), row.expected);
  }
}

// Two widgets stand side by side so that a text which is filed shows up twice, as in "xx", and one
// that is not filed leaves no trace.
TEST(Walk, TakesEachBlockFromItsFirstChild) {
  const std::string glade = "<glade-interface><widget id='w'/><widget id='v'/></glade-interface>";
  struct Row {
    const char* name;
    std::string rules;
    std::string expected;
  };
  // A block's template is its first child node and nothing behind it. An element with no child
  // node opens no section, but an empty comment or CDATA section is a node with empty text and
  // does open one. In the last row the second exclusive text, x.h, adds nothing to the include
  // line that already contains it, and "before" puts v, filed second, ahead of w.
  const Row rows[] = {
      {"a block without text opens no section",
       Rules("<widget><h..01/><h..02></h..02><cc..01>x</cc..01></widget>"), "{cc|01|xx}\n"},
      {"a block whose first child is an element yields nothing",
       Rules("<widget><h..01><b>x</b>y</h..01><cc..01>x</cc..01></widget>"), "{cc|01|xx}\n"},
      {"a comment cuts the template off",
       Rules("<widget><h..01>&lt;id&gt;<!-- c -->more</h..01></widget>"), "{h|01|wv}\n"},
      {"a comment first is the template", Rules("<widget><h..01><!--<id>;-->more</h..01></widget>"),
       "{h|01|w;v;}\n"},
      {"a CDATA section is the template",
       Rules("<widget><h..01><![CDATA[<id>&]]></h..01></widget>"), "{h|01|w&v&}\n"},
      {"an empty comment is an empty template, which opens a section",
       Rules("<widget><h..01><!----></h..01></widget>"), "{h|01|}\n"},
      {"an empty CDATA section is an empty template",
       Rules("<widget><h..01><![CDATA[]]></h..01></widget>"), "{h|01|}\n"},
      {"text between blocks is passed over",
       Rules("<widget>\n  <h..01>a</h..01>\n  <!-- c -->\n  <h>b</h>\n</widget>"),
       "{h|01|aa}\n{h|" + kNoKey + "|b}\n{h|" + kNoKey + "|b}\n"},
      {"exclusive blocks stand once",
       Rules("<widget><h..00..exclusive>#include \\&lt;x.h\\&gt;\\n</h..00..exclusive>"
             "<h..00..exclusive>x.h</h..00..exclusive>"
             "<h..00-Class_Begin..exclusive..before>class "
             "&lt;id&gt;\\n</h..00-Class_Begin..exclusive..before>"
             "</widget>"),
       "{h|00|#include <x.h>\n}\n{h|00-Class_Begin|class v\nclass w\n}\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Describe(Walk_With(row.rules, glade)), row.expected);
  }
}

// Rules are candidates wherever they stand in the rule document, and document order decides among
// them, not depth.
TEST(Walk, FindsRulesAtAnyDepthInDocumentOrder) {
  const std::string glade = "<glade-interface><widget id='w'/></glade-interface>";
  struct Row {
    const char* name;
    std::string rules;
    std::string expected;
  };
  // In the first row the deepest rule comes first but asks for id "x", so the next one in the
  // document, "nested", is taken ahead of "top". In the second the outer rule fails, as the root
  // has no id "none", yet the widget rule inside its block is still found. The last row stays
  // empty because an unprefixed name in XPath 1.0 matches elements in no namespace.
  const Row rows[] = {
      {"nested rules, taken in document order",
       Rules("<group><deeper><widget>&lt;id&gt;=\"x\"<h..01>no</h..01></widget></deeper>"
             "<widget><h..01>nested</h..01></widget></group><widget><h..01>top</h..01></widget>"),
       "{h|01|nested}\n"},
      {"a rule inside a rule's block",
       Rules("<glade-interface>&lt;id&gt;=\"none\"<h..01><widget><h..01>inner</h..01></widget>"
             "</h..01></glade-interface>"),
       "{h|01|inner}\n"},
      {"the root of the rule document is a rule too",
       "<glade-interface><h..00>root</h..00><widget><h..01>&lt;id&gt;</h..01></widget>"
       "</glade-interface>",
       "{h|00|root}\n{h|01|w}\n"},
      {"rules in a namespace are not rules of plain names",
       "<vorn-glade xmlns='urn:rules'><widget><h..01>w</h..01></widget></vorn-glade>", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Describe(Walk_With(row.rules, glade)), row.expected);
  }
}

TEST(Walk, ElementsWithoutRulesStillHaveTheirDescendantsVisited) {
  const std::string rules =
      Rules("<widget><h..01>&lt;id&gt;\\n</h..01></widget><a:b><h..01>prefixed\\n</h..01></a:b>");
  // The prefixed name makes no valid query, so the element has no rule of its own.
  const std::string glade =
      "<glade-interface><packing><widget id='p'/></packing><placeholder><x><widget id='q'/>"
      "</x></placeholder><a:b><widget id='r'/></a:b></glade-interface>";
  // The walk pushes an element's children whether or not a rule was chosen for it, so p, q and r
  // are reached under packing, x and a:b.
  EXPECT_EQ(Describe(Walk_With(rules, glade)), "{h|01|p\nq\nr\n}\n");
}

// Two toplevels: each gets sections of its own for the scoped keys, the first under the plain
// key, the others behind the prefix; other keys are shared by the file.
TEST(Walk, DeclarationsScopeKeysToToplevelsAndSendMessagesApart) {
  // Keys 01 and 50 are scoped, while 00 is not, so the exclusive include line stands once for both
  // toplevels. The kind log is declared as messages, and "add" is a reserved name, which %name
  // turns into add_.
  const std::string rules = Rules(
      "<scope keys=\"01 50\" prefix=\"&lt;^/-widget/@&gt;=&quot;widget&quot;?9/&lt;%position "
      "^/&gt;/:;\"/>"
      "<messages kind=\"log\"/>"
      "<names reserved=\"add\"/>"
      "<widget>&lt;class&gt;=\"Foreign\"<log..warning>foreign &lt;id&gt;\\n</log..warning>"
      "<h..01>  // placeholder\\n</h..01></widget>"
      "<widget><h..00..exclusive>#include x\\n</h..00..exclusive>"
      "<h..01>&lt;%name ^/id&gt;.&lt;%name id&gt;\\n</h..01><h..50>&lt;id&gt;\\n</h..50></widget>");
  const std::string glade =
      "<glade-interface><widget id='w'><widget id='add'/><widget class='Foreign' id='f'/>"
      "</widget><widget id='my-dialog'><widget id='add'/></widget></glade-interface>";
  std::vector<Walk_Message> messages;
  // For my-dialog, the second toplevel, the prefix comes out as 9/00000002/ and is put before the
  // key, giving 9/00000002/01. The 01 lines use %name and so read my_dialog, while the 50 lines
  // use the plain id and keep my-dialog. Widget f takes the Foreign rule, so it files the
  // placeholder line but has no line under 50.
  EXPECT_EQ(Describe(Walk_With(rules, glade, &messages)),
            "{h|00|#include x\n}\n"
            "{h|01|w.w\nw.add_\n  // placeholder\n}\n"
            "{h|50|w\nadd\n}\n"
            "{h|9/00000002/01|my_dialog.my_dialog\nmy_dialog.add_\n}\n"
            "{h|9/00000002/50|my-dialog\nadd\n}\n");
  // The log text reaches the message list and no block. The size is asserted first because the
  // next lines index the list.
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].Key, "warning");
  EXPECT_EQ(messages[0].Text, "foreign f\n");
}

// Convert is called directly on a fresh converter. The two names given to it belong to no files
// that this test writes; the result is empty text and an empty block list.
TEST(Walk, ConvertOutsideAConversionFindsNoRule) {
  Parsed_Xml glade("<glade-interface><widget id='w'/></glade-interface>");
  Converter converter("window.glade", "rules.xml");
  EXPECT_EQ(converter.Convert(glade.Root()), "");
  EXPECT_TRUE(converter.Block_List().empty());
}

// Every label sits in a child element of its own under one window, so a walk that used a call
// level per sibling would need hundreds of thousands of frames here.
TEST(Walk, WalksAContainerOfManyChildren) {
  const int count = 300000;
  std::string glade = "<glade-interface><widget class='GtkWindow' id='window'>";
  for (int i = 0; i < count; ++i) {
    glade += "<child><widget class='GtkLabel' id='l" + std::to_string(i) + "'/></child>";
  }
  glade += "</widget></glade-interface>";
  const std::string rules = Rules(
      "<widget>&lt;class&gt;=\"GtkLabel\""
      "<h..00..exclusive>#include \\&lt;gtkmm/label.h\\&gt;\\n</h..00..exclusive>"
      "<cc..01>&lt;id&gt;;</cc..01><h>&lt;id&gt;</h></widget>");
  Blocks list = Walk_With(rules, glade);
  // One include section, as that block is exclusive, one cc section that holds all the calls, and
  // one keyless h block per label. Asserted, because the elements 0, 1 and 2 are read next.
  ASSERT_EQ(list.size(), 2u + count);
  EXPECT_EQ(
      Describe({list[0], list[2], list.back()}),
      "{h|00|#include <gtkmm/label.h>\n}\n{h|" + kNoKey + "|l0}\n{h|" + kNoKey + "|l299999}\n");
  const std::string& calls = list[1].Text;
  EXPECT_EQ(calls.substr(0, 9), "l0;l1;l2;");
  EXPECT_EQ(calls.substr(calls.size() - 16), "l299998;l299999;");
  // Each id adds its digits plus two bytes, the "l" and the ";". The digits of 0 to 299999 come to
  // 10 + 180 + 2700 + 36000 + 450000 + 1200000 = 1688890, and 600000 more make 2288890.
  EXPECT_EQ(calls.size(), 2288890u);
}

// See note [name index]: the compiled document gives each name the elements, in document
// order, that the query gives it, each read as a rule: names nested in themselves, repeated at
// several depths, the root's own, in a namespace (none of them found), behind a prefix, inside
// comments, text, CDATA and instructions (none found), and names that are left to the query.
TEST(Name_Index, GivesWhatTheQueryGives) {
  Parsed_Xml rules(R"(<?xml version="1.0"?>
<!DOCTYPE vorn-glade [<!ENTITY e "<widget/>">]>
<vorn-glade>
  <widget>&lt;@&gt;"widget"<h..1>t</h..1><widget>&lt;a&gt;"b"<property/></widget><child><widget/></child></widget>
  <!-- <widget/> --><![CDATA[<widget/>]]><?widget <widget/>?>
  <property><a.b/><a-b/><_x/><x1/></property>
  <ns xmlns="urn:x"><widget/><property/></ns>
  <p:widget xmlns:p="urn:p"/>
  <and/><node/><text/><div/><vorn-glade/>
  <h..01..before/><cc..52/>
  &e;
</vorn-glade>)");
  ASSERT_TRUE(rules);
  Xpath_Context context(xmlXPathNewContext(rules.Doc()));
  const std::unique_ptr<Compiled_Rule_Document> compiled = Compile_Rules(rules.Doc());
  // The flag says whether the model answers for the name or leaves it to the query. An answered
  // name may still have no rules: "nothing" does not occur, and ns stands in a namespace.
  const struct {
    const char* name;
    bool answered;
  } rows[] = {{"widget", true},  {"property", true},  {"child", true}, {"vorn-glade", true},
              {"a.b", true},     {"a-b", true},       {"_x", true},    {"x1", true},
              {"ns", true},      {"h..01..before", true}, {"cc..52", true}, {"nothing", true},
              {"h..1", true},
              {"and", false},    {"node", false},     {"text", false}, {"div", false},
              {"p:widget", false}, {"1x", false},     {"", false},     {"a|b", false},
              {"x\xC3\xA3", false}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    ASSERT_EQ(Answered_By_Model(row.name), row.answered);
    // Names left to the query stop here; some of them, such as the empty one or 1x, make no valid
    // query to compare with.
    if (!row.answered) continue;
    const std::string query = std::string("//") + row.name;
    Xpath_Object found(xmlXPathEval(reinterpret_cast<const xmlChar*>(query.c_str()), context.get()));
    ASSERT_TRUE(found && found->type == XPATH_NODESET);
    // An XPath result that matches nothing may have a null node set, which counts as zero.
    const int count = found->nodesetval ? found->nodesetval->nodeNr : 0;
    const Items_Of<Rule_Model> named = Rules_Of_Name(compiled->Model(), row.name);
    ASSERT_EQ(named.size(), static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
      // The element that the query found is read straight from the tree and serves as the expected
      // rule. The sizes are asserted before each loop, so neither side is indexed past its end.
      const Rule_Source expected = Read_Rule_Source(found->nodesetval->nodeTab[i]);
      const Rule_Model& rule = named[static_cast<std::size_t>(i)];
      EXPECT_EQ(rule.Applicable, expected.Applicable);
      ASSERT_EQ(rule.Conditions.size(), expected.Conditions.size());
      for (std::size_t c = 0; c < expected.Conditions.size(); ++c) {
        EXPECT_EQ(rule.Conditions[c], expected.Conditions[c]);
      }
      ASSERT_EQ(rule.Blocks.size(), expected.Blocks.size());
      for (std::size_t b = 0; b < expected.Blocks.size(); ++b) {
        EXPECT_EQ(rule.Blocks[b].Name, expected.Blocks[b].Name);
        EXPECT_EQ(rule.Blocks[b].Text, expected.Blocks[b].Text);
      }
    }
  }
  // The two nested ones and the child's: none in a namespace, a comment or an entity.
  EXPECT_EQ(Rules_Of_Name(compiled->Model(), "widget").size(), 3u);
  // The outer one has a condition and two blocks, the inner widget one of them.
  const Items_Of<Rule_Model> widgets = Rules_Of_Name(compiled->Model(), "widget");
  EXPECT_TRUE(widgets[0].Applicable);
  EXPECT_EQ(widgets[0].Conditions.size(), 1u);
  // The outer widget has three element children, h..1, widget and child. The child element begins
  // with an element instead of text, so it yields no block.
  EXPECT_EQ(widgets[0].Blocks.size(), 2u);
  EXPECT_EQ(widgets[1].Conditions.size(), 1u);
}

}  // namespace
}  // namespace Vorn
