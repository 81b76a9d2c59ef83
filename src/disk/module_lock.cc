#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>

#include "disk/disk.h"
#include "disk/module_lock.h"
#include "model/module_name.h"

namespace Vorn {

namespace {

constexpr std::string_view kLockSuffix = ".vorn-glade.lock";
// The pauses between tries grow from the first to the longest: a run that waits notices a lock
// let go within the longest, and a long wait costs a few dozen tries a second.
constexpr std::chrono::milliseconds kFirstPause{1};
constexpr std::chrono::milliseconds kLongestPause{32};

// The folder takes no new file: every output there is refused as well.
bool Folder_Refuses(int Error) {
  return Error == ENOENT || Error == ENOTDIR || Error == EACCES || Error == EPERM || Error == EROFS;
}

bool Same_File(const struct stat& Left, const struct stat& Right) {
  return Left.st_dev == Right.st_dev && Left.st_ino == Right.st_ino;
}

void Pause(std::chrono::milliseconds Length) {
  timespec left = {static_cast<std::time_t>(Length.count() / 1000),
                   static_cast<long>(Length.count() % 1000) * 1000000};
  while (nanosleep(&left, &left) != 0 && errno == EINTR) {
  }
}

}  // namespace

std::string Lock_File_Name(const std::string& Module) {
  std::string::size_type slash = Module.rfind('/');
  std::string folder = slash == std::string::npos ? "" : Module.substr(0, slash + 1);
  return folder + "." + Module_Base_Name(Module) + std::string(kLockSuffix);
}

// note [module lock]: a run takes an exclusive flock on the module's lock file before it reads
// the first old text and holds it until the last file is renamed into place, so two runs on
// one module (Main.glade and Main.ui under a parallel make) merge one after the other and
// neither loses the other's units. The lock file does not stay: the run removes it while it
// still holds the lock, so an unchanged rerun leaves the folder as it was. A run that waited
// on it then holds a file that no longer has that name; it sees so and takes the lock anew on
// the file that the name stands for now. A run that is killed leaves the file but not the lock
// (the kernel lets go of it), and the next run takes and removes it. A folder that takes no
// new file (missing, read-only) gets no lock, since none of the module's temporaries can be
// made there either; only an output that is a link to a file elsewhere is then written
// without one.
Error Module_Lock::Attempt() {
  while (true) {
    if (Descriptor < 0) {
      // O_NOFOLLOW: root writing another user's module makes no file where a link points.
      // O_NONBLOCK: a named pipe in the lock's place does not stall the run.
      Descriptor =
          open(Path.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
      if (Descriptor < 0) {
        std::string reason = std::string("cannot be opened (") + std::strerror(errno) + ")";
        if (Folder_Refuses(errno)) return Left_Alone(reason);
        return Failed(reason);
      }
    }
    struct stat held;
    if (fstat(Descriptor, &held) != 0) return Failed(std::strerror(errno));
    if (!S_ISREG(held.st_mode)) return Failed("is not a regular file");
    if (flock(Descriptor, LOCK_EX | LOCK_NB) != 0) {
      if (errno == EINTR) continue;
      if (errno == EWOULDBLOCK) return {};
      return Failed(std::string("cannot be taken (") + std::strerror(errno) + ")");
    }
    struct stat named;
    if (stat(Path.c_str(), &named) == 0 && Same_File(held, named)) {
      Is_Held = true;
      return {};
    }
    // The run that held it removed it as it let go.
    close(Descriptor);
    Descriptor = -1;
  }
}

Error Module_Lock::Take() { return Attempt(); }

Error Module_Lock::Wait(std::chrono::seconds Longest) {
  const auto deadline = std::chrono::steady_clock::now() + Longest;
  std::chrono::milliseconds pause = kFirstPause;
  while (!Is_Held) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      return Failed("is still held by another run after " + std::to_string(Longest.count()) + " s");
    }
    Pause(std::min(pause, left));
    pause = std::min(pause * 2, kLongestPause);
    if (Error result = Attempt()) return result;
  }
  return {};
}

// Only the empty file this run holds is removed, never one that has taken its name meanwhile.
void Module_Lock::Let_Go() {
  if (Descriptor < 0) return;
  struct stat held;
  struct stat named;
  if (Is_Held && fstat(Descriptor, &held) == 0 && lstat(Path.c_str(), &named) == 0 &&
      Same_File(held, named) && held.st_size == 0) {
    unlink(Path.c_str());
  }
  close(Descriptor);
  Descriptor = -1;
  Is_Held = false;
}

Module_Lock::~Module_Lock() { Let_Go(); }

}  // namespace Vorn
