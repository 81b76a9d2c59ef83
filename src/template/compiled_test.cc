/*
 * Checks compiled templates and conditions against the plain scan, which serves as the reference.
 * Seeded random texts, some of them malformed, are read once into their compiled form and then run
 * on the elements of one small parsed tree. Each result must equal what PrepareOutput or
 * MakeOutput gives for the same text, element and context. One test lets many texts share a table
 * of searches, which has to be told of each new element before any text is run on it. Handwritten
 * texts cover nesting and path limits, and null and empty input.
 */
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "template/context.h"
#include "template/cpp_naming.h"
#include "template/expand.h"
#include "template/compiled.h"
#include "tests/test_util.h"

namespace Vorn {
namespace {

using Test::Parsed_Xml;

// Values that the constructs of the language react to: prefixes of patterns, separators of
// selections, the not-found marker, backslashes and fold regions, blanks to trim.
const char* const kTree = R"(<?xml version="1.0"?>
<glade-interface>
  <widget class="GtkWindow" id="window1">
    <property name="visible">True</property>
    <property name="type">GTK_WINDOW_TOPLEVEL</property>
    <property name="text">start|N|A|S|T|1|2|S|clients|active=1</property>
    <property name="title">	  padded title
</property>
    <signal name="button_press_event" handler="on_press" after="yes"/>
    <child>
      <widget class="GtkHPaned" id="Vorn__paned1">
        <child>
          <widget class="GtkScrolledWindow" id="Vorn__scrolled">
            <child><widget class="GtkTreeView" id="Vorn__tree"/></child>
          </widget>
          <packing>
            <property name="resize">False</property>
            <property name="shrink">True</property>
          </packing>
        </child>
        <child><placeholder/><packing><property name="resize">True</property></packing></child>
        <child>
          <widget class="GtkEntry" id="?">
            <property name="text"></property>
            <property name="x">a\b+(c)-(D);x:y?</property>
          </widget>
        </child>
      </widget>
    </child>
  </widget>
  <widget class="gtk_x" id=""/>
</glade-interface>
)";

// A context for the filters, as small as the comparison with the plain scan needs: a table
// keyed by classes, names that are the value with a mark, and a module.
class Test_Table : public Lookup_Table {
 public:
  // The numbers given here are what Look_Up takes as its Column: 0 is the key itself, 1 the cell
  // beside it. Any other name has no column.
  std::optional<std::size_t> Column(std::string_view Name) const override {
    if (Name == "key") return 0;
    if (Name == "c") return 1;
    return std::nullopt;
  }
  // The row is looked for first, so even the key column gives nothing for a value without a row.
  // "GtkWindow" gives "GtkWindow" in column 0 and "Win" in column 1, while "GtkHPaned" gives
  // nullopt in both.
  std::optional<std::string> Look_Up(std::string_view Value, std::size_t Column, xmlNodePtr,
                                     xmlNodePtr, std::optional<std::string_view>) const override {
    // std::less<> lets find compare a string_view directly, without building a string for each
    // lookup. The cell for GtkEntry holds a backslash followed by the letter n, not a line break,
    // so a table value with an escape in it takes part in the comparison.
    static const std::map<std::string, std::string, std::less<>> kCells = {
        {"GtkWindow", "Win"}, {"GtkEntry", "E\\n"}, {"window1", "w"}};
    const auto found = kCells.find(Value);
    if (found == kCells.end()) return std::nullopt;
    return Column == 0 ? std::string(Value) : found->second;
  }
};

class Test_Expansion_Context : public Expansion_Context {
 public:
  // The pointer leads into this object, so it is good only as long as the context lives. Names
  // other than "t" have no table, which leaves the generator's "%nothing" path without one.
  const Lookup_Table* Find_Table(std::string_view Name) const override {
    return Name == "t" ? &Table : nullptr;
  }
  std::string Name_Of(const Found_Value& Found, std::string_view Value) const override {
    // The prefix makes visible whether the value came with a node. If the two ways of expanding
    // found the same text but disagreed about the node, the results would differ by "n_" and the
    // test would fail.
    return Found.Node ? "n_" + Naming.Standalone(Value) : Naming.Standalone(Value);
  }
  bool Overloaded(xmlNodePtr) const override { return false; }
  const std::string* Picture_Name(std::string_view) const override { return nullptr; }
  const std::string* Widget_Name(xmlNodePtr, std::string_view) const override { return nullptr; }
  std::size_t Picture_Count() const override { return 0; }
  const std::string& Module_Base() const override { return Module; }
  const std::string& Source_Name() const override { return Module; }
  First_Values* First_Value_Memory() const override { return nullptr; }

 private:
  Test_Table Table;
  Cpp_Naming Naming;
  // A member rather than a literal in the getters, because Module_Base and Source_Name both return
  // a reference to it.
  std::string Module = "mod-1";
};

// The node passed to the constructor is ignored; the context is the same for every tree.
struct Test_Context {
  explicit Test_Context(xmlNodePtr) {}
  Test_Expansion_Context Context;
};

// Appends the elements in document order: the loop walks the siblings and the recursion goes into
// the children, so a parent comes before its descendants. Only elements are kept, and a null Node
// adds nothing. Nodes is not cleared first.
void Collect_Nodes(xmlNodePtr Node, std::vector<xmlNodePtr>& Nodes) {
  for (; Node; Node = Node->next) {
    if (Node->type == XML_ELEMENT_NODE) Nodes.push_back(Node);
    Collect_Nodes(Node->children, Nodes);
  }
}

// Random texts of the template language, built from its constructs, some of them broken, so
// that branches end in every way the scan allows.
class Template_Maker {
 public:
  // The same seed gives the same run of texts within one build, so a failure can be repeated.
  // Another standard library or compiler may give other texts: the algorithm of
  // uniform_int_distribution is left to the library, and the order in which the operands of + make
  // their picks is not fixed.
  explicit Template_Maker(unsigned Seed) : Random(Seed) {}

  // Joins 0 to 5 items, so an empty text is a possible result and also a possible branch. Depth is
  // handed on unchanged; the constructs that contain a sequence are what add one to it.
  std::string Sequence(int Depth) {
    std::string text;
    const int items = Pick(0, 5);
    for (int i = 0; i < items; ++i) text += Item(Depth);
    return text;
  }

  std::string Branch_Ends() { return Edge_Conditional(0); }

  // One text in three gets something behind the expression, so that a condition is also tried with
  // text left over after it.
  std::string Condition() {
    std::string text = Expression();
    if (Chance(3)) text += Choose(kTails);
    return text;
  }

 private:
  static inline const std::vector<std::string> kTexts = {
      "a", "x y", " ", "\t", "\n", ":",  ";",  "?", ",", "]",   "[",  "'", "\"",
      "=", "!",   ">", "(",  ")",  "+(", "-(", "*", "|", "Gtk", "\\", "  ",
      "#", "#+1", "#-2", "\\#", "<#>"};
  // The doubled backslashes are C++ spelling: "\\x4" is the three characters \x4. The list mixes
  // complete and cut-short number escapes, so that a neighbouring item can supply the digits that
  // follow.
  static inline const std::vector<std::string> kEscapes = {
      "\\n", "\\;", "\\:", "\\<", "\\>", "\\=",  "\\\\", "\\x41", "\\x4", "\\d65", "\\d6", "\\07",
      "\\7", "\\0", "\\+", "\\-", "\\?", "\\\"", "\\'",  "\\t",   "\\q",  "\\8",   "\\x"};
  // Well-formed and broken paths stand side by side on purpose. The "t" and "c" in the filter
  // entries are the names Test_Expansion_Context and Test_Table answer to, so renaming either
  // there would turn these entries into failed lookups.
  static inline const std::vector<std::string> kPaths = {"id",
                                                         "class",
                                                         "name",
                                                         "handler",
                                                         "after",
                                                         "",
                                                         "./",
                                                         "../id",
                                                         "../class",
                                                         "../../id",
                                                         "child/widget/id",
                                                         "2child/widget/id",
                                                         "#child/widget/id",
                                                         "child/widget/class",
                                                         "child/@",
                                                         "3child/@",
                                                         "@",
                                                         "/widget/id",
                                                         " id",
                                                         "id ",
                                                         "property/name=\"visible\"?./;",
                                                         "property/name=\"text\"?./;",
                                                         "property/name=\"type\"?./;",
                                                         "packing/property/name=\"resize\"?./;",
                                                         "packing/property/name=\"shrink\"?./name;",
                                                         "property/name=\"t*\"?./;",
                                                         "property/name=\"x\"?",
                                                         "property/name=x?./;",
                                                         "property/name=\"t",
                                                         "child//id",
                                                         "..",
                                                         "nothing",
                                                         "widget/property/name=\"visible\"?./;",
                                                         "property/name = \"title\" ? ./ ;",
                                                         "child/widget/child/widget/id",
                                                         "%name id",
                                                         "%cname %literal ./",
                                                         "%literal property/name=\"x\"?./;",
                                                         "%position ^/",
                                                         "%name ^/id",
                                                         "%int ./",
                                                         "%t.c class",
                                                         "%t.c %name ../id",
                                                         "%nothing id",
                                                         "$module",
                                                         "%name $module",
                                                         "% id",
                                                         "%shell name"};
  // Some entries stop before the closing bracket, and one has a bracket inside quotes, so the end
  // of a selection cannot be found by looking for the first ']'.
  static inline const std::vector<std::string> kSelections = {
      "[1,6]",      "[7,.]",     "[5,.]",    "[4,.]",      "[1,'|']", "['|',.]",   "['|'2,1]",
      "['|'8,'|']", "[2,'_']",   "[2,'_'2]", "[0,3]",      "[3]",     "[ 2 , 4 ]", "['x',",
      "[1,",        "['\\'',.]", "['a'0,.]", "[1,']']",    "[2",      "[1,1]",     "[9,.]",
      "['|' ,.]",   "[x,.]",     "['_',.]",  "[1,'\\x3b']"};
  // Unlike kPatterns, these all have a closed quoted pattern, so that a conditional built with
  // them does not fall apart at its comparison and its branch ends are what gets tested.
  static inline const std::vector<std::string> kEvenTests = {"=\"*\"", "!=\"*\"", "=\"?\"",
                                                             "!=\"window1\"", "= \"Gtk*\""};
  static inline const std::vector<std::string> kOperators = {"=",   "==",   "!=",  "!",
                                                             " = ", " != ", "=  ", "= "};
  // Includes a pattern without quotes and one whose quote is never closed, next to wildcards, an
  // escaped quote and the empty pattern.
  static inline const std::vector<std::string> kPatterns = {
      "\"x\"",     "\"*\"",       "\"Gtk*\"", "\"Vorn__*\"", "\"True\"",   "\"\"",
      "\"?\"",     "\"a\\\"b\"",  "x",        "\"open",      "\"Vorn__\"", "\"GtkWindow\"",
      "\"start\"", "\"window1\"", "\"on_*\"", "\"yes\""};
  // What may stand behind a conditional or a condition: more text, or what a branch's last
  // expression would take for a selection or comparison.
  static inline const std::vector<std::string> kTails = {
      "",  " ",    "x", "[1,2]", " [2,.]", "=\"True\"?a:b;", " !=\"x\"", ";", ":",
      "?", "<id>", "1", "7f",    ",3]",    ",.] ",           "',.]"};
  // What a branch may end with: constructs whose scan reads on behind their own text.
  static inline const std::vector<std::string> kBranchEnds = {
      "<id>",       "<class> ",   "<id>[3]", "<id>['w'", "<../id>[2,",
      "\\x4",       "\\d6",       "\\7",     "\\",       "<name>[1,'_']",
      "<id>=\"x\"", "<id>[1,2] ", "",        "a",        "\\n",
      "b ",         "",           "c"};

  // Both bounds can be drawn, and Low must not exceed High. That makes 1 the smallest value
  // allowed for One_In in Chance, which is then always true.
  int Pick(int Low, int High) { return std::uniform_int_distribution<int>(Low, High)(Random); }
  bool Chance(int One_In) { return Pick(1, One_In) == 1; }
  // From must not be empty, or the range would become 0 to -1. For five entries the index runs
  // from 0 to 4.
  const std::string& Choose(const std::vector<std::string>& From) {
    return From[static_cast<std::size_t>(Pick(0, static_cast<int>(From.size()) - 1))];
  }

  std::string Expression() {
    // The blank is wrapped in std::string because the conditional expression gives a plain
    // pointer, which cannot be added to the literal "<". One expression in twenty lacks its
    // closing bracket.
    std::string text =
        "<" + std::string(Chance(6) ? " " : "") + Choose(kPaths) + (Chance(20) ? "" : ">");
    if (Chance(3)) text += std::string(Chance(4) ? " " : "") + Choose(kSelections);
    if (Chance(2)) text += Choose(kOperators) + Choose(kPatterns);
    return text;
  }

  // The marks '?', ':' and ';' are left out independently, each one time in fifteen, so about 81
  // in 100 conditionals keep all three (14/15 cubed). Both branches are made one level deeper,
  // which is what lets Item stop the recursion.
  std::string Conditional(int Depth) {
    std::string text = "<" + Choose(kPaths) + ">";
    if (Chance(3)) text += Choose(kSelections);
    text += Choose(kOperators) + Choose(kPatterns) + (Chance(5) ? " " : "");
    if (!Chance(15)) text += "?";
    text += Sequence(Depth + 1);
    if (!Chance(15)) text += ":";
    text += Sequence(Depth + 1);
    if (!Chance(15)) text += ";";
    if (Chance(4)) text += Choose(kTails);
    return text;
  }

  // A conditional whose branches end in constructs that read on, nested one level so that
  // what follows them may lie behind the enclosing conditional too. Its comparisons hold
  // for some elements and fail for others, so that every branch is taken.
  std::string Edge_Conditional(int Depth) {
    // Makes only the opening of a conditional, up to and including '?'. Each call picks anew, so
    // the inner and the outer conditional usually test different things.
    auto test = [this] { return "<" + Choose(kPaths) + ">" + Choose(kEvenTests) + "?"; };
    std::string inner = test() + Sequence(Depth + 1) + Choose(kBranchEnds) + ":" +
                        Choose(kBranchEnds) + ";" + (Chance(2) ? Choose(kTails) : "");
    if (Chance(2)) return inner + Choose(kTails);
    // Puts the inner conditional into the then branch or the else branch of an outer one, with
    // equal chance. The other branch gets a bare branch end, so the text read on into may be a ':'
    // or ';' of either level.
    return test() +
           (Chance(2) ? inner + ":" + Choose(kBranchEnds) : Choose(kBranchEnds) + ":" + inner) +
           ";" + Choose(kTails);
  }

  // A repetition, now and then out of form, whose body uses the counter.
  std::string Repetition(int Depth) {
    static const std::vector<std::string> kRanges = {"1,2", "0,4,2", "2,1", "3,3", "1",
                                                     "1,2,0", "0,2000", "1, 2", "x"};
    // The body is an ordinary sequence; the counter appears in it when Item happens to draw "#",
    // "#+1" or "#-2" from kTexts. One repetition in eight has no closing "<#>".
    return "<#=" + Choose(kRanges) + ">" + Sequence(Depth + 1) + (Chance(8) ? "" : "<#>");
  }

  // Depth is what makes the recursion end: from 2 on there are no edge conditionals or
  // repetitions, and from 3 on only cases 0 to 2, which contain no sequence. Without the limit
  // texts could grow without end: a conditional holds two sequences of 2.5 items on average, and
  // two picks in five are again conditionals, which makes two new ones for each.
  std::string Item(int Depth) {
    if (Depth < 2 && Chance(6)) return Edge_Conditional(Depth);
    if (Depth < 2 && Chance(10)) return Repetition(Depth);
    switch (Pick(0, Depth < 3 ? 4 : 2)) {
      case 0:
        return Choose(kTexts);
      case 1:
        return Choose(kEscapes);
      case 2:
        return Expression();
      default:
        return Conditional(Depth);
    }
  }

  // Every pick advances this one state. Adding a pick or an entry to a list therefore changes the
  // texts that follow, and with them the counts that the tests compare with fixed bounds.
  std::mt19937 Random;
};

// The plain scan is the reference: a compiled text must give its result on every element.
TEST(CompiledTemplate, GivesWhatThePlainScanGives) {
  Parsed_Xml tree(kTree);
  ASSERT_TRUE(tree);
  std::vector<xmlNodePtr> nodes;
  Collect_Nodes(tree.Root(), nodes);
  Template_Maker maker(20240611);
  const Test_Context context(tree.Root());
  int compiled = 0, plain = 0;
  for (int round = 0; round < 8000; ++round) {
    // Odd rounds give free sequences and even rounds edge conditionals, 4000 of each.
    const std::string text = round % 2 ? maker.Sequence(0) : maker.Branch_Ends();
    SCOPED_TRACE("template: " + text);
    // Built once per text and then run on every element without a shared table, so an answer kept
    // from one element and wrongly used for the next would show up as a difference.
    const Compiled_Template compiled_text(text.c_str(), nullptr, &context.Context);
    (compiled_text.Uses_Plain_Scan() ? plain : compiled) += 1;
    for (xmlNodePtr node : nodes) {
      // The false selects template mode. Expand is compared before Make, so a failure tells
      // whether the expansion itself differs or only the finishing that MakeOutput adds.
      ASSERT_EQ(compiled_text.Expand(node, tree.Root()),
                PrepareOutput(text.c_str(), node, tree.Root(), false, &context.Context));
      ASSERT_EQ(compiled_text.Make(node, tree.Root()),
                MakeOutput(text.c_str(), node, tree.Root(), &context.Context));
    }
  }
  // Both ways must have been taken often enough for the comparison to mean something.
  EXPECT_GT(compiled, 4000);
  // The two counts add up to 8000, so both bounds hold together when between 4001 and 7499 texts
  // were compiled. A change to the generator can move the share out of that range without any
  // fault in the engine.
  EXPECT_GT(plain, 500);
}

// As the walk uses them: many texts share one table of searches, which begins every element,
// so that one text's answers serve the others.
TEST(CompiledTemplate, SharedSearchesGiveTheSameResults) {
  Parsed_Xml tree(kTree);
  ASSERT_TRUE(tree);
  std::vector<xmlNodePtr> nodes;
  Collect_Nodes(tree.Root(), nodes);
  Template_Maker maker(31337);
  const Test_Context context(tree.Root());
  const Expansion_Context* texts = &context.Context;
  for (int batch = 0; batch < 40; ++batch) {
    // Declared before the vectors of compiled texts, and so destroyed after them, because they
    // refer to it. A new table per batch keeps the searches of one batch out of the next.
    Search_Index searches;
    std::vector<std::string> templates, conditions;
    std::vector<Compiled_Template> compiled_templates;
    std::vector<Compiled_Condition> compiled_conditions;
    for (int i = 0; i < 50; ++i) {
      templates.push_back(i % 2 ? maker.Sequence(0) : maker.Branch_Ends());
      compiled_templates.emplace_back(templates.back().c_str(), &searches, texts);
      conditions.push_back(maker.Condition());
      compiled_conditions.emplace_back(conditions.back(), &searches, texts);
    }
    // One pair of buffers serves every text and element of the batch, so text left over from an
    // earlier, longer result must not show in a later one.
    Compiled_Template::Buffers work;
    for (xmlNodePtr node : nodes) {
      // Must come before any text is run on the node: the table keeps answers for the current
      // element, and without this call those of the previous one would be taken for the new one.
      searches.Begin_Element();
      for (std::size_t i = 0; i < templates.size(); ++i) {
        SCOPED_TRACE("condition: " + conditions[i] + "\ntemplate: " + templates[i]);
        // Conditions and templates take turns on the same element, so each can meet answers the
        // other left in the table. The true selects condition mode, where every result except
        // kConditionFalse counts as holding.
        ASSERT_EQ(compiled_conditions[i].Holds(node, tree.Root()),
                  PrepareOutput(conditions[i].c_str(), node, tree.Root(), true, texts) !=
                      kConditionFalse);
        // The result is a reference to work.Made, so it has to be compared before the next call
        // writes over it.
        ASSERT_EQ(compiled_templates[i].Make(node, tree.Root(), work),
                  MakeOutput(templates[i].c_str(), node, tree.Root(), texts));
      }
    }
  }
}

std::string Repeat(const std::string& Text, std::size_t Times) {
  std::string result;
  for (std::size_t i = 0; i < Times; ++i) result += Text;
  return result;
}

// Conditionals nested Depth deep in their else branches, and in their then branches.
std::string Nested_Else(std::size_t Depth) {
  // For a depth of 2 this gives <class>="x"?no:<class>="x"?no:yes;; with all the closing marks at
  // the end. On an element of another class every test fails, and "yes" is reached only through
  // all the levels.
  return Repeat("<class>=\"x\"?no:", Depth) + "yes" + Repeat(";", Depth);
}
// For a depth of 2 this gives <class>="GtkWindow"?<class>="GtkWindow"?yes:no;:no; where each level
// closes with its own else branch.
std::string Nested_Then(std::size_t Depth) {
  return Repeat("<class>=\"GtkWindow\"?", Depth) + "yes" + Repeat(":no;", Depth);
}

// See note [depth]: a text past the limits is named by Depth_Error, and the engine still
// expands it without going a call deeper per level (the stack overflow of 10,000 else
// branches): it keeps the plain scan, and a path past its limit finds nothing.
TEST(CompiledTemplate, TextsPastTheDepthLimitsAreNamedAndStillExpand) {
  // An empty error means that Depth_Error must find nothing. A null expanded leaves the exact text
  // open, and the row then only asks that both ways agree.
  struct Row {
    const char* name;
    std::string text;
    std::string error;
    const char* expanded;  // on the window
  };
  // The number is written out here while the rows take their depth from kMostNesting, so the two
  // have to be changed together.
  const std::string nest = "its conditionals nest more than 64 deep";
  const std::string path = "a path of it takes more than 256 steps";
  // The rows come in pairs around each limit. For paths, kMostPathSteps - 1 times "./" plus the
  // final "id" is exactly the number of steps allowed; one more "./" is too many, and the
  // expansion becomes the not-found marker "?".
  const Row rows[] = {
      {"else branches as deep as allowed", Nested_Else(kMostNesting), "", "yes"},
      {"else branches one deeper", Nested_Else(kMostNesting + 1), nest, "yes"},
      {"ten thousand else branches", Nested_Else(10000), nest, "yes"},
      // Read by the claims of note [claims], these nest no conditional in another's branch.
      {"ten thousand then branches", Nested_Then(10000), "", nullptr},
      {"many conditionals one after the other", Repeat("<class>=\"x\"?a:b;", 500), "",
       nullptr},
      {"a path as long as allowed", "<" + Repeat("./", kMostPathSteps - 1) + "id>", "",
       "window1"},
      {"a path one step longer", "<" + Repeat("./", kMostPathSteps) + "id>", path, "?"},
      {"half a million slashes", "<" + Repeat("/", 500000) + "id>", path, "?"},
      {"a follow-up path one step longer",
       "<property/name=\"type\"?" + Repeat("./", kMostPathSteps - 1) + ";>", path, "?"},
      {"a table filter's path one step longer",
       "<%class.header@" + Repeat("./", kMostPathSteps) + "class class>", path, nullptr},
      {"an escaped opening is no expression", "\\<" + Repeat("/", 500000) + ">", "", nullptr},
  };
  Parsed_Xml tree(kTree);
  ASSERT_TRUE(tree);
  // The expected texts depend on this element: its id is "window1", and its class is GtkWindow, so
  // the tests for "x" fail on it.
  const xmlNodePtr window = Vorn::Test::Find_Element(tree.Root(), "widget", "id", "window1");
  ASSERT_NE(window, nullptr);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const Error error = Depth_Error(row.text);
    EXPECT_EQ(error ? error->Text : "", row.error);
    // Neither side gets an expansion context here, so the comparison stays between equals even for
    // the row with a table filter.
    const Compiled_Template compiled(row.text.c_str());
    const std::string plain = PrepareOutput(row.text.c_str(), window, tree.Root(), false);
    EXPECT_EQ(compiled.Expand(window, tree.Root()), plain);
    if (row.expanded) {
      EXPECT_EQ(plain, row.expanded);
    }
  }
}

TEST(CompiledTemplate, NullAndEmptyTexts) {
  Parsed_Xml tree(kTree);
  // The cast is needed because a bare nullptr has a type of its own, and the list could not be
  // given one element type.
  for (const char* text : {static_cast<const char*>(nullptr), ""}) {
    EXPECT_EQ(Compiled_Template(text).Make(tree.Root(), tree.Root()), "");
  }
  // An empty condition holds, since its result is not kConditionFalse.
  EXPECT_TRUE(Compiled_Condition("").Holds(tree.Root(), tree.Root()));
}

TEST(CompiledCondition, HoldsWhenThePlainScanSaysSo) {
  Parsed_Xml tree(kTree);
  ASSERT_TRUE(tree);
  std::vector<xmlNodePtr> nodes;
  Collect_Nodes(tree.Root(), nodes);
  Template_Maker maker(777);
  int holds = 0, fails = 0;
  for (int round = 0; round < 4000; ++round) {
    // Every fourth text is a whole sequence, so a condition is also read from text that is not
    // shaped like one.
    const std::string text = round % 4 == 0 ? maker.Sequence(0) : maker.Condition();
    SCOPED_TRACE("condition: " + text);
    const Compiled_Condition condition(text);
    for (xmlNodePtr node : nodes) {
      const bool expected = PrepareOutput(text.c_str(), node, tree.Root(), true) != kConditionFalse;
      ASSERT_EQ(condition.Holds(node, tree.Root()), expected);
      (expected ? holds : fails) += 1;
    }
  }
  EXPECT_GT(holds, 5000);
  // kTree has 25 elements, so 4000 rounds make 100,000 comparisons, and each outcome must make up
  // more than a twentieth of them. Otherwise a Holds that nearly always gave the same answer could
  // pass.
  EXPECT_GT(fails, 5000);
}

}  // namespace
}  // namespace Vorn
