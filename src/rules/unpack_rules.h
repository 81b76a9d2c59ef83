// Unpacking a bzip2-packed rule document such as Comprimido.
#ifndef VORN_RULES_UNPACK_RULES_H
#define VORN_RULES_UNPACK_RULES_H

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "model/diagnostic.h"

namespace Vorn {

// Room for the unpacked rule document; one more byte holds the NUL behind it.
inline constexpr unsigned kRulesCapacity = 10485760;

// Unpacks a bzip2 stream into Buffer (kRulesCapacity + 1 bytes, the text followed by a NUL)
// and sets Length. Returns the error, none on success; on failure Buffer holds no text.
// Only the bytes written are touched, so the room behind the text costs no memory.
[[nodiscard]] Error Unpack_Rules(const unsigned char* Packed, std::size_t Packed_Length,
                                 std::unique_ptr<char[]>& Buffer, unsigned& Length);
// The same into a vector, whose room is all made (and zeroed) first.
[[nodiscard]] Error Unpack_Rules(const unsigned char* Packed, std::size_t Packed_Length,
                                 std::vector<char>& Buffer, unsigned& Length);

}  // namespace Vorn

#endif
