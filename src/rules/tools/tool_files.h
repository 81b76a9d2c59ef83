// The reading and writing of whole files, shared by the build programs that make the built-in
// rule document; each says what failed on standard error, after the program's name.
#ifndef VORN_RULES_TOOLS_TOOL_FILES_H
#define VORN_RULES_TOOLS_TOOL_FILES_H

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

namespace Vorn::Tools {

inline bool Read(const char* Program, const char* Path, std::string& Text) {
  std::ifstream in(Path, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "%s: cannot read %s\n", Program, Path);
    return false;
  }
  Text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

inline bool Write(const char* Program, const char* Path, const std::string& Text) {
  std::ofstream file(Path, std::ios::binary | std::ios::trunc);
  file << Text;
  file.close();
  if (!file) std::fprintf(stderr, "%s: cannot write %s\n", Program, Path);
  return static_cast<bool>(file);
}

}  // namespace Vorn::Tools

#endif
