// Whose powers a run uses in the folder of its module.
#ifndef VORN_DISK_IDENTITY_H
#define VORN_DISK_IDENTITY_H

#include <string>
#include <vector>

#include "disk/disk.h"

namespace Vorn {

// The user whose file-system identity the run has now (its file-system user id).
unsigned Working_User();

// True when a symbolic link of Owner may be followed: it is the working user's or root's.
bool Link_Owner_Trusted(unsigned Owner);

// The identity a run works with in the folder of its module (see note [identity]): another
// user who can change what the folder's path stands for is taken on for every file the run
// touches there, when the run may; the run's own identity comes back as this ends.
class Run_Identity {
 public:
  Run_Identity() = default;
  ~Run_Identity();
  Run_Identity(const Run_Identity&) = delete;
  Run_Identity& operator=(const Run_Identity&) = delete;

  // Looks at the owners of Folder and of the folders and links on its path. Failed when the
  // path is in the hands of more than one other user, or that user's identity could not be
  // taken on although the run may take it.
  [[nodiscard]] Error Take_For(const std::string& Folder);
  // The same for reading the input file Name (see note [inputs read]). Failed also when Name
  // is a link that the working user may not follow.
  [[nodiscard]] Error Take_For_Input(const std::string& Name);
  // True while another user's identity is taken on.
  bool Taken_On() const { return Taken; }

 private:
  void Give_Back();

  bool Taken = false;
  unsigned Own_User = 0;
  unsigned Own_Group = 0;
  std::vector<unsigned> Own_Groups;
};

}  // namespace Vorn

#endif
