/*
 * Checks path searches over a libxml2 tree: the value, the label and the success flag that a path,
 * a pattern and a follow-up path give from a start node. Tables of rows hold PropSearch to literal
 * results; two tests then take PropSearch as the reference and compare the other ways of searching
 * with it for every node of a tree. The remaining tests cover the counting and limiting of steps,
 * the numbering of searches, the kept first-value answers and the trimming of texts. A test that
 * needs a tree parses its own, and that tree has to outlive the node pointers taken from it.
 */
#include "paths/first_values.h"
#include "paths/search.h"
#include "paths/search_index.h"
#include "paths/trim.h"

#include <gtest/gtest.h>
#include <libxml/parser.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "tests/test_util.h"
#include "tests/test_window.h"

namespace Vorn {
namespace {

// The shared window: a paned window whose panes hold a scrolled tree, a placeholder and a text
// view, and a dialog beside it.
const std::string kWindow = Test::kTestWindow;

// The n-th (from 1) child element of Parent named Name, or null.
xmlNodePtr Child_Element(xmlNodePtr Parent, const char* Name, int Nth = 1) {
  // A null Parent gives null, so one lookup can be nested in another without a check between them.
  // A widget that is not there then reaches the search as a null start node, and the row fails
  // because the name stays at kNameBefore.
  if (!Parent) return nullptr;
  for (xmlNodePtr node = Parent->children; node; node = node->next) {
    // The countdown stands last in the condition, so only elements of the right name lower Nth;
    // the text nodes between them do not count. With "child" and an Nth of 3 it goes to 2, 1 and
    // 0, and the third match is returned. An Nth of 0 goes straight to -1 and gives null.
    if (node->type == XML_ELEMENT_NODE &&
        std::strcmp(reinterpret_cast<const char*>(node->name), Name) == 0 && --Nth == 0) {
      return node;
    }
  }
  return nullptr;
}


// Inside a TEST body, Test names gtest's base class.
using Glade = Test::Parsed_Xml;

// One search and its outcome. The tables fill the fields by position, so a new field belongs at
// the end with a default, or every row has to change.
struct Search_Row {
  const char* name;
  // A function rather than a node, because the tables are built before their tree is parsed; it is
  // called with the tree when the row runs.
  std::function<xmlNodePtr(const Glade&)> node;
  std::string path;
  std::string pattern;
  // Empty means no follow-up. Otherwise this path is searched from the node where the pattern
  // matched, accepting any value, and its value and label replace those of the first match.
  std::string then_path;
  std::string expected_value;
  // Tells three outcomes apart: the label of a found value, "?" when a step found nothing, and
  // kNameBefore when the search had no node or no root and so took no step.
  std::string expected_name;
  bool expected_found;
  bool without_root = false;
};


// Start nodes come from a plain lookup by attribute, not from the search under test, so a broken
// search cannot pick its own starting point.
xmlNodePtr Widget_By_Id(const Glade& Xml, const char* Id) {
  return Test::Find_Element(Xml.Root(), "widget", "id", Id);
}
// Two parent steps above this widget stands window1, with a "child" element in between that has no
// id; that is why "../id" fails from here and "../../id" succeeds.
xmlNodePtr Paned(const Glade& Xml) { return Widget_By_Id(Xml, "Vorn__paned1"); }
xmlNodePtr First_Pane(const Glade& Xml) { return Child_Element(Paned(Xml), "child"); }
// The raw text of this property is "\t  Total \n" and its trimmed text is "  Total", so rows that
// start here show that patterns are compared with the raw text while the trimmed one is handed
// back. Its "comments" attribute is empty, which serves the rows on empty values.
xmlNodePtr Text_Property(const Glade& Xml) {
  return Child_Element(Widget_By_Id(Xml, "text1"), "property");
}
xmlNodePtr Third_Pane(const Glade& Xml) { return Child_Element(Paned(Xml), "child", 3); }
xmlNodePtr Window(const Glade& Xml) { return Widget_By_Id(Xml, "window1"); }
xmlNodePtr Dialog(const Glade& Xml) { return Widget_By_Id(Xml, "dialog1"); }
xmlNodePtr Root_Node(const Glade& Xml) { return Xml.Root(); }
xmlNodePtr Tree(const Glade& Xml) { return Widget_By_Id(Xml, "Vorn__tree1"); }
// The document's first child is a sibling of the root and not a node below it. Its parent is the
// document node, so a parent step from here tests that Parent_Of lands on the root instead.
xmlNodePtr Top_Comment(const Glade& Xml) { return Xml.Doc()->children; }
xmlNodePtr No_Node(const Glade&) { return nullptr; }

// Name starts as this in every row, so that a row shows whether the search wrote it.
const char* const kNameBefore = "unset";

// What PropSearch gives for a row: the value, the label and whether it found one.
void Expect_Prop_Search(const Search_Row& Row, const Glade& Xml) {
  std::string name = kNameBefore;
  // One argument carries the pattern in and the result out, so both strings are made anew for
  // every row; a reused one would turn the last result into the next pattern.
  std::string value = Row.pattern;
  // A row with without_root passes a real node and a null root. Resolve then returns before its
  // first step, which turns the value into "?" but leaves the name alone.
  const bool found = PropSearch(Row.path, Row.node(Xml), Row.without_root ? nullptr : Xml.Root(),
                                name, value, Row.then_path);
  // EXPECT and not ASSERT, so that one wrong row reports its value, label and flag together and
  // the caller's loop goes on to the next row.
  EXPECT_EQ(value, Row.expected_value);
  EXPECT_EQ(name, Row.expected_name);
  EXPECT_EQ(found, Row.expected_found);
}

// A count says where the candidates start, not which single one is taken. "2child/widget/id" has a
// skip of 1: Child_Step passes over the first pane, finds no widget in the second and goes on to
// the third, which gives "text1". "4child/@" fails because the three panes use up the skip of 3
// and none is left.
TEST(PropSearch, ResolvesPathsFromTheNode) {
  // Path, pattern and follow-up together act as a filter. "child/packing/property/name" with
  // "shrink" and "./" tries property elements until one has the name attribute "shrink", then
  // reads that same element's text, hence the value "True" with the empty label of a text. With
  // "./name" the follow-up ends at the attribute instead and gives "shrink" labelled "name".
  const Search_Row rows[] = {
      {"paned id", Paned, "id", "*", "", "Vorn__paned1", "id", true},
      {"paned class", Paned, "class", "*", "", "GtkHPaned", "class", true},
      {"paned element name", Paned, "@", "*", "", "widget", "@", true},
      {"paned text is indentation", Paned, "", "*", "", "", "", true},
      {"paned self text", Paned, "./", "*", "", "", "", true},
      {"parent child element has no id", Paned, "../id", "*", "", "?", "?", false},
      {"grandparent id", Paned, "../../id", "*", "", "window1", "id", true},
      {"first child widget", Paned, "child/widget/id", "*", "", "Vorn__scrolled1", "id", true},
      {"widget inside first child widget", Paned, "child/widget/child/widget/id", "*", "",
       "Vorn__tree1", "id", true},
      {"second child backtracks to third", Paned, "2child/widget/id", "*", "", "text1", "id", true},
      {"no candidate from second child succeeds", Paned, "2child/widget/child/widget/id", "*", "",
       "?", "?", false},
      {"second child name", Paned, "2child/@", "*", "", "child", "@", true},
      {"only three children", Paned, "4child/@", "*", "", "?", "?", false},
      {"placeholder is no direct child", Paned, "placeholder/@", "*", "", "?", "?", false},
      {"placeholder of second child", Paned, "2child/placeholder/@", "*", "", "placeholder", "@",
       true},
      {"resize from the second child", Paned, "child/packing/property/name", "resize", "./", "True",
       "", true},
      {"shrink of the second child", Paned, "2child/packing/property/name", "shrink", "./", "False",
       "", true},
      {"filtered id then class", Paned, "child/widget/id", "Vorn__*", "class", "GtkScrolledWindow",
       "class", true},
      {"third child id does not match", Paned, "2child/widget/id", "Vorn__*", "class", "?", "?",
       false},
      {"missing property", Paned, "property/name", "visible", "./", "?", "?", false},
      {"absolute top-level widget", Paned, "/widget/id", "*", "", "window1", "id", true},
      {"pane packing name", First_Pane, "packing/@", "*", "", "packing", "@", true},
      {"pane has no placeholder", First_Pane, "placeholder/@", "*", "", "?", "?", false},
      {"pane widget", First_Pane, "widget/id", "*", "", "Vorn__scrolled1", "id", true},
      {"pane parent class", First_Pane, "../class", "*", "", "GtkHPaned", "class", true},
      {"pane shrink", First_Pane, "packing/property/name", "shrink", "./", "True", "", true},
      {"pane shrink by name", First_Pane, "packing/property/name", "shrink", "./name", "shrink",
       "name", true},
      {"pane without x_padding", First_Pane, "packing/property/name", "x_padding", "./", "?", "?",
       false},
      {"text is trimmed", Text_Property, "", "*", "", "  Total", "", true},
      {"property name", Text_Property, "name", "*", "", "text", "name", true},
      {"property owner id", Text_Property, "../id", "*", "", "text1", "id", true},
      {"window type", Window, "property/name", "type", "./", "GTK_WINDOW_TOPLEVEL", "", true},
      {"window has no widget child", Window, "widget/property/name", "visible", "./", "?", "?",
       false},
      {"root has no id", Window, "../id", "*", "", "?", "?", false},
      {"parent steps stop at root", Window, "../../../id", "*", "", "?", "?", false},

      {"count 0 is no count", Paned, "0child/widget/id", "*", "", "Vorn__scrolled1", "id", true},
      {"count 1 is no count", Paned, "1child/widget/id", "*", "", "Vorn__scrolled1", "id", true},
      {"third child", Paned, "3child/@", "*", "", "child", "@", true},
      {"segment shorter than the name", Paned, "chil/@", "*", "", "?", "?", false},
      {"attribute shorter than the name", Paned, "clas", "*", "", "?", "?", false},
      {"digits after the name are the name's", Paned, "child2/@", "*", "", "?", "?", false},
      // Cut to 32 bits this would be 1, cut to 64 bits too: both would select the first child.
      {"count beyond 32 bits", Paned, "4294967297child/@", "*", "", "?", "?", false},
      {"count beyond 64 bits", Paned, "18446744073709551617child/@", "*", "", "?", "?", false},
      {"attribute count 0", Paned, "0id", "*", "", "Vorn__paned1", "id", true},
      {"attribute count 1", Paned, "1id", "*", "", "Vorn__paned1", "id", true},
      {"attribute count 2 passes over the only one", Paned, "2id", "*", "", "?", "?", false},

      {"bytes after @ are ignored", Paned, "@anything", "*", "", "widget", "@", true},
      {"element name against a pattern", Paned, "@", "wid*", "", "widget", "@", true},
      {"element name mismatch", Paned, "@", "child", "", "?", "?", false},
      {"self then attribute", Paned, "./id", "*", "", "Vorn__paned1", "id", true},
      {"dot alone names an attribute", Paned, ".", "*", "", "?", "?", false},
      {"two dots alone name an attribute", Paned, "..", "*", "", "?", "?", false},
      {"last segment never names a child", Paned, "child", "*", "", "?", "?", false},
      {"trailing slash reads the child's text", Window, "property/", "*", "", "GTK_WINDOW_TOPLEVEL",
       "", true},
      {"trailing slash on indentation", Paned, "child/", "*", "", "", "", true},
      {"trailing slash without such child", Tree, "child/", "*", "", "?", "?", false},
      {"double slash restarts at root", Paned, "child//widget/id", "*", "", "window1", "id", true},
      {"double slash needs the child", Tree, "child//widget/id", "*", "", "?", "?", false},
      {"climbing past root stays there", Window, "../../../widget/id", "*", "", "window1", "id",
       true},
      {"long climb from deep down", Tree, "../../../../../../../../../../../../widget/id", "*", "",
       "window1", "id", true},
      {"absolute from deep down", Tree, "/widget/id", "*", "", "window1", "id", true},
      {"parent of a node beside root is root", Top_Comment, "../widget/id", "*", "", "window1",
       "id", true},
      {"comments are named comment", Top_Comment, "@", "*", "", "comment", "@", true},
      {"text nodes are named text", Window, "text/@", "*", "", "text", "@", true},
      {"a text node has no text child", Window, "text/", "*", "", "", "", true},

      {"prefix pattern", Paned, "id", "Vorn__*", "", "Vorn__paned1", "id", true},
      {"prefix is case-sensitive", Paned, "id", "vorn__*", "", "?", "?", false},
      {"prefix longer than the value", Paned, "id", "Vorn__paned1x*", "", "?", "?", false},
      {"no star means the whole value", Paned, "id", "Vorn__paned", "", "?", "?", false},
      {"bytes after the star are ignored", Paned, "class", "Gtk*Window", "", "GtkHPaned", "class",
       true},
      {"empty pattern on a value", Paned, "id", "", "", "?", "?", false},
      {"trimmed text is not what is compared", Text_Property, "", "  Total", "", "?", "?", false},
      {"raw text is what is compared", Text_Property, "", "\t  Total \n", "", "  Total", "", true},
      {"raw prefix", Text_Property, "", "\t *", "", "  Total", "", true},
      {"empty attribute, empty pattern", Text_Property, "comments", "", "", "", "comments", true},
      {"empty attribute, wildcard after text", Text_Property, "comments", "*x", "", "", "comments",
       true},
      {"empty attribute, other pattern", Text_Property, "comments", "x", "", "?", "?", false},

      {"no text, empty pattern", Tree, "", "", "", "", "", true},
      {"no text, wildcard", Tree, "", "*", "", "", "", true},
      {"no text, other pattern", Tree, "", "x", "", "?", "?", false},
      {"no text, other wildcard pattern", Tree, "", "*x", "", "?", "?", false},
      {"no text, then a follow-up", Tree, "", "", "id", "Vorn__tree1", "id", true},

      {"follow-up failure moves to the next child", Paned, "child/widget/class", "Gtk*",
       "property/", "  Total", "", true},
      {"follow-up that fails", First_Pane, "packing/property/name", "shrink", "missing", "?", "?",
       false},
      {"follow-up after an element name", First_Pane, "packing/@", "packing", "/widget/class",
       "GtkWindow", "class", true},

      {"toplevel from deep down", Tree, "^/id", "*", "", "window1", "id", true},
      {"toplevel of a toplevel is itself", Dialog, "^/id", "*", "", "dialog1", "id", true},
      {"toplevel of a packing property", First_Pane, "packing/property/^/class", "*", "",
       "GtkWindow", "class", true},
      {"root has no toplevel", Root_Node, "^/id", "*", "", "?", "?", false},
      {"caret alone names an attribute", Tree, "^", "*", "", "?", "?", false},
      {"toplevel then its parent", Tree, "^/../@", "*", "", "glade-interface", "@", true},
      {"next sibling skips one without a widget", First_Pane, "+child/widget/id", "*", "",
       "text1", "id", true},
      {"second next sibling", First_Pane, "2+child/@", "*", "", "child", "@", true},
      {"no third next sibling", First_Pane, "3+child/@", "*", "", "?", "?", false},
      {"no sibling before the first", First_Pane, "-child/@", "*", "", "?", "?", false},
      {"previous sibling's packing", Third_Pane, "-child/packing/property/name", "resize", "./",
       "True", "", true},
      {"previous siblings, the nearest first", Third_Pane, "-child/packing/property/name",
       "shrink", "./", "False", "", true},
      {"second previous sibling", Third_Pane, "2-child/widget/id", "*", "", "Vorn__scrolled1",
       "id", true},
      {"toplevel before", Dialog, "-widget/id", "*", "", "window1", "id", true},
      {"toplevel after", Tree, "^/+widget/class", "*", "", "GtkDialog", "class", true},
      {"sibling of another name", First_Pane, "+widget/@", "*", "", "?", "?", false},
      {"sign without a name", First_Pane, "+/@", "*", "", "?", "?", false},

      {"null node leaves Name", No_Node, "id", "*", "", "?", kNameBefore, false},
      {"null root leaves Name", Paned, "id", "*", "", "?", kNameBefore, false, true},
      {"null root on a root step", Paned, "/widget/id", "*", "", "?", kNameBefore, false, true},
  };
  Glade xml(kWindow);
  // ASSERT ends the test here, since Top_Comment would otherwise read through a document that did
  // not parse.
  ASSERT_TRUE(xml);
  for (const Search_Row& row : rows) {
    // The expectations stand in one shared helper, so without this trace a failure would not tell
    // which row it belongs to.
    SCOPED_TRACE(row.name);
    Expect_Prop_Search(row, xml);
  }
}

// An entity reference left in the tree holds the entity's declaration as its child, which is
// no element node; reaching into it used to read a foreign struct as one.
TEST(PropSearch, EntityReferencesHaveNoChildren) {
  // The reference is the window's first child, so the window's own text is read from the
  // reference's content. The step "e/" lands on the reference itself, where First_Child gives
  // null: the pattern "*" then accepts the empty text, but a second "e" has no candidate, so the
  // parent steps written after it are never taken.
  const Search_Row rows[] = {
      {"reference is the first child", Window, "", "*", "", "shared text", "", true},
      {"reference by name", Window, "e/@", "*", "", "e", "@", true},
      {"nothing under the reference", Window, "e/e/id", "*", "", "?", "?", false},
      {"no text under the reference", Window, "e/", "*", "", "", "", true},
      {"no climbing out of the declaration", Window, "e/e/../../id", "*", "", "?", "?", false},
  };
  // The document declares the entity itself, so that the reference has a declaration to point at.
  // No space may stand between the widget's start tag and the reference: a text node would then be
  // the first child and the first row would read that.
  Glade xml(R"(<!DOCTYPE glade-interface [<!ENTITY e "shared text">]>
<glade-interface><widget class="GtkWindow" id="window1">&e;</widget></glade-interface>
)");
  ASSERT_TRUE(xml);
  for (const Search_Row& row : rows) {
    SCOPED_TRACE(row.name);
    Expect_Prop_Search(row, xml);
  }
}

// A parser in compact mode keeps a short text inside its node, in the field that an element
// keeps its attributes in; a text node must still count as having none.
TEST(PropSearch, CompactTextNodesHaveNoAttributes) {
  // The markup has no whitespace between its tags, so the root's first child is the widget itself
  // and the widget's first child is the text "ab".
  const std::string text =
      "<glade-interface><widget id='w'>ab<child>x</child></widget></glade-interface>";
  // Calling the parser directly sets compact mode as its one option. The document has to stay
  // alive for the whole test, as root and widget are plain pointers into it.
  Xml_Document compact(xmlReadMemory(text.data(), static_cast<int>(text.size()), "compact.xml",
                                     nullptr, XML_PARSE_COMPACT));
  ASSERT_TRUE(compact);
  xmlNodePtr root = xmlDocGetRootElement(compact.get());
  xmlNodePtr widget = root->children;
  struct Row {
    const char* path;
    std::string expected;
  };
  // The first three rows ask a text node for attributes, two of them by the very bytes of the
  // text, and must find none. "text/" gives the empty text because a text node has no children,
  // while "child/" and "" still read "x" and "ab" through the parent element, so compact texts
  // remain readable.
  const Row rows[] = {{"text/id", "?"}, {"text/ab", "?"}, {"child/text/x", "?"}, {"text/", ""},
                      {"child/", "x"},  {"", "ab"},       {"text/@", "text"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.path);
    std::string name, value = "*";
    PropSearch(row.path, widget, root, name, value, "");
    EXPECT_EQ(value, row.expected);
  }
}

// Find_Value, a compiled search and a table of searches all hand back PropSearch's value, for
// every path from every node.
TEST(PropSearch, FindValueHandsBackTheSameValue) {
  Glade xml(kWindow);
  ASSERT_TRUE(xml);
  std::vector<xmlNodePtr> nodes;
  // Lists the nodes in document order, each before its subtree, with text nodes and comments
  // included, so searches also start from nodes that are no elements. It is a std::function
  // because the lambda has to call itself by name.
  std::function<void(xmlNodePtr)> collect = [&](xmlNodePtr Node) {
    for (; Node; Node = Node->next) {
      nodes.push_back(Node);
      collect(Node->children);
    }
  };
  collect(xml.Root());
  // Every kind of step has a path here: text, self, attribute, element name, parent, root, child,
  // toplevel and both sibling directions. With 28 paths, 6 patterns and 7 follow-up paths, each
  // node is searched in 1176 ways.
  const char* const paths[] = {"",
                               "./",
                               "id",
                               "class",
                               "name",
                               "@",
                               "../id",
                               "../../id",
                               "../../../id",
                               "/widget/id",
                               "child/widget/id",
                               "2child/@",
                               "2child/widget/id",
                               "child//id",
                               "child/",
                               "..",
                               "text/",
                               "property/name",
                               "3child/widget/id",
                               "4child/@",
                               "comments",
                               "^/id",
                               "^/../@",
                               "+child/@",
                               "-child/widget/id",
                               "2-child/@",
                               "^/-widget/id",
                               "+widget/class"};
  const char* const patterns[] = {"*", "", "True", "Vorn__*", "text", "GtkH*"};
  const char* const then_paths[] = {"", "./", "name", "../id", "@", "/", "2child/"};
  // One table serves all the nodes. From the second node on, Add meets texts it already holds, so
  // the same searches are asked again from a different place.
  Search_Index table;
  for (xmlNodePtr node : nodes) {
    // Has to come before the first Find from a new node: the table keeps its answers per node, and
    // one kept for the node before would otherwise be handed back here.
    table.Begin_Element();
    for (const char* path : paths) {
      for (const char* pattern : patterns) {
        for (const char* then_path : then_paths) {
          SCOPED_TRACE(std::string(path) + " = " + pattern + " ? " + then_path);
          std::string name, value = pattern;
          PropSearch(path, node, xml.Root(), name, value, then_path);
          // ASSERT stops at the first difference, as a single divergence could repeat for many of
          // the combinations that follow.
          ASSERT_EQ(Find_Value(path, node, xml.Root(), pattern, then_path), value);
          ASSERT_EQ(Compiled_Search(path, pattern, then_path).Find(node, xml.Root()), value);
          // Both say alike where they found the value and what it is.
          const Found_Value plain = Find_Value_At(path, node, xml.Root(), pattern, then_path);
          // The label of a compiled search's answer lives as long as the search.
          const Compiled_Search search(path, pattern, then_path);
          const Found_Value compiled = search.Find_At(node, xml.Root());
          ASSERT_EQ(plain.Node, compiled.Node);
          // Compared as text and not as pointers: for an attribute, the plain label points to the
          // name in the tree, while the compiled one points into the search's own step.
          ASSERT_STREQ(plain.Label, compiled.Label);
          if (plain.Node) {
            ASSERT_EQ(plain.Label, name);
          }
          // Asked twice, the second answer is the one kept for this node.
          const std::size_t number = table.Add(path, pattern, then_path);
          ASSERT_EQ(table.Find(number, node, xml.Root()), value);
          ASSERT_EQ(table.Find(number, node, xml.Root()), value);
        }
      }
    }
    // Without a root, or from no node, nothing is found.
    ASSERT_EQ(Compiled_Search("id", "*", "").Find(node, nullptr), "?");
  }
  ASSERT_EQ(Compiled_Search("id", "*", "").Find(nullptr, xml.Root()), "?");
}

// A table of searches that differ only in their literal, asked in changing orders, with
// candidates whose follow-up paths fail, literals that stand on several candidates, counts
// and climbs: every search must get its own value.
TEST(PropSearch, TableGivesEachSearchItsValue) {
  // The literals repeat so that a match often leads to a failing follow-up. Take
  // "child/packing/property/name" with "fill" and the follow-up "y", asked from the window: the
  // first child's fill has no y, nor has the second child's first fill, and only the next one has
  // y="2". The search has to pass two matches before it gives "2".
  Glade xml(R"(<glade-interface><widget class="GtkWindow" id="w">
  <child><packing><property name="expand">True</property><property name="fill">False</property>
  </packing><widget class="GtkLabel" id="a"/></child>
  <child><packing><property name="expand" z="1">False</property><property name="padding"/>
  <property name="fill">True</property><property name="fill" y="2">x</property></packing></child>
  <child><widget id="a" class="GtkEntry"><property name="fill" z="3">Yes</property></widget></child>
  <child><packing><property name="pack_type" z="4">GTK_PACK_END</property></packing></child>
</widget></glade-interface>)");
  ASSERT_TRUE(xml);
  std::vector<xmlNodePtr> nodes;
  std::function<void(xmlNodePtr)> collect = [&](xmlNodePtr Node) {
    for (; Node; Node = Node->next) {
      nodes.push_back(Node);
      collect(Node->children);
    }
  };
  collect(xml.Root());
  // These paths vary how a literal is reached. "child/packing/property/../property/name" climbs
  // back to the packing element and so meets the same properties once for each property in it, and
  // "2property/name" starts at the second property of its parent.
  const char* const paths[] = {"child/packing/property/name",
                               "2child/packing/property/name",
                               "child/widget/id",
                               "child/widget/property/name",
                               "../class",
                               "child/packing/property/../property/name",
                               "/widget/child/widget/id",
                               "packing/property/name",
                               "property/name",
                               "2property/name",
                               "id"};
  // None of these has a wildcard, so each is compared with whole values. "a" is the id of two
  // widgets, and "nothing" stands nowhere in the tree, so its search must fail from every node.
  const char* const patterns[] = {"expand",   "fill", "padding", "pack_type", "a",
                                  "GtkEntry", "",     "nothing", "w"};
  const char* const then_paths[] = {"", "./", "z", "y", "../../widget/class", "../@", "2z"};
  for (const char* path : paths) {
    for (const char* then_path : then_paths) {
      // Each pair of path and follow-up gets a fresh table, and all nine patterns are added before
      // the first question, so the searches in one table differ in the pattern alone.
      Search_Index table;
      std::vector<std::size_t> numbers;
      for (const char* pattern : patterns) numbers.push_back(table.Add(path, pattern, then_path));
      for (xmlNodePtr node : nodes) {
        table.Begin_Element();
        // Asked in a changing order, so that no answer depends on which was asked first.
        for (std::size_t k = 0; k < numbers.size(); ++k) {
          const std::size_t i = (k + nodes.size()) % numbers.size();
          SCOPED_TRACE(std::string(path) + " = " + patterns[i] + " ? " + then_path);
          std::string name, value = patterns[i];
          PropSearch(path, node, xml.Root(), name, value, then_path);
          ASSERT_EQ(table.Find(numbers[i], node, xml.Root()), value);
        }
      }
    }
  }
}

// Equal texts share a number; texts that would read alike run together (a path's end taken
// for a pattern's start, a filter's text for a follow-up path) do not.
TEST(PropSearch, TableNumbersEachListOfTextsOnce) {
  struct Texts {
    const char* path;
    const char* pattern;
    const char* then_path;
    const char* filter;
  };
  // The first five rows all read "child/ida" when their four texts are joined, so a table that
  // keyed on the joined text would give them one number. The others add a filter beside a pattern,
  // a row of empty texts and a wildcard pattern.
  const Texts rows[] = {{"child/id", "a", "", ""}, {"child/i", "da", "", ""},
                        {"child/ida", "", "", ""},  {"child/id", "", "a", ""},
                        {"child/id", "", "", "a"},  {"child/id", "a", "", "x"},
                        {"", "", "", ""},           {"child/id", "*", "", ""}};
  Search_Index table;
  std::vector<std::size_t> numbers;
  for (const Texts& row : rows) {
    // Asked before the row is added, so any number given here would mean that an earlier row was
    // taken for this one.
    EXPECT_EQ(table.Number_Of(row.path, row.pattern, row.then_path, row.filter), std::nullopt);
    numbers.push_back(table.Add(row.path, row.pattern, row.then_path, nullptr, row.filter));
  }
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    SCOPED_TRACE(i);
    // Numbers count up from 0 in the order of adding. The second Add of the same texts must hand
    // back the old number and not open a new one.
    EXPECT_EQ(numbers[i], i);
    EXPECT_EQ(table.Number_Of(rows[i].path, rows[i].pattern, rows[i].then_path, rows[i].filter),
              numbers[i]);
    EXPECT_EQ(table.Add(rows[i].path, rows[i].pattern, rows[i].then_path, nullptr, rows[i].filter),
              numbers[i]);
  }
}

// A Times of zero or less gives the empty text.
std::string Repeat(const std::string& Text, int Times) {
  std::string result;
  for (int i = 0; i < Times; ++i) result += Text;
  return result;
}

// A path that climbs back after each child step reaches the same nodes again and again; its
// search used to take exponentially long in the path's length (the fuzzer's hang), and must
// still find what lies behind the candidates that fail.
TEST(PropSearch, PathsThatClimbBackAfterEachChildStepResolve) {
  // Each "child/../" goes down to one of three children and back up, so trying every way through
  // 30 of them would take 3 to the power of 30, about 2 * 10^14, walks below each child of the
  // window. Yet only a few nodes occur at each step, so once failures are remembered by step and
  // node, little is left to search.
  const std::string climbs = Repeat("child/../", 30);
  // The attribute "ok" stands on the window's fourth child alone, so the search must give up on
  // the first three before it gets there. If a remembered failure were mistaken for one from
  // another node or step, the "yes" would be lost.
  const Search_Row rows[] = {
      {"found behind failing candidates", Window, "child/" + climbs + "ok", "*", "", "yes", "ok",
       true},
      {"found nowhere", Window, "child/" + climbs + "missing", "*", "", "?", "?", false},
      {"follow-up found nowhere", Window, "child/ok", "yes", climbs + "missing", "?", "?", false},
      {"follow-up found", Window, "child/ok", "yes", climbs + "ok", "yes", "ok", true},
  };
  Glade xml(R"(<glade-interface><widget class="GtkWindow" id="window1">
<child><child/><child/><child/></child><child><child/><child/><child/></child>
<child><child/><child/><child/></child><child ok="yes"><child/><child/><child/></child>
</widget></glade-interface>
)");
  ASSERT_TRUE(xml);
  for (const Search_Row& row : rows) {
    SCOPED_TRACE(row.name);
    Expect_Prop_Search(row, xml);
    // A compiled search of the same path takes no longer.
    EXPECT_EQ(Compiled_Search(row.path, row.pattern, row.then_path).Find(row.node(xml), xml.Root()),
              row.expected_value);
  }
}

// See note [first values]: the answers kept for a conversion are those of reading the tree, for
// every element and every place a value may stand, and asked in any order.
TEST(FirstValues, KeptAnswersAreThoseOfReadingTheTree) {
  // The elements repeat a class, an id, a property name and a text, so there are repeated values
  // as well as single ones to ask about.
  Vorn::Test::Parsed_Xml glade(R"(<glade-interface>
  <widget class="GtkLabel" id="a"><property name="label">x</property></widget>
  <widget class="GtkLabel" id="b"><property name="label">x</property><property name="label">y</property></widget>
  <widget class="GtkButton" id="a"/>
</glade-interface>)");
  std::vector<xmlNodePtr> elements{glade.Root()};
  // The list grows while it is walked, which collects the elements level by level. The loop counts
  // by index because push_back may move the vector's storage and leave an iterator dangling.
  for (std::size_t i = 0; i < elements.size(); ++i) {
    for (xmlNodePtr child = elements[i]->children; child; child = child->next) {
      if (child->type == XML_ELEMENT_NODE) elements.push_back(child);
    }
  }
  First_Values kept;
  std::size_t firsts = 0;
  // The labels are those a search gives its values: an attribute's name, "" for a text and "@" for
  // an element name. One First_Values serves them all, so answers for different labels must not
  // mix.
  for (const char* label : {"class", "id", "name", "", "@"}) {
    // Goes from the last element to the first, so that an element is asked about before those
    // collected ahead of it; an answer that relied on the order of asking would differ from the
    // plain one.
    for (auto element = elements.rbegin(); element != elements.rend(); ++element) {
      SCOPED_TRACE(std::string(reinterpret_cast<const char*>((*element)->name)) + " " + label);
      const bool plain = Is_First_Value(*element, label, glade.Root());
      EXPECT_EQ(kept.Is_First(*element, label, glade.Root()), plain);
      firsts += plain;
    }
  }
  // Guards against an empty agreement: the comparisons above would also hold if both sides said
  // false throughout. The tree has 7 elements, which makes 35 answers over the 5 labels.
  EXPECT_GT(firsts, 10u);
}

// The count has to agree with the steps the search takes, because the limit on them is checked
// with it before a search starts.
TEST(PathSteps, CountsEveryStepAsTheSearchTakesIt) {
  struct Row {
    const char* path;
    const char* then_path;
    std::size_t steps;
  };
  // A path that ends in a slash has one more step, the reading of the text: "/" is 2 and "////" is
  // 5. "@" ends the path and takes the bytes after it along, so "@///" is 1. An empty path is
  // still one step, whereas an empty follow-up adds none: "child/id" with "../@" makes 2 + 2 = 4.
  const Row rows[] = {
      {"", "", 1},          {"id", "", 1},           {"@", "", 1},
      {"@///", "", 1},      {"/", "", 2},            {"////", "", 5},
      {"../../id", "", 3},  {"./^/+child/-child/@", "", 5},
      {"2child/3class", "", 2},  {"child/packing/", "", 3},  {"child/id", "../@", 4},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.path) + " then " + row.then_path);
    EXPECT_EQ(Path_Steps(row.path, row.then_path), row.steps);
  }
}

// A search goes one call deeper per step: a path past the limit (the fuzzer's overflow: half a
// million '/') finds nothing, with or without a follow-up path, however it is searched.
TEST(PropSearch, APathOfTooManyStepsFindsNothing) {
  // The limit holds for both paths together and is itself still allowed. kMostPathSteps - 1 times
  // "./" plus "id" is exactly the limit; with "id" as the main path, the follow-up has room for
  // one "./" less. A row past the limit would find "window1" if it were searched, so its "?" comes
  // from the limit.
  const Search_Row rows[] = {
      {"the most steps", Window, Repeat("./", kMostPathSteps - 1) + "id", "*", "", "window1",
       "id", true},
      {"one step more", Window, Repeat("./", kMostPathSteps) + "id", "*", "", "?", "?", false},
      {"the most steps with the follow-up path", Window, "id", "*",
       Repeat("./", kMostPathSteps - 2) + "id", "window1", "id", true},
      {"one step more with the follow-up path", Window, "id", "*",
       Repeat("./", kMostPathSteps - 1) + "id", "?", "?", false},
      {"half a million", Window, Repeat("/", 500000) + "id", "*", "", "?", "?", false},
      {"climbing back", Window, Repeat("../", 100000) + "id", "*", "", "?", "?", false},
  };
  Glade xml(kWindow);
  ASSERT_TRUE(xml);
  for (const Search_Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Past the limit the label is "?" and not kNameBefore although no step is taken: PropSearch
    // sets the name itself before it returns.
    Expect_Prop_Search(row, xml);
    // The search made inside Find_Value is gone by the time its result is compared. The view
    // remains valid because it points into the tree or to a constant, not into the search.
    EXPECT_EQ(Find_Value(row.path, row.node(xml), xml.Root(), row.pattern, row.then_path),
              row.expected_value);
    EXPECT_EQ(Compiled_Search(row.path, row.pattern, row.then_path).Find(row.node(xml), xml.Root()),
              row.expected_value);
  }
}

// The front loses control bytes but keeps its spaces, while the back loses both: "\n  True\n"
// becomes "  True" and "True  " becomes "True". Bytes inside the text stay as they are. A text of
// controls and spaces alone ends up empty, since the back takes what the front leaves.
TEST(RemoveCtrlChars, TrimsTheTwoEndsDifferently) {
  struct Row {
    const char* name;
    // A plain pointer, so that a row can pass null, which a std::string could not be built from.
    const char* input;
    std::string expected;
  };
  // A high byte is dropped when it is the whole text, as in "\x80", but kept behind another byte,
  // as in "x\x80\n". The two-byte character shows that such bytes also survive when the text
  // consists of nothing else.
  const Row rows[] = {
      {"null", nullptr, ""},
      {"empty", "", ""},
      {"single letter", "a", "a"},
      {"single lowest visible byte", "!", "!"},
      {"single 0x7F", "\x7f", "\x7f"},
      {"single space", " ", ""},
      {"single tab", "\t", ""},
      {"single byte above 0x7F", "\x80", ""},
      {"front controls only", "\n\t", ""},
      {"newline then spaces", "\n   ", ""},
      {"spaces only", "  ", ""},
      {"leading spaces stay", "\n  True\n", "  True"},
      {"trailing spaces go", "True  ", "True"},
      {"space after a front control", "\x1f x", " x"},
      {"0x7F is kept at both ends", "\x01\x7f\x20", "\x7f"},
      {"high bytes are kept at the back", "x\x80\n", "x\x80"},
      {"inner tab stays", "a\tb", "a\tb"},
      {"inner newline stays", "\none\ntwo\n", "one\ntwo"},
      {"two-byte character alone", "\xc3\xa9", "\xc3\xa9"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Remove_Ctrl_Chars(row.input), row.expected);
  }
}

}  // namespace
}  // namespace Vorn
