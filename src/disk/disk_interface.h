// The steps of the disk that a sound system may still fail, behind an interface tests fake.
#ifndef VORN_DISK_DISK_INTERFACE_H
#define VORN_DISK_DISK_INTERFACE_H

#include <string>

namespace Vorn {

// note [disk interface]: the steps of a replacement that fail on a sound system (no space or
// descriptor left, an input/output error) and the letters of a temporary's name are asked of a
// Disk_Interface, which tests fake to fail a step, count the syncs or plant a file at a known
// name, as they cannot fill a disk; Real_Disk does each step on the disk itself. Each step is
// on the temporary of Target, the file that the temporary replaces.
class Disk_Interface {
 public:
  virtual ~Disk_Interface() = default;
  // Creates the temporary Name (or Target itself, for an empty backup: note [empty backups]):
  // only when nothing stands there, never through a link, open for writing. -1 with errno set
  // when it could not be made.
  virtual int Create_Temporary(const std::string& Target, const std::string& Name) = 0;
  // Writes Bytes whole; 0, or -1 with errno set.
  virtual int Write(const std::string& Target, int Descriptor, const std::string& Bytes) = 0;
  // Puts the temporary's data on disk; 0, or -1 with errno set.
  virtual int Sync(const std::string& Target, int Descriptor) = 0;
  // Renames the temporary over Target; 0, or -1 with errno set.
  virtual int Rename(const std::string& Temporary, const std::string& Target) = 0;
  // Puts Folder's names on disk after Target's rename. A file system that cannot sync a
  // folder is left to its own commit: this step has no failure.
  virtual void Sync_Folder(const std::string& Folder, const std::string& Target) = 0;
  // Six letters and digits for a temporary's name, drawn afresh for each try.
  virtual std::string Temporary_Letters() = 0;
};

// The disk itself, with random letters from the kernel.
class Real_Disk : public Disk_Interface {
 public:
  int Create_Temporary(const std::string& Target, const std::string& Name) override;
  int Write(const std::string& Target, int Descriptor, const std::string& Bytes) override;
  int Sync(const std::string& Target, int Descriptor) override;
  int Rename(const std::string& Temporary, const std::string& Target) override;
  void Sync_Folder(const std::string& Folder, const std::string& Target) override;
  std::string Temporary_Letters() override;
};

// A Real_Disk, for the callers that name no disk; it keeps no state.
Disk_Interface& Default_Disk();

}  // namespace Vorn

#endif
