/*
 * Decides equality by the whole text, or by the prefix before the pattern's first star.
 */
#include "template/comparison.h"

#include "paths/search.h"

namespace Vorn::Template_Internal {

bool Value_Equals(std::string_view Value, std::string_view Pattern) {
  // Tested first, because the pattern "*" compares two empty prefixes and would accept the marker.
  if (Value == kNotFound) return false;
  const std::size_t star = Pattern.find('*');
  if (star == std::string_view::npos) return Value == Pattern;
  return Value.substr(0, star) == Pattern.substr(0, star);
}

bool Compared_Pattern::Equals(std::string_view Value) const {
  if (Value == kNotFound) return false;
  if (Star == std::string_view::npos) return Value == Text;
  // For "ab*cd" Star is 2: "abx" matches, "a" does not, and "cd" is ignored.
  return Value.substr(0, Star) == Text.substr(0, Star);
}

}  // namespace Vorn::Template_Internal
