#include <bzlib.h>

#include "rules/unpack_rules.h"

namespace Vorn {

namespace {

// Buffer has room for kRulesCapacity + 1 bytes.
Error Unpack_Into(const unsigned char* Packed, std::size_t Packed_Length, char* Buffer,
                  unsigned& Length) {
  Length = kRulesCapacity;
  // bzlib takes a non-const source pointer but only reads it.
  char* source = const_cast<char*>(reinterpret_cast<const char*>(Packed));
  int status = BZ2_bzBuffToBuffDecompress(Buffer, &Length, source,
                                          static_cast<unsigned>(Packed_Length), 0, 0);
  if (status != BZ_OK) {
    // A failed or truncated unpack must never be parsed as rules.
    Length = 0;
    Buffer[0] = '\0';
    return Diagnostic{Diagnostic::Severity::kError, "", 0,
                      status == BZ_OUTBUFF_FULL ? "Built-in rules do not fit their buffer."
                                                : "Built-in rules could not be unpacked."};
  }
  Buffer[Length] = '\0';
  return std::nullopt;
}

}  // namespace

Error Unpack_Rules(const unsigned char* Packed, std::size_t Packed_Length,
                   std::unique_ptr<char[]>& Buffer, unsigned& Length) {
  // Left uninitialised on purpose: pages that the unpacking never writes are never made.
  Buffer.reset(new char[kRulesCapacity + 1]);
  return Unpack_Into(Packed, Packed_Length, Buffer.get(), Length);
}

Error Unpack_Rules(const unsigned char* Packed, std::size_t Packed_Length,
                   std::vector<char>& Buffer, unsigned& Length) {
  Buffer.assign(kRulesCapacity + 1, '\0');
  return Unpack_Into(Packed, Packed_Length, Buffer.data(), Length);
}

}  // namespace Vorn
