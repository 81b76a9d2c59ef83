#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <vector>

#include "disk/disk.h"
#include "disk/identity.h"
#include "disk/leftovers.h"
#include "output/charset.h"

namespace Vorn {

Error Left_Alone(std::string Reason) {
  return Diagnostic{Diagnostic::Severity::kWarning, "", 0, std::move(Reason)};
}
Error Failed(std::string Reason) {
  return Diagnostic{Diagnostic::Severity::kError, "", 0, std::move(Reason)};
}

namespace {

// Read and written in pieces of this size; a piece is never larger than the file.
constexpr std::size_t kChunk = 65536;
// Links followed before a target counts as unreachable, as the kernel's own limit.
constexpr int kMaxLinks = 40;
// What fopen with mode "w" would give a new file before the umask takes its part.
constexpr mode_t kNewFileMode = 0666;
constexpr mode_t kAnyWriteBit = S_IWUSR | S_IWGRP | S_IWOTH;

Error Errno_Failed() { return Failed(std::strerror(errno)); }

// The file is there but may not be read: no permission, a link that leads nowhere, a device
// or socket in its place, a name too long.
bool Refuses_Reading(int Error) {
  return Error == EACCES || Error == EPERM || Error == ELOOP || Error == ENXIO || Error == ENODEV ||
         Error == ENAMETOOLONG;
}

// Closes a descriptor that open handed out.
class Descriptor_Guard {
 public:
  explicit Descriptor_Guard(int Descriptor) : Descriptor(Descriptor) {}
  ~Descriptor_Guard() {
    if (Descriptor >= 0) close(Descriptor);
  }
  Descriptor_Guard(const Descriptor_Guard&) = delete;
  Descriptor_Guard& operator=(const Descriptor_Guard&) = delete;
  int Get() const { return Descriptor; }

 private:
  int Descriptor;
};

// True when Name is a symbolic link that the run must not follow (see note [links]).
bool Is_Foreign_Link(const std::string& Name) {
  struct stat info;
  return lstat(Name.c_str(), &info) == 0 && S_ISLNK(info.st_mode) &&
         !Link_Owner_Trusted(info.st_uid);
}

// The file a name finally stands for: symbolic links are followed, also to a file that does
// not exist yet, so that writing replaces the pointed-to file and the link stays a link.
// Every link on the way must be one the run may follow (see note [links]).
[[nodiscard]] std::string Resolve_Link(const std::string& Name, std::string& Real) {
  Real = Name;
  for (int hop = 0; hop < kMaxLinks; ++hop) {
    struct stat info;
    if (lstat(Real.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return "";
    if (!Link_Owner_Trusted(info.st_uid)) return kForeignLink;
    std::vector<char> target(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : PATH_MAX) +
                             1);
    ssize_t length = readlink(Real.c_str(), target.data(), target.size());
    if (length < 0) return std::strerror(errno);
    if (static_cast<std::size_t>(length) >= target.size()) return "the link changed while read";
    std::string pointed(target.data(), static_cast<std::size_t>(length));
    if (pointed.empty()) return std::strerror(ENOENT);
    Real = pointed.front() == '/' ? pointed : Folder_Of(Real) + "/" + pointed;
  }
  return std::strerror(ELOOP);
}

// note [temporaries]: a temporary's name is its file's name, kTemporaryInfix and six random
// letters and digits. The marker is this program's own, so that the sweep of a killed run's
// leftovers (Remove_Left_Temporaries) never takes a file of the user's for one; the random
// letters keep two runs' temporaries apart. The name is created with O_EXCL, so a file or
// link that stands there already, planted or not, is never opened or followed: another name
// is drawn instead.
constexpr const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kLetterCount = sizeof kLetters - 1;
// Names drawn before creating a temporary counts as failed; a taken name is rare by itself.
constexpr int kNameAttempts = 100;

std::string Random_Letters() {
  unsigned char bytes[kTemporaryUniqueLength];
  std::size_t filled = 0;
  while (filled < sizeof bytes) {
    ssize_t count = getrandom(bytes + filled, sizeof bytes - filled, 0);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) break;
    filled += static_cast<std::size_t>(count);
  }
  // Without the kernel's randomness the names are still unique enough: O_EXCL keeps them apart.
  static unsigned counter = 0;
  for (std::size_t i = filled; i < sizeof bytes; ++i) {
    bytes[i] = static_cast<unsigned char>((getpid() >> (i * 3)) + ++counter * 7 + i);
  }
  std::string letters;
  for (unsigned char byte : bytes) letters += kLetters[byte % kLetterCount];
  return letters;
}

// A new, empty temporary for Target, open for writing; -1 with errno set when none could be made.
// What stood at a name passed over goes into Said (note [foreign names]).
int Create_Temporary(Disk_Interface& Disk, const std::string& Target, std::string& Name,
                     std::vector<Diagnostic>& Said) {
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    Name = Target + std::string(kTemporaryInfix) + Disk.Temporary_Letters();
    int descriptor = Disk.Create_Temporary(Target, Name);
    if (descriptor >= 0 || errno != EEXIST) return descriptor;
    struct stat info;
    if (lstat(Name.c_str(), &info) == 0) {
      if (Error foreign = Foreign_Temporary(Name, info)) Said.push_back(std::move(*foreign));
    }
  }
  errno = EEXIST;
  return -1;
}

mode_t Mode_For_New_File() {
  // The umask can only be read by setting it; the process has one thread.
  mode_t mask = umask(0);
  umask(mask);
  return kNewFileMode & ~mask;
}

// A write that takes nothing counts as an input/output error.
int Write_All(int Descriptor, const std::string& Bytes) {
  std::size_t written = 0;
  while (written < Bytes.size()) {
    std::size_t piece = std::min(kChunk, Bytes.size() - written);
    ssize_t count = write(Descriptor, Bytes.data() + written, piece);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return -1;
    if (count == 0) {
      errno = EIO;
      return -1;
    }
    written += static_cast<std::size_t>(count);
  }
  return 0;
}

}  // namespace

int Real_Disk::Create_Temporary(const std::string&, const std::string& Name) {
  return open(Name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
}

int Real_Disk::Write(const std::string&, int Descriptor, const std::string& Bytes) {
  return Write_All(Descriptor, Bytes);
}

int Real_Disk::Sync(const std::string&, int Descriptor) { return fsync(Descriptor); }

int Real_Disk::Rename(const std::string& Temporary, const std::string& Target) {
  return rename(Temporary.c_str(), Target.c_str());
}

// The folder's names on disk, the one of Target just renamed with them. A folder that may not
// be opened is left to its own commit too.
void Real_Disk::Sync_Folder(const std::string& Folder, const std::string&) {
  Descriptor_Guard folder(open(Folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.Get() >= 0 && fsync(folder.Get()) != 0) return;
}

std::string Real_Disk::Temporary_Letters() { return Random_Letters(); }

Disk_Interface& Default_Disk() {
  static Real_Disk disk;
  return disk;
}

Error Foreign_Temporary(const std::string& Name, const struct stat& Info) {
  const auto warning = [&](const char* Format, std::vector<std::string> Arguments) {
    return Diagnostic{Diagnostic::Severity::kWarning, "", 0, Format, std::move(Arguments)};
  };
  if (S_ISLNK(Info.st_mode)) {
    return warning(N_("%s: a symbolic link stands at a temporary's name; it is left alone"),
                   {Name});
  }
  if (S_ISDIR(Info.st_mode)) {
    return warning(N_("%s: a folder stands at a temporary's name; it is left alone"), {Name});
  }
  if (!S_ISREG(Info.st_mode)) {
    return warning(N_("%s: a device, pipe or socket stands at a temporary's name; it is left "
                      "alone"),
                   {Name});
  }
  if (Info.st_uid != Working_User()) {
    return warning(N_("%s: a file of user %s stands at a temporary's name; it is left alone"),
                   {Name, std::to_string(Info.st_uid)});
  }
  // A hard link: the file is someone's under another name too.
  if (Info.st_nlink > 1) {
    return warning(N_("%s: a file that has another name too stands at a temporary's name; it "
                      "is left alone"),
                   {Name});
  }
  return {};
}

bool Leads_Through_Foreign_Link(const std::string& Name) {
  std::string real;
  return Resolve_Link(Name, real) == kForeignLink;
}

std::string Folder_Of(const std::string& Path) {
  std::string::size_type slash = Path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : Path.substr(0, slash);
}

// Other errors (a full disk, too many open files) are failures.
bool Refuses_Creation(int Error) {
  return Error == ENOENT || Error == ENOTDIR || Error == EACCES || Error == EPERM ||
         Error == EROFS || Error == ENAMETOOLONG || Error == ELOOP || Error == EISDIR;
}


// A file holding a NUL byte is read whole, NUL bytes and all, so nothing behind one is lost.
Error Read_Old_Text(const std::string& Name, std::string& Utf8) {
  Utf8.clear();
  if (Is_Foreign_Link(Name)) return Left_Alone(kForeignLink);
  // O_NONBLOCK keeps a named pipe in the output's place from stalling the run.
  Descriptor_Guard file(open(Name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (file.Get() < 0) {
    // Only a missing file counts as new: one that exists but does not open is left alone,
    // as taking it for empty would replace it, hand-written code and all, with an empty backup.
    if (errno == ENOENT || errno == ENOTDIR) return {};
    std::string reason = std::string("it cannot be opened (") + std::strerror(errno) + ")";
    // A file that may not be read is refused; one the run had no room to open (no descriptor
    // or memory left) is a failure, as the file could not be written either.
    if (Refuses_Reading(errno)) return Left_Alone(reason);
    return Failed(reason);
  }
  struct stat info;
  if (fstat(file.Get(), &info) != 0) return Errno_Failed();
  // A directory or a device in the file's place is neither read nor replaced.
  if (!S_ISREG(info.st_mode)) return Left_Alone("it is not a regular file");
  // Read straight into a text of the size the file has, growing it only if the file grew.
  std::string bytes(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 0) + 1, '\0');
  std::size_t length = 0;
  while (true) {
    if (length == bytes.size()) bytes.resize(bytes.size() + kChunk);
    ssize_t count = read(file.Get(), &bytes[length], bytes.size() - length);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return Errno_Failed();
    if (count == 0) break;
    length += static_cast<std::size_t>(count);
  }
  bytes.resize(length);
  Utf8 = Latin1_To_Utf8(bytes);
  return {};
}

File_Replacement::~File_Replacement() {
  if (Descriptor >= 0) close(Descriptor);
  if (!Temporary.empty()) unlink(Temporary.c_str());
}

Error File_Replacement::Begin(const std::string& Name) {
  std::string error = Resolve_Link(Name, Target);
  if (!error.empty()) return Left_Alone(error);
  struct stat info;
  if (lstat(Target.c_str(), &info) == 0) {
    // A link put there since it was resolved is not followed: the name changed under the run.
    if (S_ISLNK(info.st_mode)) return Left_Alone("the link changed while read");
    return Prepare(&info, nullptr);
  }
  if (errno != ENOENT) return Left_Alone(std::strerror(errno));
  return Prepare(nullptr, nullptr);
}

// note [links]: an output's name may be a symbolic link, which is followed, so that a module
// kept elsewhere is written where it is; but only a link of the user the run works as, or of
// root. Any other link was put there by someone else, who could make it lead where the run
// may write and they may not; the file is then left alone with a warning. Where the run works
// in another user's folder it takes on that user's identity (note [identity]), so their own
// links lead only where they could write themselves. A backup's name is never followed: a
// link there is replaced by the backup, as is any other name the run makes.
bool File_Replacement::Backup_Model(const std::string& Of, struct stat& Model) {
  return stat(Of.c_str(), &Model) == 0 && S_ISREG(Model.st_mode);
}

Error File_Replacement::Begin_Backup(const std::string& Name, const std::string& Of) {
  Target = Name;
  struct stat info;
  struct stat model;
  const bool has_model = Backup_Model(Of, model);
  if (lstat(Target.c_str(), &info) == 0) {
    // See note [foreign names]: said only once the backup stands in its place.
    if (S_ISLNK(info.st_mode)) {
      Replaced_Notice = Diagnostic{Diagnostic::Severity::kWarning, "", 0,
                                   N_("%s: a symbolic link stood at this name; the backup "
                                      "replaced it as a name, and what it pointed to is untouched"),
                                   {Target}};
    } else {
      if (S_ISREG(info.st_mode) && info.st_uid != Working_User()) {
        Replaced_Notice =
            Diagnostic{Diagnostic::Severity::kWarning, "", 0,
                       N_("%s: a file of user %s stood at this name; the backup replaced it"),
                       {Target, std::to_string(info.st_uid)}};
      }
      return Prepare(&info, has_model ? &model : nullptr);
    }
  } else if (errno != ENOENT) {
    return Left_Alone(std::strerror(errno));
  }
  return Prepare(nullptr, has_model ? &model : nullptr);
}

Error File_Replacement::Prepare(const struct stat* Info, const struct stat* Model) {
  if (Info) {
    Target_Exists = true;
    if (!S_ISREG(Info->st_mode)) return Left_Alone("it is not a regular file");
    // The mode bits, not access(): a file made read-only on purpose stays so even for root.
    if ((Info->st_mode & kAnyWriteBit) == 0) return Left_Alone("it is read-only");
    // AT_EACCESS: asked with the file-system identity that the run works with.
    if (faccessat(AT_FDCWD, Target.c_str(), W_OK, AT_EACCESS) != 0) {
      return Left_Alone(std::strerror(errno));
    }
  }
  Take_Mode(Info, Model);
  Descriptor = Create_Temporary(Disk, Target, Temporary, Said);
  if (Descriptor < 0) {
    Temporary.clear();
    if (Refuses_Creation(errno)) return Left_Alone(std::strerror(errno));
    return Errno_Failed();
  }
  return {};
}

void File_Replacement::Take_Mode(const struct stat* Info, const struct stat* Model) {
  const struct stat* kept = Model ? Model : Info;
  if (kept) {
    Mode = kept->st_mode & (Model ? 0777 : 07777);
    Keep_Owner = true;
    Owner = kept->st_uid;
    Group = kept->st_gid;
  } else {
    Mode = Mode_For_New_File();
  }
}

// note [empty backups]: the backup of a missing or empty file holds no text, and an empty file
// cannot be torn: a crash leaves it missing or empty, and either is that backup. So where
// nothing stands at its name, as on a first run, it is created in place, with O_EXCL and
// O_NOFOLLOW as a temporary is (never through a link, never over a name made meanwhile), and
// takes the mode and owner that the temporary would; no temporary, no rename. Where anything
// stands there (an old backup, a link of anyone's, a name made since it was looked at), the
// backup replaces it as any backup does.
Error File_Replacement::Make_Empty_Backup(const std::string& Name, const std::string& Of) {
  const auto replaced = [&]() {
    const Error begun = Begin_Backup(Name, Of);
    return begun ? begun : Commit("");
  };
  struct stat info;
  if (lstat(Name.c_str(), &info) == 0 || errno != ENOENT) return replaced();
  struct stat model;
  const bool has_model = Backup_Model(Of, model);
  Target = Name;
  Take_Mode(nullptr, has_model ? &model : nullptr);
  const int descriptor = Disk.Create_Temporary(Name, Name);
  if (descriptor < 0) {
    if (errno == EEXIST) return replaced();
    if (Refuses_Creation(errno)) return Left_Alone(std::strerror(errno));
    return Errno_Failed();
  }
  if (Keep_Owner) {
    [[maybe_unused]] int kept = fchown(descriptor, Owner, Group);
  }
  const bool moded = fchmod(descriptor, Mode) == 0;
  const int mode_error = errno;
  const bool closed = close(descriptor) == 0;
  if (moded && closed) return {};
  // A backup that could not take its mode is no backup: the name is left as it was found.
  const int error = moded ? errno : mode_error;
  unlink(Name.c_str());
  errno = error;
  return Errno_Failed();
}

// note [syncs]: what a run promises is that a failed or interrupted write, a crash or a
// power cut included, never leaves a torn or empty file in place of a good one, and never
// loses the previous text of a file it replaces. Each sync is there for one of these, and
// only where it buys it:
// - the temporary's data, before the rename, when the text replaces a file that holds one
//   or is the backup of such a file: without it a crash can leave the new name on a file
//   whose data never reached the disk. A new file (a first run) replaces nothing, and an
//   empty text has no data to lose, so neither is synced;
// - the folder, after a backup's rename, when the file behind it is replaced next: it puts
//   the backup's name on disk before the old file's name goes over to the new text, so the
//   previous text is always under one of the two names.
// The folder is not synced after a file's own rename: a crash then leaves the whole old file
// or the whole new one, both good. That a finished run survives a power cut is not promised:
// the rename is on disk within the file system's commit interval.
Error File_Replacement::Commit(const std::string& Bytes, bool Keeps_Old_Text) {
  if (Keep_Owner) {
    // Keeps the owner of a replaced file where the user may (root rewriting another's file);
    // elsewhere the new file is the user's, as any file the user writes. Before fchmod, which
    // a change of owner could undo.
    [[maybe_unused]] int kept = fchown(Descriptor, Owner, Group);
  }
  if (fchmod(Descriptor, Mode) != 0) return Errno_Failed();
  if (Disk.Write(Target, Descriptor, Bytes) != 0) return Errno_Failed();
  const bool guards_a_text = !Bytes.empty() && (Target_Exists || Keeps_Old_Text);
  if (guards_a_text && Disk.Sync(Target, Descriptor) != 0) {
    return Errno_Failed();
  }
  int descriptor = Descriptor;
  Descriptor = -1;
  if (close(descriptor) != 0) return Errno_Failed();
  if (Disk.Rename(Temporary, Target) != 0) {
    return Errno_Failed();
  }
  Temporary.clear();
  if (Replaced_Notice) Said.push_back(std::move(*Replaced_Notice));
  if (Keeps_Old_Text) Disk.Sync_Folder(Folder_Of(Target), Target);
  return {};
}

}  // namespace Vorn
