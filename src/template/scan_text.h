// Byte searches shared by the steps of the template scanner.
#ifndef VORN_TEMPLATE_SCAN_TEXT_H
#define VORN_TEMPLATE_SCAN_TEXT_H

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Vorn::Template_Internal {

// The only byte the scanner skips as a blank; tabs and line feeds are text.
inline constexpr char kBlank = ' ';
// What the searches give back when the byte they look for is not there.
inline constexpr std::size_t kNoPosition = std::string_view::npos;

// The byte at Position, or NUL at and past the end, as the scan of a NUL-ended text sees it.
inline char Byte_At(std::string_view Text, std::size_t Position) {
  return Position < Text.size() ? Text[Position] : '\0';
}

// note [unescaped]: the next unescaped c from From is the first c at or after From whose
// previous byte is not a backslash; a c at From itself counts whatever precedes it. Only that
// one byte is looked at, so in "\\;" the ';' still counts as escaped.
std::size_t Find_Unescaped(std::string_view Text, std::size_t From, char Wanted);

// The first position at or after From that is not a blank (at most the end of Text).
std::size_t Skip_Blanks(std::string_view Text, std::size_t From);

// Text without the blanks at its end, or at both ends.
std::string_view Trim_Trailing_Blanks(std::string_view Text);
std::string_view Trim_Blanks(std::string_view Text);

struct Number {
  std::uint32_t Value;
  std::size_t Next;  // the first byte after the digits
};
// A run of decimal digits from From; no digits read as 0.
Number Read_Number(std::string_view Text, std::size_t From);

inline bool Is_Decimal_Digit(char Byte) { return Byte >= '0' && Byte <= '9'; }

}  // namespace Vorn::Template_Internal

#endif
