// The equality test of a comparison between a value and a quoted pattern.
#ifndef VORN_TEMPLATE_COMPARISON_H
#define VORN_TEMPLATE_COMPARISON_H

#include <string_view>

namespace Vorn::Template_Internal {

// Whether Value equals Pattern. A '*' makes the part of the pattern before it a prefix test;
// the not-found marker equals no pattern at all.
bool Value_Equals(std::string_view Value, std::string_view Pattern);

// A pattern read once, for comparing many values with it: Equals gives Value_Equals.
class Compared_Pattern {
 public:
  Compared_Pattern() = default;
  explicit Compared_Pattern(std::string_view Pattern) : Text(Pattern), Star(Pattern.find('*')) {}
  bool Equals(std::string_view Value) const;

 private:
  std::string_view Text;
  std::size_t Star = std::string_view::npos;
};

}  // namespace Vorn::Template_Internal

#endif
