// The disk layer: an old text read, a file replaced all or nothing, and what became of each.
#ifndef VORN_DISK_DISK_H
#define VORN_DISK_DISK_H

#include <sys/stat.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "disk/disk_interface.h"
#include "model/diagnostic.h"

namespace Vorn {

// note [disk outcome]: what became of one operation on one file is an Error: none when it was
// done; a warning when the file is left alone (the run still succeeds); an error when it
// failed. Its text is the reason, which the message that names the file quotes.
Error Left_Alone(std::string Reason);
Error Failed(std::string Reason);
inline bool Is_Left_Alone(const Error& Outcome) {
  return Outcome && Outcome->Level == Diagnostic::Severity::kWarning;
}
inline bool Has_Failed(const Error& Outcome) {
  return Outcome && Outcome->Level == Diagnostic::Severity::kError;
}

// The file's bytes, read whole, from ISO-8859-1 into UTF-8; a missing file gives the empty
// text. A file that exists but is not a regular file or cannot be opened is left alone.
[[nodiscard]] Error Read_Old_Text(const std::string& Name, std::string& Utf8);

// A temporary is named after the file it replaces: this marker, which no other program's
// files carry, then six letters and digits drawn at random (see note [temporaries]).
inline constexpr std::string_view kTemporaryInfix = ".vorn-glade-tmp-";
inline constexpr std::size_t kTemporaryUniqueLength = 6;

// What a file is refused for when its name is a symbolic link of someone else.
inline constexpr const char* kForeignLink = "it is a symbolic link of another user";

// note [foreign names]: a run makes some names for itself, its temporaries and its backups,
// and replaces or passes over what it finds at them without asking: a backup's name is
// replaced as a name, a temporary's is left alone. Where what stands there is not a plain file
// of the working user (an old backup, a killed run's leftover), someone else put it there, and
// the run says so in a warning: the user or the one who reads the run's log learns of it,
// although no file changes but the ones the run writes anyway.

// The warning about what stands at Name (Info, from lstat), a temporary's name, which the run
// leaves alone; none for a plain file of the working user.
Error Foreign_Temporary(const std::string& Name, const struct stat& Info);

// True when Name, or a link it leads to, is a symbolic link that the run must not follow
// (see note [links]).
bool Leads_Through_Foreign_Link(const std::string& Name);

// The folder of a path: what stands in front of its last '/', "." when there is none.
std::string Folder_Of(const std::string& Path);

// Creating a file is refused where the target stands (a missing or read-only folder, no
// permission): the output is then left alone. Any other error is a failure.
bool Refuses_Creation(int Error);

// Replaces a file all or nothing: the bytes go into a temporary beside the real file, which is
// renamed over it only once it is written and on disk. An output that is a symbolic link is
// followed when the link is the working user's or root's; a backup is replaced as a name
// (see note [links]).
class File_Replacement {
 public:
  explicit File_Replacement(Disk_Interface& Disk = Default_Disk()) : Disk(Disk) {}
  ~File_Replacement();  // removes a temporary that was not renamed
  File_Replacement(const File_Replacement&) = delete;
  File_Replacement& operator=(const File_Replacement&) = delete;

  // Checks that the output Name (or the file its link leads to) may be replaced and creates
  // the temporary beside it. A new file takes the mode that the umask leaves.
  [[nodiscard]] Error Begin(const std::string& Name);
  // The same for the backup Name of the file Of. A link in the backup's place is replaced,
  // never followed. The backup takes the permission bits, owner and group of Of (it holds Of's
  // text, so it is as private as Of and stays its owner's).
  [[nodiscard]] Error Begin_Backup(const std::string& Name, const std::string& Of);
  // The backup Name of the file Of when it holds the empty text, made at once: in place where
  // nothing stands at Name, else as Begin_Backup and Commit make it. See note [empty backups].
  [[nodiscard]] Error Make_Empty_Backup(const std::string& Name, const std::string& Of);
  // Writes Bytes into the temporary, with the mode of the file it replaces, and renames it.
  // Keeps_Old_Text says that Bytes are the only other copy of a text that the caller replaces
  // next: they and their name are then on disk before this returns. See note [syncs].
  [[nodiscard]] Error Commit(const std::string& Bytes, bool Keeps_Old_Text = false);
  // True once Begin found a file in the target's place, which Commit replaces.
  bool Replaces_A_File() const { return Target_Exists; }
  // The warnings about what stood at the names it used (note [foreign names]), in order; a
  // backup's once Commit has replaced it.
  const std::vector<Diagnostic>& Notices() const { return Said; }

 private:
  // Takes the mode and owner of what stands at Target (Info, from lstat), or of Model, and
  // creates the temporary.
  [[nodiscard]] Error Prepare(const struct stat* Info, const struct stat* Model);
  // The mode and owner a new text takes: those of Info or of Model, else a new file's.
  void Take_Mode(const struct stat* Info, const struct stat* Model);
  // The backup's model: the file Of when it is a regular file.
  static bool Backup_Model(const std::string& Of, struct stat& Model);

  Disk_Interface& Disk;
  std::string Target;
  std::string Temporary;
  bool Target_Exists = false;
  int Descriptor = -1;
  std::vector<Diagnostic> Said;
  Error Replaced_Notice;  // said once the backup has replaced what stood at its name
  unsigned Mode = 0;
  bool Keep_Owner = false;
  unsigned Owner = 0;
  unsigned Group = 0;
};

}  // namespace Vorn

#endif
