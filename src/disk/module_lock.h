// The lock that keeps runs writing one module apart.
#ifndef VORN_DISK_MODULE_LOCK_H
#define VORN_DISK_MODULE_LOCK_H

#include <chrono>
#include <string>
#include <utility>

#include "disk/disk.h"

namespace Vorn {

// An advisory lock (flock) on a file in the module's folder that keeps runs writing one module
// apart (see note [module lock]).
class Module_Lock {
 public:
  explicit Module_Lock(std::string Path) : Path(std::move(Path)) {}
  ~Module_Lock();  // a held lock: its file is removed, then the lock is let go
  Module_Lock(const Module_Lock&) = delete;
  Module_Lock& operator=(const Module_Lock&) = delete;

  // Takes the lock unless another run holds it, then Held() stays false. Left alone: the
  // folder takes no new file (it is missing or read-only), so the run goes on without a lock.
  [[nodiscard]] Error Take();
  // Tries again after short, growing pauses until the lock is held or Longest is over.
  [[nodiscard]] Error Wait(std::chrono::seconds Longest);
  bool Held() const { return Is_Held; }
  const std::string& File() const { return Path; }

 private:
  [[nodiscard]] Error Attempt();
  void Let_Go();

  std::string Path;
  int Descriptor = -1;
  bool Is_Held = false;
};

// The lock file of a module: "." and the base name and ".vorn-glade.lock" in its folder.
std::string Lock_File_Name(const std::string& Module);

}  // namespace Vorn

#endif
