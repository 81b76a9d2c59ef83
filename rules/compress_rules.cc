// Build-time tool: compresses the rule document with bzip2 (block size 9) into a C++
// source that defines Comprimido and Comprimido_Length.
#include <bzlib.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s rules.xml output.cc\n", argv[0]);
    return 1;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
    return 1;
  }
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // bzip2 never grows a text by more than 1% plus 600 bytes.
  std::vector<char> packed(text.size() + text.size() / 100 + 601);
  unsigned packed_length = static_cast<unsigned>(packed.size());
  int status = BZ2_bzBuffToBuffCompress(packed.data(), &packed_length, text.data(),
                                        static_cast<unsigned>(text.size()), 9, 0, 0);
  if (status != BZ_OK) {
    std::fprintf(stderr, "%s: bzip2 failed with status %d\n", argv[0], status);
    return 1;
  }
  std::string out = "// Generated from rules/vorn-glade.xml by vorn-compress-rules. Do not edit.\n"
                    "#include <cstddef>\n\n"
                    "extern const unsigned char Comprimido[];\n"
                    "extern const std::size_t Comprimido_Length;\n\n"
                    "const unsigned char Comprimido[] = {";
  for (unsigned i = 0; i < packed_length; ++i) {
    if (i % 16 == 0) out += "\n  ";
    out += std::to_string(static_cast<unsigned char>(packed[i])) + ",";
  }
  out += "\n};\nconst std::size_t Comprimido_Length = " + std::to_string(packed_length) + ";\n";
  std::ofstream file(argv[2], std::ios::binary | std::ios::trunc);
  file << out;
  file.close();
  if (!file) {
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
    return 1;
  }
  return 0;
}
