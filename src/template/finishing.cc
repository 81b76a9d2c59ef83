#include "template/finishing.h"

#include <cctype>

#include "template/template.h"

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

std::string Finish_Output(std::string_view Expanded) {
  std::string output;
  output.reserve(Expanded.size());  // every byte yields at most one
  std::size_t position = 0;
  while (position < Expanded.size()) {
    const char byte = Expanded[position];
    const bool opens_region = (byte == '+' || byte == '-') && position + 1 < Expanded.size() &&
                              Expanded[position + 1] == '(';
    if (opens_region) {
      const std::size_t start = position + 2;
      std::size_t close = Expanded.find(')', start);
      if (close == std::string_view::npos) close = Expanded.size();
      Append_Folded(output, Expanded.substr(start, close - start), byte == '+');
      position = close + 1;
    } else if (byte == '\\') {
      if (position + 1 < Expanded.size()) output.push_back(Expanded[position + 1]);
      position += 2;
    } else {
      output.push_back(byte);
      ++position;
    }
  }
  return output;
}

}  // namespace Vorn::Template_Internal

namespace Vorn {

std::string MakeOutput(const char* Template, xmlNodePtr Node, xmlNodePtr Root) {
  return Template_Internal::Finish_Output(PrepareOutput(Template, Node, Root, false));
}

}  // namespace Vorn
