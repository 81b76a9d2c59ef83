/*
 * Compares a value with a pattern whole, or only up to the pattern's first '*', ignoring whatever
 * follows the star.
 */
#include "template/comparison.h"

#include "paths/paths.h"

namespace Vorn::Template_Internal {

bool Value_Equals(std::string_view Value, std::string_view Pattern) {
  // Comes first because a bare "*" has an empty prefix, which matches everything.
  if (Value == kNotFound) return false;
  const std::size_t star = Pattern.find('*');
  if (star == std::string_view::npos) return Value == Pattern;
  return Value.substr(0, star) == Pattern.substr(0, star);
}

}  // namespace Vorn::Template_Internal
