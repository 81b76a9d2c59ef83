// The whole conversion: fuzzed Glade bytes through the built-in rules into a fresh folder,
// then the same input again over the files the first run wrote.
#include <dirent.h>
#include <libxml/parser.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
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
  // The second run reads and merges into everything the first one wrote.
  Convert(built_in, folder.Path);
  return 0;
}
