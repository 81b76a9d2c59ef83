/*
 * Finds the first rule, in the order of Rules, that holds for an element. Index cuts the rules
 * into runs whose first conditions compare one value, and Select_Rule then finds that value once
 * per run, so Index must be called again after Rules changes. First_Rule_That_Holds uses no runs.
 */
#include "rules/dispatch.h"

#include <string>

#include "paths/search.h"

namespace Vorn {

namespace {

// From skips conditions that the caller has settled already. An applicable rule with no conditions
// left to try holds.
bool Holds(Rule& Candidate, xmlNodePtr Element, xmlNodePtr Root, std::size_t From = 0) {
  if (!Candidate.Applicable) return false;
  for (std::size_t i = From; i < Candidate.Condition_Texts.size(); ++i) {
    if (!Candidate.Condition(i).Holds(Element, Root)) return false;
  }
  return true;
}

const Compiled_Condition::Equality_Key* Key_Of(Rule& Candidate) {
  if (!Candidate.Applicable || Candidate.Condition_Texts.empty()) return nullptr;
  const auto& key = Candidate.Condition(0).Key();
  return key ? &*key : nullptr;
}

bool Same_Value(const Compiled_Condition::Equality_Key& Left,
                const Compiled_Condition::Equality_Key& Right) {
  return Left.Search == Right.Search && Left.Selection == Right.Selection;
}

}  // namespace

void Rule_Group::Index() {
  Runs.clear();
  // Rules inside a run keep npos too, but Select_Rule jumps from a run's first rule to its end and
  // does not land on them.
  Run_At.assign(Rules.size(), std::string::npos);
  for (std::size_t first = 0; first < Rules.size();) {
    const Compiled_Condition::Equality_Key* key = Key_Of(Rules[first]);
    if (!key) {
      ++first;
      continue;
    }
    Run run;
    run.First = first;
    std::size_t end = first;
    for (; end < Rules.size(); ++end) {
      const Compiled_Condition::Equality_Key* next = Key_Of(Rules[end]);
      if (!next || !Same_Value(*key, *next)) break;
      // Numbers go in ascending, which keeps the order of the rules: literals A, B, A at 0 to 2
      // give A {0, 2} and B {1}.
      run.By_Literal[next->Literal].push_back(end);
    }
    run.End = end;
    Run_At[first] = Runs.size();
    Runs.push_back(std::move(run));
    first = end;
  }
}

Rule* First_Rule_That_Holds(std::vector<Rule>& Rules, xmlNodePtr Element, xmlNodePtr Root) {
  for (Rule& rule : Rules) {
    if (Holds(rule, Element, Root)) return &rule;
  }
  return nullptr;
}

Rule* Select_Rule(Rule_Group& Group, xmlNodePtr Element, xmlNodePtr Root) {
  for (std::size_t i = 0; i < Group.Rules.size();) {
    if (Group.Run_At[i] == std::string::npos) {
      if (Holds(Group.Rules[i], Element, Root)) return &Group.Rules[i];
      ++i;
      continue;
    }
    // See note [dispatch]: the first condition of the rules of a run holds for exactly those
    // whose literal the value is, and never for the not-found marker.
    const Rule_Group::Run& run = Group.Runs[Group.Run_At[i]];
    const std::optional<std::string_view> value =
        Group.Rules[run.First].Condition(0).Keyed_Value(Element, Root);
    if (value && *value != kNotFound) {
      const auto candidates = run.By_Literal.find(*value);
      if (candidates != run.By_Literal.end()) {
        for (const std::size_t candidate : candidates->second) {
          // The lookup has settled condition 0, so testing starts at 1.
          if (Holds(Group.Rules[candidate], Element, Root, 1)) return &Group.Rules[candidate];
        }
      }
    }
    i = run.End;
  }
  return nullptr;
}

}  // namespace Vorn
