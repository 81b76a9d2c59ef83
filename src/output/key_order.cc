#include <algorithm>

#include "output/assemble.h"

namespace Vorn {

// Bytewise and unsigned, so that the default key of 0xFF bytes sorts after every key a name
// can spell and the file layout does not depend on whether char is signed on the platform.
bool Key_Comes_Before(const std::string& Left, const std::string& Right) {
  return std::lexicographical_compare(
      Left.begin(), Left.end(), Right.begin(), Right.end(), [](char Left_Byte, char Right_Byte) {
        return static_cast<unsigned char>(Left_Byte) < static_cast<unsigned char>(Right_Byte);
      });
}

}  // namespace Vorn
