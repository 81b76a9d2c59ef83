#include "template/escapes.h"

#include "template/expand.h"
#include "template/scan_text.h"

namespace Vorn::Template_Internal {
namespace {

// The value of Byte as a digit of Base (8, 10 or 16), or Base when it is no such digit.
unsigned Digit_Value(char Byte, unsigned Base) {
  unsigned value = Base;
  if (Is_Decimal_Digit(Byte)) value = static_cast<unsigned>(Byte - '0');
  if (Byte >= 'a' && Byte <= 'f') value = static_cast<unsigned>(Byte - 'a' + 10);
  if (Byte >= 'A' && Byte <= 'F') value = static_cast<unsigned>(Byte - 'A' + 10);
  return value < Base ? value : Base;
}

// Every digit of the run counts, however many; only the number modulo 256 is kept.
Decoded_Escape Decode_Number(const char* Digits, unsigned Base, std::size_t Prefix_Length) {
  unsigned value = 0;
  std::size_t count = 0;
  for (unsigned digit; (digit = Digit_Value(Digits[count], Base)) < Base; ++count) {
    value = (value * Base + digit) % 256;
  }
  return {static_cast<char>(value), Prefix_Length + count};
}

}  // namespace

Decoded_Escape Decode_Escape(const char* Escape) {
  const char letter = Escape[1];
  switch (letter) {
    case '\0':
      return {'\0', 1};
    case 'n':
      return {'\n', 2};
    case 't':
      return {'\t', 2};
    case 'r':
      return {'\r', 2};
    case 'v':
      return {'\v', 2};
    case 'f':
      return {'\f', 2};
    case 'a':
      return {'\a', 2};
    case 'b':
      return {'\b', 2};
    case 'e':
    case 'E':
      return {'\x1B', 2};
    case 'd':
      return Decode_Number(Escape + 2, 10, 2);
    case 'x':
      return Decode_Number(Escape + 2, 16, 2);
    default:
      break;
  }
  if (Digit_Value(letter, 8) < 8) return Decode_Number(Escape + 1, 8, 1);
  // '8' and '9' start no number: like every byte without a meaning, they stand for themselves.
  return {letter, 2};
}

}  // namespace Vorn::Template_Internal

namespace Vorn {

char FormatCharacter(const char* Escape) { return Template_Internal::Decode_Escape(Escape).Byte; }

}  // namespace Vorn
