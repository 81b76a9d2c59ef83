#include "template/finishing.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "template/expand.h"

namespace Vorn::Template_Internal {
namespace {

// Only ASCII bytes fold (by the locale); bytes from 0x80 up stay, so UTF-8 never depends on it.
void Append_Folded(std::string& Output, std::string_view Region, bool Upper) {
  for (const char byte : Region) {
    const unsigned char value = static_cast<unsigned char>(byte);
    if (value >= 0x80) {
      Output.push_back(byte);
    } else {
      Output.push_back(static_cast<char>(Upper ? std::toupper(value) : std::tolower(value)));
    }
  }
}

}  // namespace

// Only a backslash or a '(' behind '+' or '-' changes anything, so the bytes between them are
// copied in stretches: the result is that of reading the text byte by byte from the front.
std::string Finish_Output(std::string_view Expanded) {
  std::string output;
  Finish_Output(Expanded, output);
  return output;
}

void Finish_Output(std::string_view Expanded, std::string& output) {
  output.clear();
  output.reserve(Expanded.size());  // every byte yields at most one
  std::size_t position = 0;
  std::size_t search = 0;
  // The next backslash and the next '(' at or after search, each found by memchr and kept
  // until the search passes it.
  std::size_t backslash = 0, parenthesis = 0;
  bool backslash_known = false, parenthesis_known = false;
  auto next = [&Expanded](char Byte, std::size_t From) {
    const void* found = From < Expanded.size()
                            ? std::memchr(Expanded.data() + From, Byte, Expanded.size() - From)
                            : nullptr;
    return found ? static_cast<std::size_t>(static_cast<const char*>(found) - Expanded.data())
                 : Expanded.size();
  };
  while (position < Expanded.size()) {
    if (!backslash_known || backslash < search) backslash = next('\\', search);
    if (!parenthesis_known || parenthesis < search) parenthesis = next('(', search);
    backslash_known = parenthesis_known = true;
    const std::size_t special = std::min(backslash, parenthesis);
    if (special == Expanded.size()) break;
    if (Expanded[special] == '\\') {
      output.append(Expanded, position, special - position);
      if (special + 1 < Expanded.size()) output.push_back(Expanded[special + 1]);
      position = search = special + 2;
      continue;
    }
    // A '(' opens a region only behind a '+' or '-' that no escape has taken.
    const bool opens_region =
        special > position && (Expanded[special - 1] == '+' || Expanded[special - 1] == '-');
    if (!opens_region) {
      search = special + 1;
      continue;
    }
    output.append(Expanded, position, special - 1 - position);
    const std::size_t start = special + 1;
    std::size_t close = Expanded.find(')', start);
    if (close == std::string_view::npos) close = Expanded.size();
    Append_Folded(output, Expanded.substr(start, close - start), Expanded[special - 1] == '+');
    position = search = close + 1;
  }
  if (position < Expanded.size()) output.append(Expanded, position, std::string_view::npos);
}

}  // namespace Vorn::Template_Internal

namespace Vorn {

std::string MakeOutput(const char* Template, xmlNodePtr Node, xmlNodePtr Root,
                       const Expansion_Context* Context) {
  return Template_Internal::Finish_Output(PrepareOutput(Template, Node, Root, false, Context));
}

}  // namespace Vorn
