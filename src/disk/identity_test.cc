#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "disk/identity.h"
#include "tests/test_util.h"

namespace Vorn {
namespace {

using Test::kNobody;
using Test::Scratch_Dir;

// Runs Check in a child process, which may change its own powers; true when it held there.
bool Holds_In_A_Child(bool (*Check)(const std::string& Folder), const std::string& Folder) {
  const pid_t child = fork();
  if (child == 0) _exit(Check(Folder) ? 0 : 1);
  int status = 0;
  return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// See note [identity]: root in another user's folder works as that user, and as itself again
// once the identity ends.
TEST(RunIdentity, RootInAnotherUsersFolderWorksAsThatUser) {
  if (geteuid() != 0) GTEST_SKIP() << "only root may take on another user's identity";
  Scratch_Dir dir;
  ASSERT_EQ(chown(dir.Path().c_str(), kNobody, kNobody), 0);
  {
    Run_Identity identity;
    ASSERT_TRUE(identity.Take_For(dir.Path()).Done());
    EXPECT_EQ(Working_User(), kNobody);
    EXPECT_TRUE(Link_Owner_Trusted(kNobody));
    EXPECT_TRUE(Link_Owner_Trusted(0));
    EXPECT_FALSE(Link_Owner_Trusted(kNobody - 1));
  }
  EXPECT_EQ(Working_User(), 0u);
  EXPECT_FALSE(Link_Owner_Trusted(kNobody));
}

// Root of a user namespace that may not set groups cannot take on another identity: it
// works as itself, as any other user does, and its links rule still holds.
TEST(RunIdentity, RootThatMayNotSetGroupsWorksAsItself) {
  if (geteuid() != 0) GTEST_SKIP() << "only root may take on another user's identity";
  Scratch_Dir dir;
  ASSERT_EQ(chown(dir.Path().c_str(), kNobody, kNobody), 0);
  EXPECT_TRUE(Holds_In_A_Child(
      [](const std::string& Folder) {
        __user_cap_header_struct header = {_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct data[2] = {};
        if (syscall(SYS_capget, &header, data) != 0) return false;
        data[0].effective &= ~(1u << CAP_SETGID);
        if (syscall(SYS_capset, &header, data) != 0) return false;
        Run_Identity identity;
        return identity.Take_For(Folder).Done() && Working_User() == 0 &&
               !Link_Owner_Trusted(kNobody);
      },
      dir.Path()));
}

}  // namespace
}  // namespace Vorn
