// Substring selection: [start,end] after an expression cuts a part out of its value.
#ifndef VORN_TEMPLATE_SELECTION_H
#define VORN_TEMPLATE_SELECTION_H

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Vorn::Template_Internal {

struct Selected {
  std::string Value;
  std::size_t Close;  // the ']' after which the scan goes on
};

// Open is the '[' in the working copy Text. nullopt when the selection has no ']', or no ','
// after a start bound that lies inside the value: the expansion ends.
std::optional<Selected> Select_Substring(const std::string& Text, std::size_t Open,
                                         std::string_view Value);

}  // namespace Vorn::Template_Internal

#endif
