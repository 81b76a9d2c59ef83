// The command-line driver: the built-in rule document and the module name.
#ifndef VORN_DRIVER_DRIVER_H
#define VORN_DRIVER_DRIVER_H

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "driver/converter.h"

// The built-in rule document as one bzip2 stream, made from rules/vorn-glade.xml by the build.
extern const unsigned char Comprimido[];
extern const std::size_t Comprimido_Length;

namespace Vorn {

// Room for the unpacked rule document; one more byte holds the NUL behind it.
inline constexpr unsigned kRulesCapacity = 10485760;

// Unpacks a bzip2 stream into Buffer (kRulesCapacity + 1 bytes, the text followed by a NUL)
// and sets Length. Returns the error text, empty on success; on failure Buffer holds no text.
// Only the bytes written are touched, so the room behind the text costs no memory.
[[nodiscard]] std::string Unpack_Rules(const unsigned char* Packed, std::size_t Packed_Length,
                                       std::unique_ptr<char[]>& Buffer, unsigned& Length);
// The same into a vector, whose room is all made (and zeroed) first.
[[nodiscard]] std::string Unpack_Rules(const unsigned char* Packed, std::size_t Packed_Length,
                                       std::vector<char>& Buffer, unsigned& Length);

// Called first in main: opens each closed standard descriptor on /dev/null and ignores SIGPIPE.
// False when a closed one could not be opened (the run must then not open any file).
[[nodiscard]] bool Prepare_Standard_Streams();

// The argument without its last '.' and everything after it, wherever that '.' stands.
std::string Module_Name(const std::string& Source);

// The error text for a module whose base name the generated makefile cannot hold (a space,
// '#', ':', '$', '%', a line break and the like); empty for a name that may be used.
[[nodiscard]] std::string Check_Module_Name(const std::string& Module);

}  // namespace Vorn

#endif
