// Trimming of the values that path queries hand back.
#include <string_view>

#include "paths/paths.h"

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

std::string Remove_Ctrl_Chars(const char* Text) {
  const std::string_view text = Text ? Text : "";
  if (text.size() == 1) {
    return In_Range(text[0], kFirstVisibleSingle, kLastVisibleSingle) ? std::string(text)
                                                                      : std::string();
  }
  std::size_t first = 0;
  while (first < text.size() && In_Range(text[first], 0x01, kLastFrontTrimmed)) ++first;
  std::size_t end = text.size();
  while (end > first && In_Range(text[end - 1], 0x01, kLastBackTrimmed)) --end;
  return std::string(text.substr(first, end - first));
}

}  // namespace Vorn
