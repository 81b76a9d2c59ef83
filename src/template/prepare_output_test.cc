/*
 * Expands short template and condition texts at nodes of small Glade trees and compares the
 * results byte for byte. The last argument of PrepareOutput picks the mode: false gives the
 * expanded text, true gives a verdict encoded as a string. Table rows name their node by a pointer
 * to a member of Worked_Tree; Check_Conditions and Check_Templates turn them into calls, the
 * latter also running MakeOutput on the same input to cover its finishing pass. Malformed inputs
 * have loops of their own that run one input through both modes, since a fault can end one and
 * leave the other unaffected.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "template/expand.h"
#include "tests/test_util.h"

namespace Vorn {
namespace {

using Test::Find_Element;
using Test::Parsed_Xml;

// A window with a paned widget whose panes hold a scrolled tree and an entry, with the
// indentation of a file saved by Glade between the elements.
const char* const kWorkedTree = R"(<?xml version="1.0"?>
<glade-interface>
  <widget class="GtkWindow" id="window1">
    <property name="visible">True</property>
    <property name="type">GTK_WINDOW_TOPLEVEL</property>
    <signal name="delete_event" handler="gtk_main_quit"/>
    <child>
      <widget class="GtkHPaned" id="paned1">
        <child>
          <widget class="GtkScrolledWindow" id="Vorn__scrolled1">
            <child>
              <widget class="GtkTreeView" id="Vorn__tree1"/>
            </child>
          </widget>
          <packing>
            <property name="resize">False</property>
            <property name="shrink">True</property>
          </packing>
        </child>
        <child>
          <widget class="GtkEntry" id="Vorn__code">
            <property name="visible">True</property>
            <property name="text">start|N|A|S|T|1|2|S|clients|active=1</property>
          </widget>
          <packing>
            <property name="resize">True</property>
            <property name="shrink">True</property>
          </packing>
        </child>
      </widget>
    </child>
  </widget>
</glade-interface>
)";


// The nodes that the worked examples expand templates at.
struct Worked_Tree {
  // Members are initialised in the order of their declaration, and the lookups below start from
  // Xml, Root, W or E. Xml therefore has to stay first, and a node has to stay behind the one it
  // is searched from; moved up, it would read a pointer that is not set yet.
  Parsed_Xml Xml{kWorkedTree};
  xmlNodePtr Root = Xml.Root();
  xmlNodePtr W = Find_Element(Root, "widget", "id", "window1");
  xmlNodePtr WV = Find_Element(W, "property", "name", "visible");
  xmlNodePtr S = Find_Element(W, "signal", "name", "delete_event");
  xmlNodePtr P = Find_Element(Root, "widget", "id", "paned1");
  xmlNodePtr E = Find_Element(Root, "widget", "id", "Vorn__code");
  // The search starts at E and not at Root because window1 has a "visible" property too. WV is
  // that one; EV must be the entry's, since rows read ../id and ../class from it.
  xmlNodePtr EV = Find_Element(E, "property", "name", "visible");
  xmlNodePtr ET = Find_Element(E, "property", "name", "text");
  // The property sits in the packing beside the entry, not inside it, so the search starts at E's
  // parent, the child element that holds both. Both panes have a "resize": False in the first,
  // True in this one. The test of E keeps a failed lookup from being dereferenced here.
  xmlNodePtr R = Find_Element(E ? E->parent : nullptr, "property", "name", "resize");
};

using Node_Of = xmlNodePtr Worked_Tree::*;

// What condition mode returns for a condition that does not hold. The bytes are written out here,
// so a change of the marker shows up as failing rows.
const std::string kFalse = "\x01\x02\x03";

// A row for condition mode. Three values of expected occur: "" when the condition holds, kFalse
// when it does not, and "Vorn" when an inequality holds because its left side is unresolved or
// reads "?". A caller that tests only for the empty string would take that last case for a
// failure.
struct Condition_Row {
  const char* name;
  Node_Of node;
  const char* condition;
  std::string expected;
};

// Rows is a plain pointer, so the caller passes the count along. A null node ends this helper at
// the ASSERT and leaves the later rows unchecked, while a wrong result is only recorded and the
// loop goes on. SCOPED_TRACE puts the row's name into either message, as the line number would be
// the same for all rows.
void Check_Conditions(const Worked_Tree& tree, const Condition_Row* Rows, std::size_t Count) {
  for (std::size_t i = 0; i < Count; ++i) {
    const Condition_Row& row = Rows[i];
    SCOPED_TRACE(row.name);
    ASSERT_NE(tree.*row.node, nullptr);
    EXPECT_EQ(PrepareOutput(row.condition, tree.*row.node, tree.Root, true), row.expected);
  }
}

// A row for template mode. The two results differ only where the finishing pass has work to do:
// "-(Entry)" becomes "entry", "+(b)" becomes "B", and a backslash left in the text is dropped in
// favour of the byte behind it. In the other rows they are equal, which shows that the pass leaves
// ordinary text alone.
struct Template_Row {
  const char* name;
  Node_Of node;
  const char* input;
  std::string compiled;  // PrepareOutput in template mode
  std::string made;      // MakeOutput
};

// Runs both functions on the same input and node, so a row that fails in made but not in compiled
// points at the finishing pass and not at the scan.
void Check_Templates(const Worked_Tree& tree, const Template_Row* Rows, std::size_t Count) {
  for (std::size_t i = 0; i < Count; ++i) {
    const Template_Row& row = Rows[i];
    SCOPED_TRACE(row.name);
    ASSERT_NE(tree.*row.node, nullptr);
    EXPECT_EQ(PrepareOutput(row.input, tree.*row.node, tree.Root, false), row.compiled);
    EXPECT_EQ(MakeOutput(row.input, tree.*row.node, tree.Root), row.made);
  }
}

// Selections count bytes from 1, and '.' as the second bound runs to the end: [5,.] of "GtkHPaned"
// is "Paned". A number as the second bound is a length, so [1,6] of "Vorn__code" is "Vorn__".
TEST(PrepareOutput, WorkedConditions) {
  const Worked_Tree tree;
  // The two rows numbered 4 use the same condition. R's parent is the packing, which has no id, so
  // the path is unresolved and the inequality holds with "Vorn". EV's parent is the entry, whose
  // id matches "*", so there the inequality fails.
  const Condition_Row rows[] = {
      {"1 window class", &Worked_Tree::W, "<class>=\"GtkWindow\"", ""},
      {"1 not the paned class", &Worked_Tree::P, "<class>=\"GtkWindow\"", kFalse},
      {"2 selection then comparison", &Worked_Tree::P, "<class>[5,.]=\"Paned\"", ""},
      {"3 prefix by a selection", &Worked_Tree::E, "<id>[1,6]=\"Vorn__\"", ""},
      {"3 inequality with blanks", &Worked_Tree::E, "<id>[1,6] != \"Vorn__\"", kFalse},
      {"4 inequality on an unresolved path", &Worked_Tree::R, "<../id> != \"*\"", "Vorn"},
      {"4 inequality against the wildcard", &Worked_Tree::EV, "<../id> != \"*\"", kFalse},
      {"5 prefix pattern", &Worked_Tree::EV, "<../id> = \"Vorn__*\"", ""},
      {"6 selection without comparison", &Worked_Tree::E, "<id>[1,6]", kFalse},
      {"6 no comparison", &Worked_Tree::E, "<id>", kFalse},
  };
  // std::size needs the array itself; in the helper only a pointer is left. Rows can be added
  // above without touching a count.
  Check_Conditions(tree, rows, std::size(rows));
}

TEST(PrepareOutput, WorkedTemplates) {
  const Worked_Tree tree;
  // In the first pane of row 11, child/widget/id is "Vorn__scrolled1". The prefix matches and the
  // class is GtkScrolledWindow, so the name comes from the widget inside it: [7,.] of
  // "Vorn__tree1" is "tree1". The second pane asks through 2child, finds a GtkEntry and takes
  // [7,.] of its own id, "code". In row 12 the window has an empty then branch, so "show();"
  // stands without an object, while the entry gets "((Widget&)code)." in front of it.
  const Template_Row rows[] = {
      {"7 class head", &Worked_Tree::W, "class <id> : public Window{\\n",
       "class window1 : public Window{\n", "class window1 : public Window{\n"},
      {"8 filtered path with selection", &Worked_Tree::W,
       "Window(<property/name=\"type\"?./;>[5,.])", "Window(WINDOW_TOPLEVEL)",
       "Window(WINDOW_TOPLEVEL)"},
      {"9 member declaration", &Worked_Tree::P, "    <class>[4,.] <id>;\\n", "    HPaned paned1;\n",
       "    HPaned paned1;\n"},
      {"10 id without prefix", &Worked_Tree::E, "<id>[7,.]", "code", "code"},
      {"11 first pane", &Worked_Tree::P,
       "  <id>.pack1(<child/widget/id>[1,6]=\"Vorn__\"?<child/widget/class>="
       "\"GtkScrolledWindow\"?<child/widget/child/widget/id>[7,.]:<child/widget/id>[7,.];:"
       "<child/widget/id>;, <child/packing/property/name=\"resize\"?./;>=\"True\"?true:false;, "
       "<child/packing/property/name=\"shrink\"?./;>=\"True\"?true:false;);\\n",
       "  paned1.pack1(tree1, false, true);\n", "  paned1.pack1(tree1, false, true);\n"},
      {"11 second pane", &Worked_Tree::P,
       "  <id>.pack2(<2child/widget/id>[1,6]=\"Vorn__\"?<2child/widget/class>="
       "\"GtkScrolledWindow\"?<2child/widget/child/widget/id>[7,.]:<2child/widget/id>[7,.];:"
       "<2child/widget/id>;, <2child/packing/property/name=\"resize\"?./;>=\"True\"?true:false;, "
       "<2child/packing/property/name=\"shrink\"?./;>=\"True\"?true:false;);\\n",
       "  paned1.pack2(code, true, true);\n", "  paned1.pack2(code, true, true);\n"},
      {"12 show of a framework widget", &Worked_Tree::EV,
       "  <>=\"True\"?<../class>=\"GtkWindow\"?:<../id>=\"Vorn__*\"?((Widget&)<../id>[7,.]).:"
       "<../id>.;;show();\\n:;",
       "  ((Widget&)code).show();\n", "  ((Widget&)code).show();\n"},
      {"12 show of the window", &Worked_Tree::WV,
       "  <>=\"True\"?<../class>=\"GtkWindow\"?:<../id>=\"Vorn__*\"?((Widget&)<../id>[7,.]).:"
       "<../id>.;;show();\\n:;",
       "  show();\n", "  show();\n"},
      {"13 selection before a conditional", &Worked_Tree::ET, "<>[1,'|']=\"start\"?yes:no;", "yes",
       "yes"},
      {"14 event type of delete_event", &Worked_Tree::S,
       "GdkEvent<name>=\"delete_event\"?Any:+(<name>[1,1])<name>[2,'_'];", "GdkEventAny",
       "GdkEventAny"},
      {"15 header of an entry", &Worked_Tree::E,
       "#include \\<gtkmm/<class>[5,.]=\"Box\"?box:<class>[5,.]=\"Paned\"?paned:<class>[5,.]="
       "\"Separator\"?separator:-(<class>[4,.]);;;.h\\>\\n",
       "#include <gtkmm/-(Entry).h>\n", "#include <gtkmm/entry.h>\n"},
      {"15 header of a paned widget", &Worked_Tree::P,
       "#include \\<gtkmm/<class>[5,.]=\"Box\"?box:<class>[5,.]=\"Paned\"?paned:<class>[5,.]="
       "\"Separator\"?separator:-(<class>[4,.]);;;.h\\>\\n",
       "#include <gtkmm/paned.h>\n", "#include <gtkmm/paned.h>\n"},
      {"16 escaped separators", &Worked_Tree::W,
       "Glib\\:\\:RefPtr\\<Gdk\\:\\:Pixbuf\\> Pixbuf\\;\\n", "Glib::RefPtr<Gdk::Pixbuf> Pixbuf;\n",
       "Glib::RefPtr<Gdk::Pixbuf> Pixbuf;\n"},
      {"17 doubled backslash", &Worked_Tree::W, "echo -e \"\\\\n\"", "echo -e \"\\\\n\"",
       "echo -e \"\\n\""},
  };
  Check_Templates(tree, rows, std::size(rows));
}

// The else branch of worked example 14, which delete_event never reaches. It builds a type name
// from the signal's first word.
TEST(PrepareOutput, ButtonPressEventCapitalisesItsFirstWord) {
  const Parsed_Xml xml(R"(<?xml version="1.0"?>
<glade-interface>
  <widget class="GtkButton" id="button1">
    <signal name="button_press_event" handler="on_button1_press"/>
  </widget>
</glade-interface>
)");
  const xmlNodePtr signal = Find_Element(xml.Root(), "signal", "name", "button_press_event");
  ASSERT_NE(signal, nullptr);
  // For "button_press_event", [1,1] is "b" and [2,'_'] runs from the second byte up to the
  // underscore, giving "utton". The expansion leaves the wrapper as "+(b)"; only MakeOutput's pass
  // turns it into "B".
  const char* const input = "GdkEvent<name>=\"delete_event\"?Any:+(<name>[1,1])<name>[2,'_'];";
  EXPECT_EQ(PrepareOutput(input, signal, xml.Root(), false), "GdkEvent+(b)utton");
  EXPECT_EQ(MakeOutput(input, signal, xml.Root()), "GdkEventButton");
}

TEST(PrepareOutput, ConditionModeTruthTable) {
  const Worked_Tree tree;
  // A null text and an empty one both count as a condition that holds. That differs from a text
  // without a comparison, such as "window" below, which fails.
  EXPECT_EQ(PrepareOutput(nullptr, tree.W, tree.Root, true), "");
  EXPECT_EQ(PrepareOutput("", tree.W, tree.Root, true), "");
  // The scan passes over text, escapes and plain expressions until a comparison decides, and reads
  // nothing behind it. A selection without a comparison also decides, as false: in "<id>[1,3]
  // <class>=..." the second comparison would hold but is not reached. On an unresolved path the
  // operator alone decides, before any pattern is read, so "!= oops" gives "Vorn" although no
  // quote follows. Equality fails there even against "*" or "?", whereas "*" does match a text
  // that is resolved but empty.
  const Condition_Row rows[] = {
      {"comparison holds", &Worked_Tree::W, "<id>=\"window1\"", ""},
      {"double equals", &Worked_Tree::W, "<id>==\"window1\"", ""},
      {"bang inequality", &Worked_Tree::W, "<id>!\"x\"", ""},
      {"bang equals inequality fails", &Worked_Tree::W, "<id>!=\"window1\"", kFalse},
      {"comparison fails", &Worked_Tree::W, "<id>=\"window2\"", kFalse},
      {"equality against an unresolved path", &Worked_Tree::W, "<nothing>=\"*\"", kFalse},
      {"equality with ? against an unresolved path", &Worked_Tree::W, "<nothing>=\"?\"", kFalse},
      {"inequality with ? on an unresolved path", &Worked_Tree::W, "<nothing>!=\"?\"", "Vorn"},
      {"unresolved path reads nothing after the operator", &Worked_Tree::W, "<nothing>!= oops",
       "Vorn"},
      {"unresolved path equality reads nothing after", &Worked_Tree::W, "<nothing>= oops", kFalse},
      {"wildcard holds on the empty text", &Worked_Tree::W, "<>=\"*\"", ""},
      {"empty pattern holds on the empty text", &Worked_Tree::W, "<>=\"\"", ""},
      {"text after the pattern is not read", &Worked_Tree::W, "<class>=\"GtkWindow\" <x", ""},
      {"the first comparison decides", &Worked_Tree::W, "<id>=\"x\" <class>=\"GtkWindow\"", kFalse},
      {"plain expressions before it are passed over", &Worked_Tree::W,
       "text <id> \\n <class>=\"GtkWindow\"", ""},
      {"a conditional decides by its comparison", &Worked_Tree::W, "<id>=\"window1\"?:broken", ""},
      {"selection without comparison", &Worked_Tree::W, "<id>[1,3] <class>=\"GtkWindow\"", kFalse},
      {"end of text without comparison", &Worked_Tree::W, "window", kFalse},
      {"zero escape does not stop the scan", &Worked_Tree::W, "\\0<class>=\"GtkWindow\"", ""},
  };
  Check_Conditions(tree, rows, std::size(rows));
}

// A construct out of form ends the expansion at its start: what was written before it is kept, and
// the rest of the input is dropped without an error. In condition mode the same fault comes before
// any verdict, so the result is the false marker.
TEST(PrepareOutput, MalformedConstructsEndTheExpansion) {
  const Worked_Tree tree;
  struct Row {
    const char* name;
    const char* input;
    std::string compiled;  // template mode; condition mode gives the false marker for all
  };
  // Inputs begin with "ab" so that the kept part can be seen and told from an empty result. After
  // an expression, '=' and '!' start a comparison even behind blanks, so "<id> = 1" is a
  // comparison without its quote and not text. "[2]" is a fault for want of a comma, while "[0]"
  // in TemplateModeEdges is accepted.
  const Row rows[] = {
      {"no closing angle bracket", "ab<id", "ab"},
      {"escaped closing angle bracket", "ab<id\\>", "ab"},
      {"filter without opening quote", "ab<property/name=type?./;>=\"x\"?y:n;", "ab"},
      {"filter pattern without closing quote", "ab<property/name=\"type?./;>=\"x\"?y:n;", "ab"},
      {"filter without question mark", "ab<property/name=\"type\"./;>=\"x\"?y:n;", "ab"},
      {"filter without semicolon", "ab<property/name=\"type\"?./>=\"x\"?y:n;", "ab"},
      {"selection without closing bracket", "ab<id>[1,3=\"x\"?y:n;", "ab"},
      {"selection without comma", "ab<id>[2]=\"indow1\"?y:n;", "ab"},
      {"operator without quote", "ab<id>=window1", "ab"},
      {"equals after blanks starts a comparison", "ab<id> = 1", "ab"},
      {"bang after an expression starts a comparison", "ab<id>!", "ab"},
      {"operator followed by a second operator", "ab<id>= =\"window1\"", "ab"},
      {"pattern without closing quote", "ab<id>=\"window1", "ab"},
      {"trailing backslash", "ab\\", "ab"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(PrepareOutput(row.input, tree.W, tree.Root, false), row.compiled);
    EXPECT_EQ(PrepareOutput(row.input, tree.W, tree.Root, true), kFalse);
  }
}

// Condition mode returns as soon as the comparison is decided and does not look at the branches,
// so a broken conditional still gives a verdict. Template mode has to find '?', ':' and ';' before
// it can choose a branch, and it ends at the expression when one is not there.
TEST(PrepareOutput, MalformedConditionalsEndTemplateModeOnly) {
  const Worked_Tree tree;
  struct Row {
    const char* name;
    const char* input;
    std::string compiled;
    // The verdict of the comparison itself. kFalse in the last two rows comes from the id not
    // being "x", not from the broken form.
    std::string condition;
  };
  // In the nested row the only ';' closes the inner conditional, which leaves the outer one
  // without a terminator. In the last row the ';' belongs to the filter of the path, so it cannot
  // end the else branch either.
  const Row rows[] = {
      {"no question mark", "ab<id>=\"window1\" yes", "ab", ""},
      {"no separator", "ab<id>=\"window1\"?yes;", "ab", ""},
      {"no terminator", "ab<id>=\"window1\"?yes:no", "ab", ""},
      {"nested question mark claims the only semicolon", "ab<id>=\"x\"?<class>=\"y\"?a:b:c;", "ab",
       kFalse},
      {"filtered path claims the terminator", "ab<id>=\"x\"?a:<property/name=\"type\"?./;>", "ab",
       kFalse},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(PrepareOutput(row.input, tree.W, tree.Root, false), row.compiled);
    EXPECT_EQ(PrepareOutput(row.input, tree.W, tree.Root, true), row.condition);
  }
}

TEST(PrepareOutput, TemplateModeEdges) {
  const Worked_Tree tree;
  // Branches are cut out as text before they are expanded, and the scan goes straight on behind
  // the terminator. An expression can therefore run over the seam: in "?<cl:x;ass>." the then
  // branch "<cl" is continued by "ass>.", which reads as the path class and gives "GtkWindow.". An
  // escaped separator does not count in that search, so "a\:b" and "c\;d" stay whole within their
  // branches. Blanks in front of a path are skipped, but one behind it becomes part of the name,
  // so "<id >" resolves to nothing and gives "?".
  const Template_Row rows[] = {
      {"text alone is copied", &Worked_Tree::W, "int x = a ? b : c; [0]!",
       "int x = a ? b : c; [0]!", "int x = a ? b : c; [0]!"},
      {"blanks after the bracket stay text", &Worked_Tree::W, "<id>  x", "window1  x",
       "window1  x"},
      {"blanks in front of the path are skipped", &Worked_Tree::W, "<  id>", "window1", "window1"},
      {"blanks behind a plain path belong to it", &Worked_Tree::W, "<id >", "?", "?"},
      {"unresolved path outputs the marker", &Worked_Tree::W, "[<nothing>]", "[?]", "[?]"},
      {"blanks before a selection", &Worked_Tree::W, "<id>  [1,3]", "win", "win"},
      {"blanks after a selection stay text", &Worked_Tree::W, "<id>[1,3]  x", "win  x", "win  x"},
      {"start zero needs no comma", &Worked_Tree::W, "<id>[0]x", "x", "x"},
      {"blanks around a filter", &Worked_Tree::W, "<property/name = \"type\" ? ./ ;>",
       "GTK_WINDOW_TOPLEVEL", "GTK_WINDOW_TOPLEVEL"},
      {"blanks before the question mark", &Worked_Tree::W, "<id>=\"window1\"  ?a:b;", "a", "a"},
      {"blanks in branches are text", &Worked_Tree::W, "<id>=\"window1\"? a : b ;", " a ", " a "},
      {"else branch", &Worked_Tree::W, "<id>==\"x\"?a:b;c", "bc", "bc"},
      {"bang selects then", &Worked_Tree::W, "<id>!\"x\"?a:b;", "a", "a"},
      {"bang equals selects else", &Worked_Tree::W, "<id>!=\"window1\"?a:b;", "b", "b"},
      {"prefix pattern", &Worked_Tree::W, "<id>=\"win*\"?a:b;", "a", "a"},
      {"text after the star is ignored", &Worked_Tree::W, "<id>=\"wi*zz\"?a:b;", "a", "a"},
      {"wildcard holds on the empty text", &Worked_Tree::W, "<>=\"*\"?a:b;", "a", "a"},
      {"wildcard fails on an unresolved path", &Worked_Tree::W, "<nothing>=\"*\"?a:b;", "b", "b"},
      {"inequality holds on an unresolved path", &Worked_Tree::W, "<nothing>!=\"?\"?a:b;", "a",
       "a"},
      {"escaped quote stays in the pattern", &Worked_Tree::W, "<id>=\"win\\\"?a:b;\"?c:d;", "d",
       "d"},
      {"then branch ends inside an expression", &Worked_Tree::W, "<id>=\"window1\"?<cl:x;ass>.",
       "GtkWindow.", "GtkWindow."},
      {"else branch ends inside an expression", &Worked_Tree::W, "<id>=\"x\"?y:<cl;ass>.",
       "GtkWindow.", "GtkWindow."},
      {"branch ends inside a selection", &Worked_Tree::W, "<id>=\"window1\"?<class>[4,:x;.].",
       "Window.", "Window."},
      {"nested with escaped separators", &Worked_Tree::W,
       "<id>=\"window1\"?a\\:b<class>=\"GtkWindow\"?c\\;d:e;f:g;h", "a:bc;dfh", "a:bc;dfh"},
      {"nested in else", &Worked_Tree::W, "<id>=\"x\"?a:<class>=\"GtkWindow\"?b:c;d;e", "bde",
       "bde"},
      {"two conditionals in a row", &Worked_Tree::W, "<id>=\"window1\"?a:b;-<class>=\"x\"?c:d;",
       "a-d", "a-d"},
  };
  Check_Templates(tree, rows, std::size(rows));
}

// A malformed expression in the branch that is not chosen would end the expansion if it were
// evaluated; its absence from the output would not show that it was passed over.
TEST(PrepareOutput, UnchosenBranchIsNeverEvaluated) {
  const Worked_Tree tree;
  // The '!' behind the last ';' is what proves the point. In the first row "<id> = x" has no
  // quote; evaluating it would end the output before the '!' is written. The third row puts such a
  // fault into an inner conditional, whose own separators still have to be paired up for the outer
  // ones to be found.
  const Template_Row rows[] = {
      {"else passed over", &Worked_Tree::W, "<id>=\"window1\"?yes:<id> = x;!", "yes!", "yes!"},
      {"then passed over", &Worked_Tree::W, "<id>=\"x\"?<id>[2]:no;!", "no!", "no!"},
      {"nested else passed over", &Worked_Tree::W,
       "<id>=\"window1\"?<class>=\"GtkWindow\"?in:<id>=bad?p:q;;:out;!", "in!", "in!"},
  };
  Check_Templates(tree, rows, std::size(rows));
}

TEST(PrepareOutput, ValuesAreOutputAsTheyStand) {
  // In a raw string "\n" is a backslash and an n, and the parser turns the entities into angle
  // brackets. The label's value is thus C+(x) <id>\n? and looks like template syntax in several
  // places.
  const Parsed_Xml xml(R"(<?xml version="1.0"?>
<glade-interface>
  <widget class="GtkLabel" id="label1">
    <property name="label">C+(x) &lt;id&gt;\n?</property>
    <property name="tooltip">why?</property>
  </widget>
</glade-interface>
)");
  const xmlNodePtr label = Find_Element(xml.Root(), "property", "name", "label");
  const xmlNodePtr tooltip = Find_Element(xml.Root(), "property", "name", "tooltip");
  ASSERT_NE(label, nullptr);
  ASSERT_NE(tooltip, nullptr);
  // The value is not scanned again: its "<id>" is not looked up and its "\n" does not become a
  // line feed.
  EXPECT_EQ(PrepareOutput("<>", label, xml.Root(), false), "C+(x) <id>\\n?");
  // The finishing pass runs over the whole output and cannot tell values from template text, so
  // "+(x)" in the value becomes "X" and the backslash is dropped.
  EXPECT_EQ(MakeOutput("<>", label, xml.Root()), "CX <id>n?");
  // A value cut to "?" can no longer be told from a path that did not resolve.
  EXPECT_EQ(PrepareOutput("<>[4,1]=\"?\"?y:n;", tooltip, xml.Root(), false), "n");
  // Byte 4 of "why?" is "?", the same text as the marker for an unresolved path, so the inequality
  // reports "Vorn". The next check selects "y" instead and gets the ordinary "".
  EXPECT_EQ(PrepareOutput("<>[4,1] != \"x\"", tooltip, xml.Root(), true), "Vorn");
  EXPECT_EQ(PrepareOutput("<>[3,1] != \"x\"", tooltip, xml.Root(), true), "");
}

// Both runs of text are longer than 65535 bytes and the whole result has 140008, so a fixed buffer
// of that size or a 16-bit length would show here. The id between the runs and the escape at the
// end make sure that the scan still works past the first run.
TEST(PrepareOutput, LongResultsComeOutWhole) {
  const Worked_Tree tree;
  const std::string text(70000, 'a');
  const std::string input = text + "<id>" + text + "\\n";
  const std::string expected = text + "window1" + text + "\n";
  EXPECT_EQ(PrepareOutput(input.c_str(), tree.W, tree.Root, false), expected);
  EXPECT_EQ(MakeOutput(input.c_str(), tree.W, tree.Root), expected);
}

}  // namespace
}  // namespace Vorn
