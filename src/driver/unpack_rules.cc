#include <bzlib.h>

#include "driver/driver.h"

namespace Vorn {

std::string Unpack_Rules(const unsigned char* Packed, std::size_t Packed_Length,
                         std::unique_ptr<char[]>& Buffer, unsigned& Length) {
  // Left uninitialised on purpose: pages that the unpacking never writes are never made.
  Buffer.reset(new char[kRulesCapacity + 1]);
  Length = kRulesCapacity;
  // bzlib takes a non-const source pointer but only reads it.
  char* source = const_cast<char*>(reinterpret_cast<const char*>(Packed));
  int status = BZ2_bzBuffToBuffDecompress(Buffer.get(), &Length, source,
                                          static_cast<unsigned>(Packed_Length), 0, 0);
  if (status != BZ_OK) {
    // A failed or truncated unpack must never be parsed as rules.
    Length = 0;
    Buffer[0] = '\0';
    return status == BZ_OUTBUFF_FULL ? "Built-in rules do not fit their buffer."
                                     : "Built-in rules could not be unpacked.";
  }
  Buffer[Length] = '\0';
  return "";
}

}  // namespace Vorn
