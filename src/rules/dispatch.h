// The rules of one element name, and the choice of the rule that applies to an element.
#ifndef VORN_RULES_DISPATCH_H
#define VORN_RULES_DISPATCH_H

#include <libxml/tree.h>

#include <cstddef>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "rules/rule.h"

namespace Vorn {

// note [dispatch]: most rules of a name begin with a condition that compares one value of the
// element with a literal (the class of a widget with "GtkFrame", the name of a property with
// "visible"), and such rules often stand in a row. For a row whose first conditions compare
// the same value, cut the same way, that value is found once; the rules whose literal it is
// not fail at their first condition and are passed over, and the others are tried in their
// order. The rule chosen is the one that trying every rule in order chooses.
struct Rule_Group {
  struct Run {
    std::size_t First = 0;  // the rules First to End - 1 begin with comparisons of one value
    std::size_t End = 0;
    // Views of the literals, which the rules' conditions keep.
    std::unordered_map<std::string_view, std::vector<std::size_t>> By_Literal;
  };
  std::vector<Rule> Rules;
  std::vector<Run> Runs;
  std::vector<std::size_t> Run_At;  // for each rule, the run it begins, or npos

  // Finds the runs of Rules.
  void Index();
};


// The first rule that holds for Element, or null: every rule tried in order.
Rule* First_Rule_That_Holds(std::vector<Rule>& Rules, xmlNodePtr Element, xmlNodePtr Root);
// The same rule, found with the group's runs (note [dispatch]).
Rule* Select_Rule(Rule_Group& Group, xmlNodePtr Element, xmlNodePtr Root);

}  // namespace Vorn

#endif
