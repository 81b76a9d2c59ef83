/*
 * Checks on random rule documents that three ways of choosing a rule agree. Random_Rules builds a
 * document from the list of conditions, Rule_Index yields the group for an element's name, and the
 * choices of Select_Rule, First_Rule_That_Holds and a plain scan of the condition texts are
 * compared. The comparison is by pointer, so all three must search the same group's Rules.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "rules/dispatch.h"
#include "rules/rule_index.h"
#include "template/expand.h"
#include "tests/test_util.h"

namespace Vorn {
namespace {

using Test::Parsed_Xml;

void Collect_Elements(xmlNodePtr Node, std::vector<xmlNodePtr>& Elements) {
  for (; Node; Node = Node->next) {
    if (Node->type == XML_ELEMENT_NODE) Elements.push_back(Node);
    Collect_Elements(Node->children, Elements);
  }
}

// Conditions that key a rule (a value compared with a literal, cut or not), that look alike
// but do not (wildcards, inequalities, selections that read on), and whose values are missing.
const std::vector<std::string> kConditions = {"<class>=\"GtkFrame\"",
                                              "<class>=\"GtkLabel\"",
                                              "<class> == \"GtkEntry\"",
                                              "<class>[4,.]=\"Label\"",
                                              "<class>[4,.]=\"Frame\"",
                                              "<class>[ 4,.]=\"Frame\"",
                                              "<class>=\"Gtk*\"",
                                              "<class>!=\"GtkLabel\"",
                                              "<class>[4]=\"Label\"",
                                              "<id>=\"?\"",
                                              "<id>=\"a\"",
                                              "<id>=\"\"",
                                              "<nothing>=\"x\"",
                                              "<nothing>!=\"x\"",
                                              "<../class>=\"GtkFrame\"",
                                              "<name>=\"visible\"",
                                              "<name>=\"label\"",
                                              "<>=\"True\"",
                                              "<class>=\"GtkLabel",
                                              "<class>[1,'k']=\"Gt\"",
                                              "<class>[1,'k']=\"Gt\" "};

// Conditions are drawn with repetition, so a rule may hold duplicates or contradict itself, and
// one with none holds for every element of its name.
std::string Random_Rules(std::mt19937& Random) {
  std::string rules = "<vorn-glade>";
  const int count = std::uniform_int_distribution<int>(1, 25)(Random);
  for (int rule = 0; rule < count; ++rule) {
    const char* name = Random() % 3 ? "widget" : "property";
    rules += std::string("<") + name + ">";
    const int conditions = std::uniform_int_distribution<int>(0, 3)(Random);
    for (int i = 0; i < conditions; ++i) {
      std::string condition = kConditions[Random() % kConditions.size()];
      // Unescaped, a condition such as <id> would be parsed as a child element. Moving past the
      // replacement keeps its own ampersand from being escaped again: in "<id>" the first bracket
      // becomes "&lt;", the search goes on at 4 and finds the closing bracket at 6.
      for (std::size_t at = 0; (at = condition.find_first_of("<>&", at)) != std::string::npos;) {
        const std::string escaped = condition[at] == '<'   ? "&lt;"
                                    : condition[at] == '>' ? "&gt;"
                                                           : "&amp;";
        condition.replace(at, 1, escaped);
        at += escaped.size();
      }
      rules += condition + " ";
    }
    rules += "<h..01>" + std::to_string(rule) + "</h..01></" + name + ">";
  }
  return rules + "</vorn-glade>";
}

// The first rule whose every condition holds by the plain scan of its text.
const Rule* Chosen_By_Plain_Scan(const std::vector<Rule>& Rules, xmlNodePtr Element,
                                 xmlNodePtr Root) {
  for (const Rule& rule : Rules) {
    if (!rule.Applicable) continue;
    bool holds = true;
    // The views need not end in a null byte, so each condition is copied into a string before
    // c_str() is taken. Once one has failed, the rest are not evaluated.
    for (const std::string_view condition : rule.Condition_Texts) {
      holds = holds &&
              PrepareOutput(std::string(condition).c_str(), Element, Root, true) != kConditionFalse;
    }
    if (holds) return &rule;
  }
  return nullptr;
}

// Trying every rule in order is the reference: the runs must choose the same rule, and both
// the rule whose conditions hold by the plain scan, though only the conditions tried are
// compiled (note [lazy blocks]).
TEST(Dispatch, ChoosesTheRuleThatTryingEveryRuleChooses) {
  // The elements include a widget without a class, an empty id, and a class of three characters,
  // shorter than where some conditions begin their cut.
  Parsed_Xml glade(R"(<glade-interface>
    <widget class="GtkFrame" id="a"><property name="visible">True</property>
      <child><widget class="GtkLabel" id="?"><property name="label">x</property></widget></child>
      <child><widget class="GtkEntry" id=""/></child>
      <child><widget class="Gtk" id="b"><property name="x"/></widget></child>
      <child><widget id="c"/></child>
    </widget></glade-interface>)");
  ASSERT_TRUE(glade);
  std::vector<xmlNodePtr> elements;
  Collect_Elements(glade.Root(), elements);
  // A fixed seed lets a failing round be repeated with the same standard library.
  std::mt19937 random(5150);
  int chosen = 0, runs = 0;
  for (int round = 0; round < 600; ++round) {
    const std::string text = Random_Rules(random);
    SCOPED_TRACE(text);
    Parsed_Xml rules(text);
    ASSERT_TRUE(rules);
    Xpath_Context context(xmlXPathNewContext(rules.Doc()));
    // The index and the context are declared after the document they work on, so they are
    // destroyed before it at the end of each round.
    Rule_Index index(context.get());
    for (xmlNodePtr element : elements) {
      index.Searches().Begin_Element();
      Rule_Group& group = index.Rules_For(element->name);
      // A group is counted again for each element of its name, so this is a measure of use, not a
      // number of distinct runs.
      runs += static_cast<int>(group.Runs.size());
      const Rule* expected = First_Rule_That_Holds(group.Rules, element, glade.Root());
      ASSERT_EQ(Select_Rule(group, element, glade.Root()), expected);
      ASSERT_EQ(Chosen_By_Plain_Scan(group.Rules, element, glade.Root()), expected);
      if (expected) ++chosen;
    }
  }
  // Two null choices are equal as well, and groups without runs would leave the lookup untried.
  // These floors make sure that the agreement was tested on real choices.
  EXPECT_GT(chosen, 1000);
  EXPECT_GT(runs, 1000);
}

}  // namespace
}  // namespace Vorn
