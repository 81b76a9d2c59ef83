#include <cstring>

#include "rules/condition_list.h"

namespace Vorn {

namespace {

// Between conditions every control byte, the space and every byte of a non-ASCII
// UTF-8 character is passed over.
bool Is_Blank(char Byte) {
  unsigned char value = static_cast<unsigned char>(Byte);
  return value <= 0x20 || value >= 0x80;
}

// The first Wanted at or after From whose byte before is not a backslash; null if none.
// Every search starts right after a delimiter, so a Wanted at From always counts.
const char* Find_Unescaped(const char* From, char Wanted) {
  for (const char* at = std::strchr(From, Wanted); at; at = std::strchr(at + 1, Wanted)) {
    if (at[-1] != '\\') return at;
  }
  return nullptr;
}

// The closing quote of the condition that opens at Open, or null when the condition
// lacks its '>', its opening quote or its closing quote.
const char* Find_Condition_End(const char* Open) {
  const char* path_end = Find_Unescaped(Open + 1, '>');
  if (!path_end) return nullptr;
  const char* value_start = Find_Unescaped(path_end + 1, '"');
  if (!value_start) return nullptr;
  return Find_Unescaped(value_start + 1, '"');
}

}  // namespace

std::optional<std::vector<std::string>> Cut_Condition_List(const char* List) {
  std::vector<std::string> conditions;
  if (!List) return conditions;
  const char* at = List;
  while (true) {
    while (*at != '\0' && Is_Blank(*at)) ++at;
    if (*at == '\0') return conditions;
    if (*at != '<') return std::nullopt;
    const char* close = Find_Condition_End(at);
    if (!close) return std::nullopt;
    conditions.emplace_back(at, close + 1);
    at = close + 1;
  }
}

}  // namespace Vorn
