// Build-time tool: assembles the rule document from its main text and the table files that
// go into it before its closing tag, writes the assembled text, and compresses it with bzip2
// (block size 9) into a C++ source that defines Comprimido and Comprimido_Length.
#include <bzlib.h>

#include <cstdio>
#include <string>
#include <vector>

#include "rules/tools/tool_files.h"

namespace {

using Vorn::Tools::Read;
using Vorn::Tools::Write;

// Where the tables go: in front of the document's closing tag.
constexpr const char* kClosingTag = "</vorn-glade>";

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s output.cc assembled.xml rules.xml [tables.xml...]\n",
                 argv[0]);
    return 1;
  }
  std::string text;
  if (!Read(argv[0], argv[3], text)) return 1;
  std::string tables;
  for (int i = 4; i < argc; ++i) {
    std::string table;
    if (!Read(argv[0], argv[i], table)) return 1;
    tables += table;
  }
  const std::size_t closing = text.rfind(kClosingTag);
  if (closing == std::string::npos) {
    std::fprintf(stderr, "%s: %s has no %s\n", argv[0], argv[3], kClosingTag);
    return 1;
  }
  text.insert(closing, tables);
  if (!Write(argv[0], argv[2], text)) return 1;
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
  return Write(argv[0], argv[1], out) ? 0 : 1;
}
