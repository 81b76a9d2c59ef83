// The whole conversion: fuzzed Glade bytes through the built-in rules into a fresh folder,
// then the same input again over the files the first run wrote, which must change nothing.
// The generated code must split into C++ tokens with its literals and comments closed, and a
// value must reach it only inside a literal or as a name: the input's value twin converts to
// the same code outside literals (note [value twin] in code_check.h).
#include <dirent.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "driver/converter.h"
#include "rules/built_in.h"
#include "rules/unpack_rules.h"
#include "fuzz/code_check.h"

namespace {

// libxml2 reports every malformed input on standard error; the fuzzer does not need that.
void Ignore_Xml_Message(void*, const char*, ...) {}

struct Rules {
  Rules() {
    if (Vorn::Unpack_Rules(Comprimido, Comprimido_Length, Buffer, Length)) {
      __builtin_trap();
    }
  }
  std::vector<char> Buffer;
  unsigned Length = 0;
};

std::string Make_Folder() {
  const char* base = std::getenv("TMPDIR");
  std::string pattern = std::string(base && *base ? base : "/tmp") + "/vorn-fuzz-XXXXXX";
  if (!mkdtemp(pattern.data())) __builtin_trap();
  return pattern;
}

void Empty_Folder(const std::string& Folder) {
  DIR* dir = opendir(Folder.c_str());
  if (!dir) return;
  while (dirent* entry = readdir(dir)) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") unlink((Folder + "/" + name).c_str());
  }
  closedir(dir);
}

bool Is_Backup(const std::string& Name) {
  return Name.size() >= 4 && Name.compare(Name.size() - 4, 4, ".bak") == 0;
}

// Every file of the folder but the Glade file, by name; backups are removed on the way.
std::map<std::string, std::string> Take_Outputs(const std::string& Folder) {
  std::map<std::string, std::string> outputs;
  DIR* dir = opendir(Folder.c_str());
  if (!dir) return outputs;
  while (dirent* entry = readdir(dir)) {
    const std::string name = entry->d_name;
    if (name == "." || name == ".." || name == "Main.glade") continue;
    const std::string path = Folder + "/" + name;
    if (Is_Backup(name)) {
      unlink(path.c_str());
      continue;
    }
    std::ifstream in(path, std::ios::binary);
    outputs[name] =
        std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  closedir(dir);
  return outputs;
}

// A rerun may add to a callbacks file only where a first line changes when the file is
// finished: "~/" becomes the home folder, and a line that begins inside a module-name
// placeholder stops matching once the placeholder is replaced. Inputs that could spell either
// (also through a character reference or in another encoding) are not held to it.
bool Rerun_May_Differ(const std::uint8_t* Data, std::size_t Size) {
  const std::string_view text(reinterpret_cast<const char*>(Data), Size);
  return text.find('~') != std::string_view::npos || text.find('\xB4') != std::string_view::npos ||
         text.find("&#") != std::string_view::npos;
}

struct Folder {
  Folder() : Path(Make_Folder()) {}
  ~Folder() {
    Empty_Folder(Path);
    rmdir(Path.c_str());
  }
  std::string Path;
};

void Write(const std::string& Path, const std::uint8_t* Data, std::size_t Size) {
  FILE* file = std::fopen(Path.c_str(), "wb");
  if (!file) __builtin_trap();
  if (Size > 0 && std::fwrite(Data, 1, Size, file) != Size) __builtin_trap();
  if (std::fclose(file) != 0) __builtin_trap();
}

// True when the conversion succeeded. Errors are outcomes here, as they are for the program;
// only a crash, a report or code that breaks the checks is a find.
bool Convert(const Rules& Built_In, const std::string& Folder) {
  xmlSetGenericErrorFunc(nullptr, Ignore_Xml_Message);
  Vorn::Converter converter(Folder + "/Main.glade", Built_In.Buffer.data(),
                            static_cast<int>(Built_In.Length));
  return converter.Save_Convertion(Folder + "/Main").empty();
}

// The generated files that are C++: the header and its two hand-written parts, the
// constructors and the callbacks.
const char* const kCode_Files[] = {"Main.h", "Main.hh", "Main.members", "Main.cc", "Main.cpp"};
// Those where a value may stand; the hand-written parts hold none.
const char* const kValue_Files[] = {"Main.h", "Main.cc", "Main.cpp"};

[[noreturn]] void Report(const std::string& What) {
  std::fprintf(stderr, "%s\n", What.c_str());
  __builtin_trap();
}

void Check_Code(const std::map<std::string, std::string>& Outputs) {
  for (const char* name : kCode_Files) {
    auto found = Outputs.find(name);
    if (found == Outputs.end()) continue;
    const std::string error = Vorn::Fuzz::Check_Generated(name, found->second);
    if (!error.empty()) Report("generated code breaks: " + error);
  }
}

// The twin's code outside literals must be the code of the input.
void Check_Twin(const Rules& Built_In, const std::string& Twin,
                const std::map<std::string, std::string>& Outputs) {
  static const Folder folder;
  Empty_Folder(folder.Path);
  Write(folder.Path + "/Main.glade", reinterpret_cast<const std::uint8_t*>(Twin.data()),
        Twin.size());
  // A twin that libxml2 wrote back in a form the converter refuses has nothing to compare.
  if (!Convert(Built_In, folder.Path)) return;
  const std::map<std::string, std::string> twin = Take_Outputs(folder.Path);
  for (const char* name : kValue_Files) {
    auto mine = Outputs.find(name);
    auto its = twin.find(name);
    const bool written = mine != Outputs.end();
    if (written != (its != twin.end())) {
      Report(std::string("only one of the input and its twin wrote ") + name);
    }
    if (!written) continue;
    const std::string difference = Vorn::Fuzz::First_Difference(name, mine->second, its->second);
    if (!difference.empty()) Report("a value reached code as it is: " + difference);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  static const Rules built_in;
  static const Folder folder;
  Empty_Folder(folder.Path);
  Write(folder.Path + "/Main.glade", Data, Size);
  const bool converted = Convert(built_in, folder.Path);
  const std::map<std::string, std::string> first = Take_Outputs(folder.Path);
  if (converted) {
    Check_Code(first);
    const std::string twin =
        Vorn::Fuzz::Value_Twin(std::string_view(reinterpret_cast<const char*>(Data), Size));
    if (!twin.empty()) Check_Twin(built_in, twin, first);
  }
  // The second run reads and merges into everything the first one wrote.
  (void)Convert(built_in, folder.Path);
  if (Take_Outputs(folder.Path) != first && !Rerun_May_Differ(Data, Size)) {
    std::fprintf(stderr, "a rerun on the unchanged file changed its outputs\n");
    __builtin_trap();
  }
  return 0;
}
