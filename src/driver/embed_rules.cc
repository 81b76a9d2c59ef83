// Build-time tool: writes the assembled rule document as a C++ source that defines
// Vorn::Built_In_Rules_Text and Vorn::Built_In_Rules_Length, the text that conversions parse
// without unpacking Comprimido first (see note [plain rules] in src/driver/driver.h).
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// Bytes of the document per line of the array.
constexpr std::size_t kBytesPerLine = 12;

bool Read(const char* Program, const char* Path, std::string& Text) {
  std::ifstream in(Path, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "%s: cannot read %s\n", Program, Path);
    return false;
  }
  Text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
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
  std::ofstream file(argv[2], std::ios::binary | std::ios::trunc);
  file << Source_Of(text);
  file.close();
  if (!file) {
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
    return 1;
  }
  return 0;
}
