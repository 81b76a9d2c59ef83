// The separator and terminator of a conditional's branches: ?then:else;
#ifndef VORN_TEMPLATE_BRANCHES_H
#define VORN_TEMPLATE_BRANCHES_H

#include <cstddef>
#include <optional>
#include <string_view>

namespace Vorn::Template_Internal {

struct Branches {
  std::size_t Separator;   // the ':' between then and else
  std::size_t Terminator;  // the ';' after else
};

// Question is the '?' after a comparison's pattern. nullopt when a separator or terminator,
// or a ';' that a nested '?' claims, is missing: the expansion ends.
std::optional<Branches> Find_Branches(std::string_view Text, std::size_t Question);

}  // namespace Vorn::Template_Internal

#endif
