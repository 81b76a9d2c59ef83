// Build-time tool: writes the assembled rule document as a C++ source that defines
// Vorn::Built_In_Rules_Text and Vorn::Built_In_Rules_Length, the text that conversions parse
// without unpacking Comprimido first (see note [plain rules] in src/rules/built_in.h), its
// references to '>' written plain (note [plain greater-than]).
#include <cstdio>
#include <string>

#include "rules/tools/tool_files.h"

namespace {

using Vorn::Tools::Read;
using Vorn::Tools::Write;

// Bytes of the document per line of the array.
constexpr std::size_t kBytesPerLine = 12;

bool Starts_At(const std::string& Text, std::size_t Position, const char* Prefix) {
  return Text.compare(Position, std::char_traits<char>::length(Prefix), Prefix) == 0;
}

// The position behind the first End at or after From, or the text's end.
std::size_t Behind(const std::string& Text, std::size_t From, const char* End) {
  const std::size_t found = Text.find(End, From);
  return found == std::string::npos ? Text.size() : found + std::char_traits<char>::length(End);
}

// The position behind a declaration that begins at From ("<!DOCTYPE ..."): its '>' is the
// first outside quotes and outside an internal subset's brackets.
std::size_t Behind_Declaration(const std::string& Text, std::size_t From) {
  int depth = 0;
  char quote = 0;
  for (std::size_t i = From + 2; i < Text.size(); ++i) {
    const char byte = Text[i];
    if (quote) {
      if (byte == quote) quote = 0;
    } else if (byte == '"' || byte == '\'') {
      quote = byte;
    } else if (byte == '[') {
      ++depth;
    } else if (byte == ']') {
      --depth;
    } else if (byte == '>' && depth <= 0) {
      return i + 1;
    }
  }
  return Text.size();
}

// note [plain greater-than]: the text conversions parse writes each "&gt;" of the document's
// content and attribute values as the '>' it stands for, which XML allows there, so that the
// parser meets a third fewer references (each costs it as much as a dozen plain bytes); the
// tree it builds is the same, and a test holds the two documents' trees to one. Comments,
// CDATA sections, processing instructions and declarations keep their text as it is, and a
// '>' after "]]" stays a reference, since "]]>" may not stand in content.
std::string With_Plain_Greater_Than(const std::string& Text) {
  std::string out;
  out.reserve(Text.size());
  for (std::size_t i = 0; i < Text.size();) {
    std::size_t end = i;
    if (Starts_At(Text, i, "<!--")) {
      end = Behind(Text, i + 4, "-->");
    } else if (Starts_At(Text, i, "<![CDATA[")) {
      end = Behind(Text, i + 9, "]]>");
    } else if (Starts_At(Text, i, "<?")) {
      end = Behind(Text, i + 2, "?>");
    } else if (Starts_At(Text, i, "<!")) {
      end = Behind_Declaration(Text, i);
    } else if (Starts_At(Text, i, "&gt;") &&
               !(out.size() >= 2 && out.compare(out.size() - 2, 2, "]]") == 0)) {
      out += '>';
      i += 4;
      continue;
    } else {
      end = i + 1;
    }
    out.append(Text, i, end - i);
    i = end;
  }
  return out;
}

// An array of numbers, not a string literal: a literal of the document's length is longer than
// the 65,536 bytes that compilers must take, and clang's pedantic warnings say so. The NUL
// behind the text is the array's last element.
std::string Source_Of(const std::string& Text) {
  std::string out =
      "// Generated from the assembled rule document by vorn-embed-rules. Do not edit.\n"
      "#include <cstddef>\n\n"
      "namespace Vorn {\n"
      "extern const char Built_In_Rules_Text[];\n"
      "extern const std::size_t Built_In_Rules_Length;\n\n"
      "const char Built_In_Rules_Text[] = {";
  constexpr char kHexDigits[] = "0123456789ABCDEF";
  for (std::size_t i = 0; i < Text.size(); ++i) {
    if (i % kBytesPerLine == 0) out += "\n   ";
    // A character literal holds any byte as a char, whether char is signed or not.
    const unsigned char byte = static_cast<unsigned char>(Text[i]);
    const char literal[] = {' ', '\'', '\\', 'x', kHexDigits[byte >> 4], kHexDigits[byte & 15],
                            '\'', ','};
    out.append(literal, sizeof literal);
  }
  out += "\n    0};\nconst std::size_t Built_In_Rules_Length = " + std::to_string(Text.size()) +
         ";\n}  // namespace Vorn\n";
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s assembled.xml output.cc\n", argv[0]);
    return 1;
  }
  std::string text;
  if (!Read(argv[0], argv[1], text)) return 1;
  return Write(argv[0], argv[2], Source_Of(With_Plain_Greater_Than(text))) ? 0 : 1;
}
