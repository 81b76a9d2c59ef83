#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <memory>

#include "disk/disk.h"
#include "disk/leftovers.h"

namespace Vorn {

namespace {

struct Directory_Close {
  void operator()(DIR* Directory) const { closedir(Directory); }
};

bool Is_Letter_Or_Digit(char Byte) {
  return (Byte >= 'A' && Byte <= 'Z') || (Byte >= 'a' && Byte <= 'z') ||
         (Byte >= '0' && Byte <= '9');
}

// Name is one of Names, kTemporaryInfix and the letters and digits that mkstemp puts in.
bool Is_Temporary_Of(std::string_view Name, const std::set<std::string, std::less<>>& Names) {
  const std::size_t tail = kTemporaryInfix.size() + kTemporaryUniqueLength;
  if (Name.size() <= tail) return false;
  const std::string_view file = Name.substr(0, Name.size() - tail);
  const std::string_view unique = Name.substr(Name.size() - kTemporaryUniqueLength);
  return Name.substr(file.size(), kTemporaryInfix.size()) == kTemporaryInfix &&
         std::all_of(unique.begin(), unique.end(), Is_Letter_Or_Digit) &&
         Names.find(file) != Names.end();
}

}  // namespace

// Called with the lock held: no other run writes one of these files now, so a temporary of one
// is what a killed run left (see note [temporaries]). What bears the marker but is a link, a
// folder, a file of another user or a file with a second name is no temporary of a run: it
// stays, with a warning. The names of earlier versions' temporaries (".tmp-" and six letters)
// are those a user may give a file of their own, so they stay as well, and quietly: this run
// has no use for those names.
std::vector<Diagnostic> Remove_Left_Temporaries(const std::string& Prefix,
                                                const std::set<std::string, std::less<>>& Names) {
  std::vector<Diagnostic> said;
  std::unique_ptr<DIR, Directory_Close> directory(opendir(Prefix.empty() ? "." : Prefix.c_str()));
  if (!directory) return said;
  while (const dirent* entry = readdir(directory.get())) {
    if (!Is_Temporary_Of(entry->d_name, Names)) continue;
    const std::string path = Prefix + entry->d_name;
    struct stat info;
    if (lstat(path.c_str(), &info) != 0) continue;
    if (Error foreign = Foreign_Temporary(path, info)) {
      said.push_back(std::move(*foreign));
    } else {
      unlink(path.c_str());
    }
  }
  return said;
}

}  // namespace Vorn
