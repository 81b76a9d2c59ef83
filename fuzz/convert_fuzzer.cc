// The whole conversion: fuzzed Glade bytes through the built-in rules into a fresh folder,
// then the same input again over the files the first run wrote, which must change nothing.
#include <dirent.h>
#include <libxml/parser.h>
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
#include "driver/driver.h"

namespace {

// libxml2 reports every malformed input on standard error; the fuzzer does not need that.
void Ignore_Xml_Message(void*, const char*, ...) {}

struct Rules {
  Rules() {
    if (!Vorn::Unpack_Rules(Comprimido, Comprimido_Length, Buffer, Length).empty()) {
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

void Convert(const Rules& Built_In, const std::string& Folder) {
  xmlSetGenericErrorFunc(nullptr, Ignore_Xml_Message);
  Vorn::Converter converter(Folder + "/Main.glade", Built_In.Buffer.data(),
                            static_cast<int>(Built_In.Length));
  // Errors are outcomes here, as they are for the program; only a crash or a report is a find.
  (void)converter.Save_Convertion(Folder + "/Main");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  static const Rules built_in;
  static const Folder folder;
  Empty_Folder(folder.Path);
  Write(folder.Path + "/Main.glade", Data, Size);
  Convert(built_in, folder.Path);
  const std::map<std::string, std::string> first = Take_Outputs(folder.Path);
  // The second run reads and merges into everything the first one wrote.
  Convert(built_in, folder.Path);
  if (Take_Outputs(folder.Path) != first && !Rerun_May_Differ(Data, Size)) {
    std::fprintf(stderr, "a rerun on the unchanged file changed its outputs\n");
    __builtin_trap();
  }
  return 0;
}
