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
using Test::Write_File;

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
    ASSERT_FALSE(identity.Take_For(dir.Path()));
    EXPECT_EQ(Working_User(), kNobody);
    EXPECT_TRUE(Link_Owner_Trusted(kNobody));
    EXPECT_TRUE(Link_Owner_Trusted(0));
    EXPECT_FALSE(Link_Owner_Trusted(kNobody - 1));
  }
  EXPECT_EQ(Working_User(), 0u);
  EXPECT_FALSE(Link_Owner_Trusted(kNobody));
}

// Whose identity reading a file calls for: the owners of the folders its name is looked up in
// and of the links on its way count; the file's own owner and a folder left by ".." do not.
TEST(RunIdentity, AnInputIsReadAsWhoeverChoosesWhatItsNameStandsFor) {
  if (geteuid() != 0) GTEST_SKIP() << "only root may take on another user's identity";
  struct Row {
    const char* name;
    const char* input;  // in the scratch folder, which holds root/ (root's) and user/ (kNobody's)
    unsigned working_user;
    std::string refused;
  };
  const Row rows[] = {
      {"a file of root's in root's folder", "root/file", 0, ""},
      {"a file of the user's in root's folder", "root/users_file", 0, ""},
      {"a file of root's in the user's folder", "user/roots_file", kNobody, ""},
      {"a file beside the user's folder, by way of it", "user/../root/file", 0, ""},
      {"a link of the user's in root's folder", "root/users_link", kNobody, ""},
      {"a missing file in the user's folder", "user/none", kNobody, ""},
      {"a folder of a third user's in the user's", "user/third/file", 0,
       "the folders on its path belong to more than one other user (65533, 65534)"},
  };
  Scratch_Dir dir;
  const auto made = [&dir](const std::string& Name, uid_t Owner) {
    ASSERT_EQ(lchown(dir.File(Name).c_str(), Owner, Owner), 0);
  };
  for (const char* folder : {"root", "user", "user/third"}) {
    ASSERT_EQ(mkdir(dir.File(folder).c_str(), 0755), 0);
  }
  made("user", kNobody);
  made("user/third", kNobody - 1);
  for (const char* file : {"root/file", "root/users_file", "user/roots_file", "user/third/file"}) {
    Write_File(dir.File(file), "text\n");
  }
  made("root/users_file", kNobody);
  ASSERT_EQ(symlink("file", dir.File("root/users_link").c_str()), 0);
  made("root/users_link", kNobody);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Run_Identity identity;
    const Error taken = identity.Take_For_Input(dir.File(row.input));
    EXPECT_EQ(taken ? taken->Text : "", row.refused);
    EXPECT_EQ(!taken, row.refused.empty());
    EXPECT_EQ(Working_User(), row.working_user);
  }
  EXPECT_EQ(Working_User(), 0u);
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
        return !identity.Take_For(Folder) && Working_User() == 0 &&
               !Link_Owner_Trusted(kNobody);
      },
      dir.Path()));
}

}  // namespace
}  // namespace Vorn
