// Backslash escapes: the byte an escape stands for, in template text and in bound bytes.
#ifndef VORN_TEMPLATE_ESCAPES_H
#define VORN_TEMPLATE_ESCAPES_H

#include <cstddef>
#include <string>

namespace Vorn::Template_Internal {

struct Decoded_Escape {
  char Byte;
  std::size_t Length;  // bytes the escape occupies, its backslash included
};
// Escape points at a backslash inside a NUL-ended text.
Decoded_Escape Decode_Escape(const char* Escape);

// Outputs the escape whose backslash is at Backslash in template text and gives the position
// after it, or kNoPosition when the backslash ends the text (which ends the expansion).
std::size_t Append_Text_Escape(const std::string& Text, std::size_t Backslash, std::string& Output);

}  // namespace Vorn::Template_Internal

#endif
