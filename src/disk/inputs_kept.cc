// A run must not replace what it reads: "vorn-glade window.h" would put the generated header
// over the Glade file and keep the user's text only in window.h.bak.
#include <sys/stat.h>

#include <set>

#include "disk/inputs_kept.h"
#include "output/assemble.h"

namespace Vorn {

namespace {

// What a name stands for on disk, links followed; false when it stands for nothing.
bool Identity_Of(const std::string& Name, struct stat& Identity) {
  return stat(Name.c_str(), &Identity) == 0;
}

bool Same_File(const struct stat& Left, const struct stat& Right) {
  return Left.st_dev == Right.st_dev && Left.st_ino == Right.st_ino;
}

struct Replaceable {
  std::string Name;
  const char* What;  // "output", "backup"
};

// Every file the run may replace: each kind's output and its backup.
std::vector<Replaceable> Replaceable_Files(const std::string& Module,
                                           const std::vector<Blocks_Structure>& Blocks) {
  std::vector<Replaceable> files;
  std::set<std::string> kinds;
  for (const Blocks_Structure& block : Blocks) {
    if (!kinds.insert(block.Extension).second) continue;
    const std::string name = Module + File_Suffix(block.Extension);
    files.push_back({name, "output"});
    files.push_back({name + ".bak", "backup"});
  }
  return files;
}

}  // namespace

Error Check_Inputs_Kept(const std::vector<Run_Input>& Inputs, const std::string& Module,
                        const std::vector<Blocks_Structure>& Blocks) {
  const std::vector<Replaceable> replaceable = Replaceable_Files(Module, Blocks);
  for (const Run_Input& input : Inputs) {
    struct stat input_identity;
    if (!Identity_Of(input.Name, input_identity)) continue;
    for (const Replaceable& file : replaceable) {
      struct stat file_identity;
      if (!Identity_Of(file.Name, file_identity) || !Same_File(input_identity, file_identity)) {
        continue;
      }
      return Diagnostic{Diagnostic::Severity::kError, "", 0,
                        input.What + " " + input.Name + " would be replaced by the " + file.What +
                            " " + file.Name + "; nothing is written."};
    }
  }
  return std::nullopt;
}

}  // namespace Vorn
