// The built-in rule document, checked for its form: how it is stored, how its rules are
// grouped, the names of its blocks, and every text through the checker of --check-rules. At
// run time a malformed rule text is passed over silently, so without this check a typo in the
// document would vanish without a trace.
#include <gtest/gtest.h>
#include <libxml/tree.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/attributes.h"
#include "rules/block_name.h"
#include "rules/check_rules.h"
#include "rules/declarations.h"
#include "rules/depth_check.h"
#include "template/form_check.h"
#include "tests/test_util.h"

namespace Vorn::Test {
namespace {

// ---- The document ----

// The document as the build assembles it from rules/vorn-glade.xml and rules/tables/.
const char* const kRulesPath = VORN_BUILT_RULES;

// The declarations that stand first, then the rule names in the order of their groups; the
// tables stand last.
const char* const kDeclarations[] = {"names", "scope", "messages"};
const char* const kGroups[] = {"glade-interface", "widget",      "property",    "child",
                               "signal",          "accelerator", "atkproperty", "atkrelation",
                               "atkaction",       "group",       "member",      "attribute",
                               "columns",         "row",         "col",         "action-widget",
                               "packing",         "ui",          "ensure-update"};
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
    // Each message has its level, so that it is said at its line and translated (note [rule
    // messages]); the earlier form without one is for documents of teams that kept it.
    {"log", {"warning"}},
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

// Names a rule for failure messages: its element name and its number in document order.
std::string Rule_Label(xmlNodePtr Rule, std::size_t Number) {
  return "rule " + std::to_string(Number) + " (" + Name_Of(Rule) + ")";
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
        Columns[Attribute(element, "name")] = Words_Of(Attribute(element, "columns"));
      } else if (std::find(std::begin(kDeclarations), std::end(kDeclarations), name) !=
                 std::end(kDeclarations)) {
        Declarations.push_back(element);
      } else {
        Rules.push_back(element);
      }
    }
  }

  std::string Text = Read_File(kRulesPath);
  Parsed_Xml Document{Text};
  std::vector<xmlNodePtr> Declarations;
  std::vector<xmlNodePtr> Rules;
  std::vector<xmlNodePtr> Tables;
  std::map<std::string, std::vector<std::string>> Columns;
};

// A file given with --rules is checked as it is read; the built-in document is checked here.
TEST_F(RulesDocument, KeepsWithinTheDepthLimitsOfTheTemplateLanguage) {
  EXPECT_FALSE(Check_Depths(Document.Doc(), kRulesPath).has_value());
}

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
  EXPECT_EQ(Check_Template_Form(declared.Scope_Prefix).Fault_Text(), "");
}

// Every condition list, template, filter, table and declared template to the checker of
// --check-rules.
TEST_F(RulesDocument, PassesTheRuleCheck) {
  for (const Diagnostic& fault : Check_Rules(Document.Root(), kRulesPath)) {
    ADD_FAILURE() << fault.File << ":" << fault.Line << ": " << fault.Text;
  }
}

TEST_F(RulesDocument, WritesEveryConditionListOnTheLineOfItsRule) {
  for (std::size_t number = 1; number <= Rules.size(); ++number) {
    xmlNodePtr rule = Rules[number - 1];
    SCOPED_TRACE(Rule_Label(rule, number));
    // The condition list is the text on the line of the rule's start tag.
    ASSERT_TRUE(Is_Text(rule->children)) << "the condition list is not the rule's first child";
    const std::string list = Content_Of(rule->children);
    EXPECT_EQ(list.find('\n'), list.size() - 1) << "the condition list is not one line";
  }
}

TEST_F(RulesDocument, WritesEveryTemplateOnOneLine) {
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
    const std::string name = Attribute(table, "name");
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
  }
}

// The rows of a table of the document, each as its cells.
std::vector<std::vector<std::string>> Rows_Of(const std::vector<xmlNodePtr>& Tables,
                                              const std::string& Name) {
  std::vector<std::vector<std::string>> rows;
  for (xmlNodePtr table : Tables) {
    if (Attribute(table, "name") != Name) continue;
    const std::string text = Content_Of(table->children);
    std::size_t start = 0;
    while (start < text.size()) {
      const std::size_t end = std::min(text.find('\n', start), text.size());
      const std::string line = text.substr(start, end - start);
      start = end + 1;
      if (line.empty()) continue;
      std::vector<std::string> cells;
      for (std::size_t at = 0;;) {
        const std::size_t tab = line.find('\t', at);
        cells.push_back(line.substr(at, tab == std::string::npos ? tab : tab - at));
        if (tab == std::string::npos) break;
        at = tab + 1;
      }
      rows.push_back(cells);
    }
  }
  return rows;
}

// What stands in for a class outside GTK 2 is a GTK 2 class that the tables know, each row says
// what is kept and what is lost, and the compatibility page lists every row; a value that a
// replacement takes is a value of GTK's.
TEST_F(RulesDocument, ReplacesClassesOutsideGtkByClassesOfTheTables) {
  std::set<std::string> classes;
  for (const auto& row : Rows_Of(Tables, "class")) classes.insert(row[0]);
  const std::string page = Read_File(std::string(VORN_SOURCE_DIR) + "/docs/compatibility.md");
  const auto replaced = Rows_Of(Tables, "replaced");
  EXPECT_GE(replaced.size(), 17u);
  for (const auto& row : replaced) {
    SCOPED_TRACE(row[0]);
    ASSERT_EQ(row.size(), 4u);
    EXPECT_EQ(classes.count(row[0]), 0u) << "a GTK class of its own";
    EXPECT_EQ(classes.count(row[1]), 1u) << "no GTK class " << row[1];
    EXPECT_FALSE(row[2].empty());
    EXPECT_FALSE(row[3].empty());
    EXPECT_NE(page.find("| " + row[0] + " | " + row[1] + " |"), std::string::npos)
        << "docs/compatibility.md does not list it";
  }
  std::set<std::string> values;
  for (const auto& row : Rows_Of(Tables, "enum")) {
    values.insert(row[1].substr(0, row[1].find(' ')));
  }
  for (const auto& row : Rows_Of(Tables, "replaced_value")) {
    SCOPED_TRACE(row[0]);
    ASSERT_EQ(row.size(), 2u);
    EXPECT_EQ(values.count(row[1]), 1u) << "no GTK value " << row[1];
  }
}

// A class whose inside the module leaves out is a toplevel class of GTK's, and a container whose
// children it leaves out one of GTK's that is no window, spelt as the table class spells them: a
// row that names no class would leave nothing out, and silently.
TEST_F(RulesDocument, LeavesOutTheInsideOfGtkWindowClassesOnly) {
  std::map<std::string, std::string> window;
  for (const auto& row : Rows_Of(Tables, "class")) window[row[0]] = row.size() > 6 ? row[6] : "";
  const auto unbuilt = Rows_Of(Tables, "unbuilt");
  EXPECT_GE(unbuilt.size(), 2u);
  for (const auto& row : unbuilt) {
    SCOPED_TRACE(row[0]);
    ASSERT_EQ(row.size(), 2u);
    EXPECT_EQ(window[row[0]], "yes") << "no GTK window class";
    EXPECT_FALSE(row[1].empty());
  }
  const auto childless = Rows_Of(Tables, "childless");
  EXPECT_GE(childless.size(), 20u);
  for (const auto& row : childless) {
    SCOPED_TRACE(row[0]);
    ASSERT_EQ(row.size(), 2u);
    EXPECT_EQ(window.count(row[0]), 1u) << "no GTK class";
    EXPECT_EQ(window[row[0]], "no") << "a window's inside is the table unbuilt's";
    EXPECT_FALSE(row[1].empty());
  }
}

// A property that a replacement has under another name is one that the tables give the
// replacement (its own or an ancestor's), of a kind that the rules write by the new name; a
// boolean that stands for two of its values names values of its enumeration.
TEST_F(RulesDocument, RenamesPropertiesOnlyToPropertiesOfTheReplacement) {
  std::map<std::string, std::string> replacement, parent;
  for (const auto& row : Rows_Of(Tables, "replaced")) replacement[row[0]] = row[1];
  for (const auto& row : Rows_Of(Tables, "class")) parent[row[0]] = row.size() > 1 ? row[1] : "";
  std::map<std::pair<std::string, std::string>, std::vector<std::string>> properties;
  for (const auto& row : Rows_Of(Tables, "property")) properties[{row[0], row[1]}] = row;
  std::set<std::pair<std::string, std::string>> values;
  for (const auto& row : Rows_Of(Tables, "enum")) {
    values.insert({row[0], row[1].substr(0, row[1].find(' '))});
  }
  const auto renamed = Rows_Of(Tables, "replaced_property");
  EXPECT_GE(renamed.size(), 8u);
  for (const auto& row : renamed) {
    SCOPED_TRACE(row[0] + " " + row[1]);
    ASSERT_GE(row.size(), 3u);
    ASSERT_EQ(replacement.count(row[0]), 1u) << "no replaced class";
    const std::vector<std::string>* property = nullptr;
    for (std::string owner = replacement[row[0]]; !owner.empty() && !property;
         owner = parent[owner]) {
      const auto found = properties.find({owner, row[2]});
      if (found != properties.end()) property = &found->second;
    }
    ASSERT_NE(property, nullptr) << replacement[row[0]] << " has no property " << row[2];
    const std::string& kind = (*property)[2];
    const std::string& type = (*property)[3];
    const bool two_values = row.size() > 3 && !row[3].empty();
    if (two_values || kind == "enum") {
      EXPECT_EQ(type, "GtkFileChooserAction") << "no rule writes a value of " << type;
    } else {
      EXPECT_TRUE(kind == "string" || kind == "bool" || kind == "int") << "no rule writes " << kind;
    }
    if (two_values) {
      ASSERT_EQ(row.size(), 5u);
      EXPECT_EQ(values.count({type, row[3]}), 1u) << row[3];
      EXPECT_EQ(values.count({type, row[4]}), 1u) << row[4];
    }
  }
}

}  // namespace
}  // namespace Vorn::Test
