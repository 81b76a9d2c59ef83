// Build-time tool: writes the assembled rule document as a C++ source that defines
// Vorn::Built_In_Rules_Text and Vorn::Built_In_Rules_Length, the text that conversions parse
// without unpacking Comprimido first (see note [plain rules] in src/driver/driver.h).
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// Bytes of the document per line of the literal.
constexpr std::size_t kBytesPerLine = 96;

bool Read(const char* Program, const char* Path, std::string& Text) {
  std::ifstream in(Path, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "%s: cannot read %s\n", Program, Path);
    return false;
  }
  Text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

// One byte inside a string literal. Octal escapes are written with three digits, so that a
// digit behind one is never read as part of it.
void Append_Byte(std::string& Out, unsigned char Byte) {
  if (Byte == '"' || Byte == '\\') {
    Out += '\\';
    Out += static_cast<char>(Byte);
  } else if (Byte >= 0x20 && Byte < 0x7F && Byte != '?') {
    // '?' is escaped too: two of them could begin a trigraph in older dialects.
    Out += static_cast<char>(Byte);
  } else {
    const char digits[] = {'\\', static_cast<char>('0' + (Byte >> 6)),
                           static_cast<char>('0' + ((Byte >> 3) & 7)),
                           static_cast<char>('0' + (Byte & 7))};
    Out.append(digits, sizeof digits);
  }
}

std::string Source_Of(const std::string& Text) {
  std::string out =
      "// Generated from the assembled rule document by vorn-embed-rules. Do not edit.\n"
      "#include <cstddef>\n\n"
      "namespace Vorn {\n"
      "extern const char Built_In_Rules_Text[];\n"
      "extern const std::size_t Built_In_Rules_Length;\n\n"
      "const char Built_In_Rules_Text[] =";
  for (std::size_t start = 0; start < Text.size(); start += kBytesPerLine) {
    out += "\n    \"";
    const std::size_t end = std::min(Text.size(), start + kBytesPerLine);
    for (std::size_t i = start; i < end; ++i) Append_Byte(out, static_cast<unsigned char>(Text[i]));
    out += '"';
  }
  if (Text.empty()) out += " \"\"";
  out += ";\nconst std::size_t Built_In_Rules_Length = " + std::to_string(Text.size()) +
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
  std::ofstream file(argv[2], std::ios::binary | std::ios::trunc);
  file << Source_Of(text);
  file.close();
  if (!file) {
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
    return 1;
  }
  return 0;
}
