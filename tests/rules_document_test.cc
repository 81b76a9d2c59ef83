// The built-in rule document, checked for its form: how it is stored, how its rules are
// grouped, the names of its blocks, and every condition list and template against the grammar
// that the walk and the expander read. At run time a malformed rule text is passed over
// silently, so without this check a typo in the document would vanish without a trace.
#include <gtest/gtest.h>
#include <libxml/tree.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "rules/block_name.h"
#include "rules/declarations.h"
#include "rules/names.h"
#include "template/branches.h"
#include "template/escapes.h"
#include "template/expression.h"
#include "template/filters.h"
#include "template/scan_text.h"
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

  // The filter words of the expressions scanned so far, without their '%'.
  std::vector<std::string> Filter_Words;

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
    const std::optional<Template_Internal::Search_Inputs> inputs =
        Template_Internal::Split_Expression(Text.substr(start, close - start));
    if (!inputs) return Fail("filtered path without its quotes, '?' or ';'", Open);
    for (std::size_t at = 0; at < inputs->Filters.size();) {
      std::size_t end = inputs->Filters.find(' ', at);
      if (end == std::string::npos) end = inputs->Filters.size();
      if (end > at + 1) Filter_Words.push_back(inputs->Filters.substr(at + 1, end - at - 1));
      at = Skip_Blanks(inputs->Filters, end);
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

// The declarations that stand first, then the rule names in the order of their groups; the
// tables stand last.
const char* const kDeclarations[] = {"names", "scope", "messages"};
const char* const kGroups[] = {"glade-interface", "widget", "property", "child", "signal",
                               "accelerator", "action-widget"};
const char* const kTable = "table";

// The sections of each file kind, which every block names; the default key stands for none.
const std::map<std::string, std::set<std::string>> kKeys = {
    {"h",
     {"00-AAA", "00-A_Include", "00-Class", "00-Class_Begin", "01", "50", "99-Class_End",
      "99-Guard_End"}},
    {"cc",
     {"00", "00-Class_Constructor", "00-Class_Constructor_Begin", "00-Class_Constructor_Init",
      "00-Class_Constructor_Open", "01", "50", "51", "52", "90-Class_Constructor_End"}},
    {"cpp", {"callbacks"}},
    {"hh", {"callbacks"}},
    {"members", {"callbacks"}},
    {"mkf", {"Geral"}},
    {"log", {""}},
};
// The sections that each toplevel's class has of its own.
const std::set<std::string> kClassKeys = {
    "00-Class_Begin",           "01", "50", "99-Class_End", "00-Class_Constructor_Begin",
    "00-Class_Constructor_Init", "00-Class_Constructor_Open", "51", "52",
    "90-Class_Constructor_End"};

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

std::string Attribute_Of(xmlNodePtr Node, const char* Name) {
  xmlChar* value = xmlGetProp(Node, reinterpret_cast<const xmlChar*>(Name));
  std::string text = value ? reinterpret_cast<const char*>(value) : "";
  xmlFree(value);
  return text;
}

// Names a rule for failure messages: its element name and its number in document order.
std::string Rule_Label(xmlNodePtr Rule, std::size_t Number) {
  return "rule " + std::to_string(Number) + " (" + Name_Of(Rule) + ")";
}

std::vector<std::string> Split_Words(const std::string& Text) {
  std::vector<std::string> words;
  std::size_t at = 0;
  while ((at = Text.find_first_not_of(" \t\n", at)) != std::string::npos) {
    const std::size_t end = std::min(Text.find_first_of(" \t\n", at), Text.size());
    words.push_back(Text.substr(at, end - at));
    at = end;
  }
  return words;
}

class RulesDocument : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(File_Exists(kRulesPath));
    ASSERT_TRUE(Document) << "the rule document is not well-formed XML";
    for (xmlNodePtr element : Element_Children(Document.Root())) {
      const std::string name = Name_Of(element);
      if (name == kTable) {
        Tables.push_back(element);
        Columns[Attribute_Of(element, "name")] = Split_Words(Attribute_Of(element, "columns"));
      } else if (std::find(std::begin(kDeclarations), std::end(kDeclarations), name) !=
                 std::end(kDeclarations)) {
        Declarations.push_back(element);
      } else {
        Rules.push_back(element);
      }
    }
  }

  // The fault of a filter word: a built-in, or a table and one of its columns.
  std::string Filter_Fault(const std::string& Word) const {
    if (Template_Internal::Is_Built_In_Filter(Word)) return "";
    const std::size_t dot = Word.find('.');
    if (dot == std::string::npos) return "unknown filter %" + Word;
    const auto table = Columns.find(Word.substr(0, dot));
    if (table == Columns.end()) return "unknown table in %" + Word;
    const std::string column = Word.substr(dot + 1, Word.find('@') - dot - 1);
    if (std::find(table->second.begin(), table->second.end(), column) == table->second.end()) {
      return "unknown column in %" + Word;
    }
    return "";
  }

  std::string Text = Read_File(kRulesPath);
  Parsed_Xml Document{Text};
  std::vector<xmlNodePtr> Declarations;
  std::vector<xmlNodePtr> Rules;
  std::vector<xmlNodePtr> Tables;
  std::map<std::string, std::vector<std::string>> Columns;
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

TEST_F(RulesDocument, DeclaresFirstThenGroupsItsRulesByNameAndEndsWithTables) {
  std::vector<std::string> order;
  for (xmlNodePtr element : Element_Children(Document.Root())) {
    const std::string name = Name_Of(element);
    if (order.empty() || order.back() != name) order.push_back(name);
  }
  std::vector<std::string> expected(std::begin(kDeclarations), std::end(kDeclarations));
  expected.insert(expected.end(), std::begin(kGroups), std::end(kGroups));
  expected.push_back(kTable);
  EXPECT_EQ(order, expected);
}

TEST_F(RulesDocument, NamesEveryBlockByAKnownKindAndKey) {
  for (std::size_t number = 1; number <= Rules.size(); ++number) {
    for (xmlNodePtr block : Element_Children(Rules[number - 1])) {
      SCOPED_TRACE(Rule_Label(Rules[number - 1], number) + " " + Name_Of(block));
      const Block_Name name = Cut_Block_Name(Name_Of(block));
      const auto keys = kKeys.find(name.Kind);
      ASSERT_NE(keys, kKeys.end()) << "unknown kind";
      EXPECT_EQ(keys->second.count(name.Key), 1u) << "unknown key";
      EXPECT_TRUE(name.Third.empty() || name.Third == "exclusive" || name.Third == "noexcluse");
      EXPECT_TRUE(name.Fourth.empty() || name.Fourth == "before");
    }
  }
}

TEST_F(RulesDocument, ScopesEveryKeyOfAClassAndNoneOfTheFile) {
  ASSERT_EQ(Declarations.size(), 3u);
  const Vorn::Declarations declared = Read_Declarations(Document.Root());
  EXPECT_EQ(std::set<std::string>(declared.Scoped_Keys.begin(), declared.Scoped_Keys.end()),
            kClassKeys);
  EXPECT_EQ(declared.Message_Kind, "log");
  EXPECT_FALSE(declared.Scope_Prefix.empty());
  EXPECT_EQ(Template_Fault(declared.Scope_Prefix), "");
}

TEST_F(RulesDocument, WritesEveryConditionListWellFormed) {
  for (std::size_t number = 1; number <= Rules.size(); ++number) {
    xmlNodePtr rule = Rules[number - 1];
    SCOPED_TRACE(Rule_Label(rule, number));
    // The condition list is the text on the line of the rule's start tag.
    ASSERT_TRUE(Is_Text(rule->children)) << "the condition list is not the rule's first child";
    const std::string list = Content_Of(rule->children);
    EXPECT_EQ(list.find('\n'), list.size() - 1) << "the condition list is not one line";
    Form_Check check(list);
    EXPECT_EQ(check.Condition_List(), "") << list;
    for (const std::string& word : check.Filter_Words) EXPECT_EQ(Filter_Fault(word), "") << list;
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
      Form_Check check(text);
      EXPECT_EQ(check.Template(), "") << text;
      for (const std::string& word : check.Filter_Words) EXPECT_EQ(Filter_Fault(word), "") << text;
    }
  }
}

TEST_F(RulesDocument, HoldsTabsOnlyAtTheStartOfMakefileRecipeLinesAndInTables) {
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
  std::size_t tabs_in_tables = 0;
  for (xmlNodePtr table : Tables) {
    const std::string text = Content_Of(table->children);
    tabs_in_tables += static_cast<std::size_t>(std::count(text.begin(), text.end(), '\t'));
  }
  EXPECT_EQ(static_cast<std::size_t>(std::count(Text.begin(), Text.end(), '\t')),
            tabs_in_recipes + tabs_in_tables)
      << "tabs outside the templates and the tables";
}

// A table is no rule: no template can begin in it, and every row fits its columns.
TEST_F(RulesDocument, KeepsEveryTableToItsColumns) {
  for (xmlNodePtr table : Tables) {
    const std::string name = Attribute_Of(table, "name");
    SCOPED_TRACE("table " + name);
    ASSERT_TRUE(Is_Text(table->children) && !table->children->next) << "a table is one text";
    const std::string text = Content_Of(table->children);
    EXPECT_EQ(text.front(), '\n') << "the rows do not begin on a line of their own";
    const std::size_t columns = Columns[name].size();
    std::size_t start = 1;
    while (start < text.size()) {
      const std::size_t end = std::min(text.find('\n', start), text.size());
      const std::string row = text.substr(start, end - start);
      start = end + 1;
      if (row.empty()) continue;
      EXPECT_LE(static_cast<std::size_t>(std::count(row.begin(), row.end(), '\t')) + 1, columns)
          << row;
    }
    const std::string scope = Attribute_Of(table, "scope");
    if (!scope.empty()) {
      Form_Check check(scope);
      EXPECT_EQ(check.Template(), "") << scope;
      for (const std::string& word : check.Filter_Words) EXPECT_EQ(Filter_Fault(word), "");
      const std::string inherit = Attribute_Of(table, "inherit");
      if (!inherit.empty()) {
        EXPECT_EQ(Filter_Fault(inherit), "") << inherit;
      }
    }
  }
}

}  // namespace
}  // namespace Vorn::Test
