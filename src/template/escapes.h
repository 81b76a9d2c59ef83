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

}  // namespace Vorn::Template_Internal

#endif
