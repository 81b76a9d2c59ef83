/*
 * Walks a text by byte position without copying it: each result is a position or a view into the
 * caller's bytes, and a position returned by one search can be the start of the next.
 */
#include "template/scan_text.h"

#include <limits>

namespace Vorn::Template_Internal {

std::size_t Find_Unescaped(std::string_view Text, std::size_t From, char Wanted) {
  // See note [unescaped].
  std::size_t found = Text.find(Wanted, From);
  // Testing found > From first also keeps found - 1 from wrapping at position 0.
  while (found != kNoPosition && found > From && Text[found - 1] == '\\') {
    found = Text.find(Wanted, found + 1);
  }
  return found;
}

std::size_t Skip_Blanks(std::string_view Text, std::size_t From) {
  while (From < Text.size() && Text[From] == kBlank) ++From;
  return From;
}

std::string_view Trim_Trailing_Blanks(std::string_view Text) {
  std::size_t length = Text.size();
  while (length > 0 && Text[length - 1] == kBlank) --length;
  return Text.substr(0, length);
}

std::string_view Trim_Blanks(std::string_view Text) {
  Text = Trim_Trailing_Blanks(Text);
  return Text.substr(Skip_Blanks(Text, 0));
}

Number Read_Number(std::string_view Text, std::size_t From) {
  constexpr std::uint32_t kLargest = std::numeric_limits<std::uint32_t>::max();
  std::uint32_t value = 0;
  // A number too large for 32 bits reads as the largest one, which lies beyond every value.
  for (; From < Text.size() && Is_Decimal_Digit(Text[From]); ++From) {
    const std::uint32_t digit = static_cast<std::uint32_t>(Text[From] - '0');
    // The limit is tested before multiplying: for digit 6 it is 429496728, so 429496729 saturates,
    // while digit 5 allows 429496729. A saturated value exceeds each limit and stays.
    value = value > (kLargest - digit) / 10 ? kLargest : value * 10 + digit;
  }
  return {value, From};
}

}  // namespace Vorn::Template_Internal
