// Trimming of the values that path queries hand back.
#include <string_view>

#include "paths/trim.h"

namespace Vorn {
namespace {

// The front loses 0x01..0x1F and keeps leading spaces; the back loses 0x01..0x20.
constexpr unsigned char kLastFrontTrimmed = 0x1F;
constexpr unsigned char kLastBackTrimmed = 0x20;
// A one-byte text survives only when its byte lies in this range.
constexpr unsigned char kFirstVisibleSingle = 0x21;
constexpr unsigned char kLastVisibleSingle = 0x7F;

bool In_Range(char Byte, unsigned char First, unsigned char Last) {
  const auto value = static_cast<unsigned char>(Byte);
  return value >= First && value <= Last;
}

}  // namespace

std::string_view Trim_Ctrl_Chars(std::string_view Text) {
  if (Text.size() == 1) {
    return In_Range(Text[0], kFirstVisibleSingle, kLastVisibleSingle) ? Text : Text.substr(1);
  }
  std::size_t first = 0;
  while (first < Text.size() && In_Range(Text[first], 0x01, kLastFrontTrimmed)) ++first;
  std::size_t end = Text.size();
  while (end > first && In_Range(Text[end - 1], 0x01, kLastBackTrimmed)) --end;
  return Text.substr(first, end - first);
}

std::string Remove_Ctrl_Chars(const char* Text) {
  return std::string(Trim_Ctrl_Chars(Text ? Text : ""));
}

}  // namespace Vorn
