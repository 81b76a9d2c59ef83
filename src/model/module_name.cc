// The module name and the characters its makefile cannot hold.
#include "model/module_name.h"

#include <cstdio>
#include <string_view>

namespace Vorn {

namespace {

// The module name is written unquoted into the makefile's rules and into the shell commands
// of its recipes: the characters that POSIX says the shell may need quoted, and ':' for make,
// would cut or change those lines ("my window.obj:" is two targets).
constexpr std::string_view kRefusedInModuleNames = "|&;<>()$`\\\"' \t\n*?[#~=%:";

bool Is_Control(unsigned char Byte) { return Byte < 0x20 || Byte == 0x7F; }

// What a user is told the name holds.
std::string Describe(unsigned char Byte) {
  if (Byte == ' ') return "a space";
  if (Byte == '\t') return "a tab";
  if (Byte == '\n' || Byte == '\r') return "a line break";
  if (Is_Control(Byte)) return "a control character";
  return std::string("'") + static_cast<char>(Byte) + "'";
}

// The name as it reads on one line: control characters as C escapes.
std::string Printable(std::string_view Name) {
  std::string text;
  for (char byte : Name) {
    if (!Is_Control(static_cast<unsigned char>(byte))) {
      text += byte;
      continue;
    }
    char escape[8];
    std::snprintf(escape, sizeof escape, "\\x%02X", static_cast<unsigned char>(byte));
    text += escape;
  }
  return text;
}

}  // namespace

// An argument without any '.' is taken whole as the module name.
std::string Module_Name(const std::string& Source) {
  std::string::size_type dot = Source.rfind('.');
  return dot == std::string::npos ? Source : Source.substr(0, dot);
}

// Only the base name is written into the files, so it is the name checked.
std::string Module_Base_Name(const std::string& Module) {
  std::string::size_type slash = Module.rfind('/');
  return slash == std::string::npos ? Module : Module.substr(slash + 1);
}

// Only the base name is written into the files; the folders in front of it may hold anything.
Error Check_Module_Name(const std::string& Module) {
  const std::string base = Module_Base_Name(Module);
  for (char byte : base) {
    const unsigned char value = static_cast<unsigned char>(byte);
    if (!Is_Control(value) && kRefusedInModuleNames.find(byte) == std::string_view::npos) {
      continue;
    }
    return Diagnostic{Diagnostic::Severity::kError, "", 0,
                      "The module name \"" + Printable(base) + "\" holds " + Describe(value) +
                          ", which its makefile cannot hold; rename the Glade file."};
  }
  return std::nullopt;
}

}  // namespace Vorn
