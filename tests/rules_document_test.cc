// The built-in rule document, checked for its form: how it is stored, how its rules are
// grouped, the names of its blocks, and every condition list and template against the grammar
// that the walk and the expander read. At run time a malformed rule text is passed over
// silently, so without this check a typo in the document would vanish without a trace.
#include <gtest/gtest.h>
#include <libxml/tree.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "template/branches.h"
#include "template/escapes.h"
#include "template/expression.h"
#include "template/scan_text.h"
#include "template/template.h"
#include "tests/test_util.h"

namespace Vorn::Test {
namespace {

using Template_Internal::Find_Branches;
using Template_Internal::Find_Unescaped;
using Template_Internal::kNoPosition;
using Template_Internal::Skip_Blanks;

// note [form check]: the checker walks a rule text the way the expander scans it, with the
// expander's own searches, but it enters both branches of every conditional and reads no
// value, so its verdict holds for every Glade tree. It is stricter than the expander in one
// way: each branch must be complete in itself, since a construct that runs past the end of its
// branch only works by accident of what follows the terminator.

// What the checker gives back in place of a position once it has found a fault.
constexpr std::size_t kFault = kNoPosition;

class Form_Check {
 public:
  explicit Form_Check(std::string_view Text) : Text(Text) {}

  // The fault of a block template, empty when it has none.
  std::string Template() {
    Scan_Text(0, Text.size());
    return Fault;
  }

  // The fault of a rule's condition list as the walk cuts it into conditions, empty when it has
  // none.
  std::string Condition_List() {
    Scan_Conditions();
    return Fault;
  }

 private:
  // Between conditions the walk passes over control bytes, spaces and every byte of a
  // non-ASCII character.
  static bool Is_List_Blank(char Byte) {
    const unsigned char value = static_cast<unsigned char>(Byte);
    return value <= 0x20 || value >= 0x80;
  }

  // Keeps the first fault found; gives kFault for the scan functions to hand back.
  std::size_t Fail(const std::string& What, std::size_t At) {
    if (Fault.empty()) Fault = What + " at byte " + std::to_string(At);
    return kFault;
  }

  // Gives the end of the list, or kFault.
  std::size_t Scan_Conditions() {
    std::size_t at = 0;
    for (;;) {
      while (at < Text.size() && Is_List_Blank(Text[at])) ++at;
      if (at == Text.size()) return at;
      if (Text[at] != '<') return Fail("stray byte where a condition should begin", at);
      const std::size_t close = Find_Unescaped(Text, at + 1, '>');
      if (close == kNoPosition) return Fail("condition without its '>'", at);
      const std::size_t open_quote = Find_Unescaped(Text, close + 1, '"');
      if (open_quote == kNoPosition) return Fail("condition without its opening quote", at);
      const std::size_t close_quote = Find_Unescaped(Text, open_quote + 1, '"');
      if (close_quote == kNoPosition) return Fail("condition without its closing quote", at);
      // The walk hands the expander the condition from its '<' through its closing quote.
      const std::size_t end = Scan_Expression(at, close_quote + 1, true);
      if (end == kFault) return kFault;
      if (end != close_quote + 1) return Fail("condition whose comparison ends early", at);
      at = end;
    }
  }

  // Template text from Begin to End; gives End, or kFault.
  std::size_t Scan_Text(std::size_t Begin, std::size_t End) {
    std::size_t at = Begin;
    while (at < End && at != kFault) {
      if (Text[at] == '\\') {
        at = Scan_Escape(at, End);
      } else if (Text[at] == '<') {
        at = Scan_Expression(at, End, false);
      } else {
        ++at;
      }
    }
    return at;
  }

  std::size_t Scan_Escape(std::size_t Backslash, std::size_t End) {
    if (Backslash + 1 >= End) return Fail("backslash at the end", Backslash);
    const std::string whole(Text.substr(Backslash, End - Backslash));
    const Template_Internal::Decoded_Escape escape =
        Template_Internal::Decode_Escape(whole.c_str());
    // A zero byte would cut the block text where it stands.
    if (escape.Byte == '\0') return Fail("escape of the zero byte", Backslash);
    return Backslash + escape.Length;
  }

  // Open is a '<'; gives the position after the expression with its selection and comparison.
  std::size_t Scan_Expression(std::size_t Open, std::size_t End, bool Condition_Mode) {
    const std::string_view bounded = Text.substr(0, End);
    const std::size_t close = Find_Unescaped(bounded, Open + 1, '>');
    if (close == kNoPosition) return Fail("'<' without '>'", Open);
    const std::size_t start = Skip_Blanks(bounded, Open + 1);
    if (!Template_Internal::Split_Expression(Text.substr(start, close - start))) {
      return Fail("filtered path without its quotes, '?' or ';'", Open);
    }
    std::size_t next = Skip_Blanks(bounded, close + 1);
    std::size_t after = close + 1;
    if (next < End && Text[next] == '[') {
      after = Scan_Selection(next, End);
      if (after == kFault) return kFault;
      next = Skip_Blanks(bounded, after);
    }
    if (next < End && (Text[next] == '=' || Text[next] == '!')) {
      return Scan_Comparison(next, End, Condition_Mode);
    }
    if (Condition_Mode) return Fail("condition without a comparison", Open);
    return after;
  }

  // Open is a '['; gives the position after its ']'. Every bound is checked for its form, also
  // those that a short value would never reach.
  std::size_t Scan_Selection(std::size_t Open, std::size_t End) {
    const std::size_t close = Text.substr(0, End).find(']', Open + 1);
    if (close == kNoPosition) return Fail("selection without ']'", Open);
    const std::string_view inside = Text.substr(0, close);
    std::size_t at = Skip_Blanks(inside, Open + 1);
    if (at < close && Text[at] == '\'') {
      at = Scan_Quoted_Byte(at, close);
      if (at == kFault) return kFault;
      at = Skip_Blanks(inside, at);
      if (at < close && Template_Internal::Is_Decimal_Digit(Text[at])) {
        at = Template_Internal::Read_Number(inside, at).Next;
      }
    } else if (at < close && Template_Internal::Is_Decimal_Digit(Text[at])) {
      at = Template_Internal::Read_Number(inside, at).Next;
    } else {
      return Fail("start bound that is neither a number nor a quoted byte", Open);
    }
    at = Skip_Blanks(inside, at);
    if (at >= close || Text[at] != ',') return Fail("selection without ','", Open);
    at = Skip_Blanks(inside, at + 1);
    if (at < close && Text[at] == '\'') {
      // Whatever stands between a quoted end byte and the ']' is ignored ([2,'_'2]).
      return Scan_Quoted_Byte(at, close) == kFault ? kFault : close + 1;
    }
    if (at < close && Text[at] == '.') {
      ++at;
    } else if (at < close && Template_Internal::Is_Decimal_Digit(Text[at])) {
      at = Template_Internal::Read_Number(inside, at).Next;
    } else {
      return Fail("end bound that is neither '.', a number nor a quoted byte", Open);
    }
    if (Skip_Blanks(inside, at) != close) return Fail("text after the end bound", Open);
    return close + 1;
  }

  // Quote is a '\'' before Limit; gives the position after the closing quote.
  std::size_t Scan_Quoted_Byte(std::size_t Quote, std::size_t Limit) {
    // An escaped byte is searched for its closing quote after the escape letter.
    const std::size_t from = Quote + 1 < Limit && Text[Quote + 1] == '\\' ? Quote + 3 : Quote + 2;
    const std::size_t closing = from < Limit ? Text.substr(0, Limit).find('\'', from) : kNoPosition;
    if (closing == kNoPosition) return Fail("quoted byte without its closing quote", Quote);
    return closing + 1;
  }

  // Operator is the '=' or '!'; gives the position after the comparison and, in templates, after
  // the terminator of its branches.
  std::size_t Scan_Comparison(std::size_t Operator, std::size_t End, bool Condition_Mode) {
    const std::string_view bounded = Text.substr(0, End);
    std::size_t at = Operator + 1;
    if (at < End && Text[at] == '=') ++at;
    at = Skip_Blanks(bounded, at);
    if (at >= End || Text[at] != '"') {
      return Fail("comparison without its opening quote", Operator);
    }
    const std::size_t close_quote = Find_Unescaped(bounded, at + 1, '"');
    if (close_quote == kNoPosition) {
      return Fail("comparison without its closing quote", Operator);
    }
    if (Condition_Mode) return close_quote + 1;
    const std::size_t question = Skip_Blanks(bounded, close_quote + 1);
    if (question >= End || Text[question] != '?') {
      return Fail("comparison without '?'", Operator);
    }
    const std::optional<Template_Internal::Branches> branches = Find_Branches(bounded, question);
    if (!branches) return Fail("conditional without its ':' or ';'", question);
    if (Scan_Text(question + 1, branches->Separator) == kFault) return kFault;
    if (Scan_Text(branches->Separator + 1, branches->Terminator) == kFault) return kFault;
    return branches->Terminator + 1;
  }

  std::string_view Text;
  std::string Fault;
};

std::string Template_Fault(std::string_view Text) { return Form_Check(Text).Template(); }
std::string Condition_List_Fault(std::string_view Text) {
  return Form_Check(Text).Condition_List();
}

struct Form_Row {
  const char* name;
  const char* text;
  const char* fault;
};

TEST(RuleFormCheck, Templates) {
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
    EXPECT_EQ(Template_Fault(row.text), row.fault);
  }
}

TEST(RuleFormCheck, ConditionLists) {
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
    EXPECT_EQ(Condition_List_Fault(row.text), row.fault);
  }
}

// ---- The document ----

// The document as the build assembles it from rules/vorn-glade.xml and rules/tables/.
const char* const kRulesPath = VORN_BUILT_RULES;

// The rule names in the order of their groups, with the number of rules in each.
struct Rule_Group {
  const char* name;
  std::size_t count;
};
const Rule_Group kGroups[] = {
    {"glade-interface", 1}, {"widget", 15}, {"property", 27}, {"child", 13}, {"signal", 8}};
constexpr std::size_t kRuleCount = 64;

// Every block name of the document, with the number of block elements that bear it.
const std::map<std::string, std::size_t> kBlockNames = {
    {"h..00-AAA", 1},
    {"h..00-A_Include..exclusive", 15},
    {"h..00-Class_Begin..exclusive..before", 1},
    {"h..01", 1},
    {"h..01..exclusive", 2},
    {"h..01..noexcluse..before", 12},
    {"h..50..exclusive", 7},
    {"h..99-Class_End", 1},
    {"hh..callbacks", 1},
    {"mkf..Geral", 5},
    {"cc..00..exclusive", 1},
    {"cc..00-Class_Constructor_Begin", 1},
    {"cc..01", 52},
    {"cc..01..exclusive", 2},
    {"cc..50", 7},
    {"cc..51", 1},
    {"cc..90-Class_Constructor_End", 1},
    {"cpp..callbacks", 13},
    {"members..callbacks", 1},
};

std::string Name_Of(xmlNodePtr Node) { return reinterpret_cast<const char*>(Node->name); }

std::string Content_Of(xmlNodePtr Node) {
  return Node && Node->content ? reinterpret_cast<const char*>(Node->content) : "";
}

bool Is_Text(xmlNodePtr Node) {
  return Node && (Node->type == XML_TEXT_NODE || Node->type == XML_CDATA_SECTION_NODE);
}

std::vector<xmlNodePtr> Element_Children(xmlNodePtr Node) {
  std::vector<xmlNodePtr> elements;
  for (xmlNodePtr child = Node->children; child; child = child->next) {
    if (child->type == XML_ELEMENT_NODE) elements.push_back(child);
  }
  return elements;
}

// Names a rule for failure messages: its element name and its number in document order.
std::string Rule_Label(xmlNodePtr Rule, std::size_t Number) {
  return "rule " + std::to_string(Number) + " (" + Name_Of(Rule) + ")";
}

// The elements beside the rules that declare what the rules use (Read_Declarations): tables,
// names, scopes and messages. They hold no condition list and no blocks.
bool Is_Declaration(xmlNodePtr Node) {
  static const char* const kDeclarations[] = {"table", "names", "scope", "messages"};
  return std::find(std::begin(kDeclarations), std::end(kDeclarations), Name_Of(Node)) !=
         std::end(kDeclarations);
}

class RulesDocument : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(File_Exists(kRulesPath));
    ASSERT_TRUE(Document) << "the rule document is not well-formed XML";
    for (xmlNodePtr element : Element_Children(Document.Root())) {
      if (!Is_Declaration(element)) Rules.push_back(element);
    }
  }

  std::string Text = Read_File(kRulesPath);
  Parsed_Xml Document{Text};
  std::vector<xmlNodePtr> Rules;
};

TEST_F(RulesDocument, IsStoredAsPlainUtf8Lines) {
  EXPECT_NE(Text.compare(0, 3, "\xEF\xBB\xBF"), 0) << "byte-order mark";
  EXPECT_EQ(Text.find('\r'), std::string::npos) << "carriage return";
  ASSERT_FALSE(Text.empty());
  EXPECT_EQ(Text.back(), '\n') << "last line without its line break";
  const std::size_t first_break = Text.find('\n');
  const std::size_t second_break = Text.find('\n', first_break + 1);
  ASSERT_NE(second_break, std::string::npos);
  EXPECT_EQ(Text.substr(0, first_break),
            "<?xml version=\"1.0\" standalone=\"no\"?> <!--*- mode: xml -*-->");
  const std::string doctype = Text.substr(first_break + 1, second_break - first_break - 1);
  EXPECT_EQ(doctype.rfind("<!DOCTYPE vorn-glade SYSTEM \"", 0), 0u) << doctype;
  EXPECT_EQ(doctype.substr(doctype.size() - 2), "\">") << doctype;
  EXPECT_EQ(Name_Of(Document.Root()), "vorn-glade");
}

TEST_F(RulesDocument, GroupsItsRulesByNameInOrder) {
  // The rules are written group by group: a group that is there holds all its rules, and the
  // interface root and widget rules are always there.
  std::vector<std::string> seen_names;
  std::vector<std::size_t> seen_counts;
  for (xmlNodePtr rule : Rules) {
    if (seen_names.empty() || seen_names.back() != Name_Of(rule)) {
      seen_names.push_back(Name_Of(rule));
      seen_counts.push_back(0);
    }
    ++seen_counts.back();
  }
  std::vector<std::string> expected_names;
  std::vector<std::size_t> expected_counts;
  for (const Rule_Group& group : kGroups) {
    const bool present =
        std::find(seen_names.begin(), seen_names.end(), group.name) != seen_names.end();
    if (!present && expected_names.size() >= 2) continue;
    expected_names.push_back(group.name);
    expected_counts.push_back(group.count);
  }
  EXPECT_EQ(seen_names, expected_names);
  EXPECT_EQ(seen_counts, expected_counts);
}

TEST_F(RulesDocument, NamesItsBlocksFromTheTable) {
  std::map<std::string, std::size_t> counts;
  for (std::size_t number = 1; number <= Rules.size(); ++number) {
    for (xmlNodePtr block : Element_Children(Rules[number - 1])) {
      SCOPED_TRACE(Rule_Label(Rules[number - 1], number));
      EXPECT_EQ(kBlockNames.count(Name_Of(block)), 1u) << "unknown block name " << Name_Of(block);
      ++counts[Name_Of(block)];
    }
  }
  for (const auto& [name, count] : kBlockNames) {
    SCOPED_TRACE(name);
    if (Rules.size() == kRuleCount) {
      EXPECT_EQ(counts[name], count);
    } else {
      EXPECT_LE(counts[name], count);
    }
  }
}

TEST_F(RulesDocument, WritesEveryConditionListWellFormed) {
  for (std::size_t number = 1; number <= Rules.size(); ++number) {
    xmlNodePtr rule = Rules[number - 1];
    SCOPED_TRACE(Rule_Label(rule, number));
    // The condition list is the text on the line of the rule's start tag.
    ASSERT_TRUE(Is_Text(rule->children)) << "the condition list is not the rule's first child";
    const std::string list = Content_Of(rule->children);
    EXPECT_EQ(list.find('\n'), list.size() - 1) << "the condition list is not one line";
    EXPECT_EQ(Condition_List_Fault(list), "") << list;
  }
}

TEST_F(RulesDocument, WritesEveryTemplateWellFormedOnOneLine) {
  for (std::size_t number = 1; number <= Rules.size(); ++number) {
    xmlNodePtr rule = Rules[number - 1];
    for (xmlNodePtr child = rule->children ? rule->children->next : nullptr; child;
         child = child->next) {
      SCOPED_TRACE(Rule_Label(rule, number));
      if (child->type != XML_ELEMENT_NODE) {
        EXPECT_TRUE(Is_Text(child) && Content_Of(child) == "\n") << "not one block per line";
        continue;
      }
      SCOPED_TRACE(Name_Of(child));
      // Only the first child of a block is its template: a comment inside would cut it off.
      ASSERT_TRUE(Is_Text(child->children) && !child->children->next)
          << "the block is not one text";
      const std::string text = Content_Of(child->children);
      EXPECT_FALSE(text.empty());
      EXPECT_EQ(text.find('\n'), std::string::npos) << "a real line break in the template";
      EXPECT_EQ(Template_Fault(text), "") << text;
    }
  }
}

TEST_F(RulesDocument, HoldsTabsOnlyAtTheStartOfMakefileRecipeLines) {
  std::size_t tabs_in_recipes = 0;
  for (std::size_t number = 1; number <= Rules.size(); ++number) {
    for (xmlNodePtr block : Element_Children(Rules[number - 1])) {
      const std::string text = Content_Of(block->children);
      for (std::size_t at = text.find('\t'); at != std::string::npos;
           at = text.find('\t', at + 1)) {
        SCOPED_TRACE(Rule_Label(Rules[number - 1], number) + " " + Name_Of(block));
        EXPECT_EQ(Name_Of(block).rfind("mkf..", 0), 0u) << "a tab outside the makefile";
        EXPECT_TRUE(at == 0 || (at >= 2 && text.compare(at - 2, 2, "\\n") == 0))
            << "a tab that does not start a recipe line, at byte " << at;
        ++tabs_in_recipes;
      }
    }
  }
  // A table separates its cells by tabs (note [tables]).
  std::size_t tabs_in_tables = 0;
  for (xmlNodePtr element : Element_Children(Document.Root())) {
    if (Name_Of(element) != "table") continue;
    const std::string text = Content_Of(element->children);
    tabs_in_tables += std::count(text.begin(), text.end(), '\t');
  }
  EXPECT_EQ(static_cast<std::size_t>(std::count(Text.begin(), Text.end(), '\t')),
            tabs_in_recipes + tabs_in_tables)
      << "tabs outside the templates and the tables";
}

TEST_F(RulesDocument, HoldsTheWholeRuleSet) {
  // The complete document: every group with all its rules, in order, and every block name
  // borne exactly as often as the table says, 125 blocks in all.
  ASSERT_EQ(Rules.size(), kRuleCount);
  std::size_t number = 0;
  for (const Rule_Group& group : kGroups) {
    for (std::size_t in_group = 0; in_group < group.count; ++in_group, ++number) {
      EXPECT_EQ(Name_Of(Rules[number]), group.name) << "rule " << number + 1;
    }
  }
  std::map<std::string, std::size_t> counts;
  std::size_t blocks = 0;
  for (xmlNodePtr rule : Rules) {
    for (xmlNodePtr block : Element_Children(rule)) {
      ++counts[Name_Of(block)];
      ++blocks;
    }
  }
  EXPECT_EQ(counts, kBlockNames);
  EXPECT_EQ(blocks, 125u);
}

// The first element of that name under Node, in document order.
xmlNodePtr First_Element(xmlNodePtr Node, const std::string& Name) {
  for (xmlNodePtr child = Node->children; child; child = child->next) {
    if (child->type != XML_ELEMENT_NODE) continue;
    if (Name_Of(child) == Name) return child;
    if (xmlNodePtr found = First_Element(child, Name)) return found;
  }
  return nullptr;
}

TEST_F(RulesDocument, CarriesTheQuotedTemplatesWithTheirWorkedResults) {
  const std::string fallback =
      "  <../class>=\"GtkWindow\"?:<../id>.;property_<name>() = "
      "<>[1,4]=\"GTK_*\"?<>[5,.]:<>;;\\n";
  const std::string declaration =
      "    bool <handler>(GdkEvent<name>=\"delete_event\"?Any:+(<name>[1,1])<name>[2,'_']; "
      "*event);\\n";
  const std::string connection =
      "  <../class>=\"GtkWindow\"?:<../id>.;signal_<name>().connect(SigC::slot(*this, "
      "&</widget/id>::<handler>)<after>=\"yes\"?:, false;);\\n";
  struct Row {
    const char* name;
    std::size_t rule;  // numbered from 1 in document order
    const char* block;
    const std::string& text;
    const char* glade;
    const char* element;  // the first element of this name in the snippet is expanded
    const char* result;
  };
  const Row rows[] = {
      {"property fallback in a widget", 43, "cc..01", fallback,
       "<glade-interface><widget class=\"GtkVBox\" id=\"vbox1\">"
       "<property name=\"border_width\">0</property></widget></glade-interface>",
       "property", "  vbox1.property_border_width() = 0;\n"},
      {"property fallback in the window", 43, "cc..01", fallback,
       "<glade-interface><widget class=\"GtkWindow\" id=\"window1\">"
       "<property name=\"window_position\">GTK_WIN_POS_CENTER</property></widget>"
       "</glade-interface>",
       "property", "  property_window_position() = WIN_POS_CENTER;\n"},
      {"handler of a one-word event", 62, "h..50..exclusive", declaration,
       "<glade-interface><widget class=\"GtkWindow\" id=\"window1\">"
       "<signal name=\"delete_event\" handler=\"on_window1_delete_event\"/></widget>"
       "</glade-interface>",
       "signal", "    bool on_window1_delete_event(GdkEventAny *event);\n"},
      {"connection", 64, "cc..50", connection,
       "<glade-interface><widget class=\"GtkWindow\" id=\"window1\"><child>"
       "<widget class=\"GtkButton\" id=\"button1\">"
       "<signal name=\"clicked\" handler=\"on_button1_clicked\"/></widget></child></widget>"
       "</glade-interface>",
       "signal",
       "  button1.signal_clicked().connect(SigC::slot(*this, &window1::on_button1_clicked), "
       "false);\n"},
  };
  ASSERT_EQ(Rules.size(), kRuleCount);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    xmlNodePtr block = nullptr;
    for (xmlNodePtr candidate : Element_Children(Rules[row.rule - 1])) {
      if (Name_Of(candidate) == row.block) block = candidate;
    }
    ASSERT_NE(block, nullptr);
    const std::string text = Content_Of(block->children);
    EXPECT_EQ(text, row.text);
    Parsed_Xml glade(row.glade);
    ASSERT_TRUE(glade);
    xmlNodePtr element = First_Element(glade.Root(), row.element);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(MakeOutput(text.c_str(), element, glade.Root()), row.result);
  }
}

}  // namespace
}  // namespace Vorn::Test
