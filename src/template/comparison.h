// The equality test of a comparison between a value and a quoted pattern.
#ifndef VORN_TEMPLATE_COMPARISON_H
#define VORN_TEMPLATE_COMPARISON_H

#include <string_view>

namespace Vorn::Template_Internal {

// Whether Value equals Pattern. A '*' makes the part of the pattern before it a prefix test;
// the not-found marker equals no pattern at all.
bool Value_Equals(std::string_view Value, std::string_view Pattern);

}  // namespace Vorn::Template_Internal

#endif
