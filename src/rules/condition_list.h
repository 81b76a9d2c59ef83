// The condition list of a rule element, cut into its conditions.
#ifndef VORN_RULES_CONDITION_LIST_H
#define VORN_RULES_CONDITION_LIST_H

#include <optional>
#include <string>
#include <vector>

namespace Vorn {

// The conditions of a rule's condition list, each from its '<' to its closing quote;
// nothing when the list is malformed, so that its rule never applies.
std::optional<std::vector<std::string>> Cut_Condition_List(const char* List);

}  // namespace Vorn

#endif
