#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <memory>

#include "disk/disk.h"
#include "disk/module_lock.h"
#include "tests/test_util.h"

namespace Vorn {
namespace {

using Test::File_Exists;
using Test::Scratch_Dir;

TEST(ModuleLock, NamedAfterTheModuleInItsFolder) {
  EXPECT_EQ(Lock_File_Name("Main"), ".Main.vorn-glade.lock");
  EXPECT_EQ(Lock_File_Name("widgets/Main"), "widgets/.Main.vorn-glade.lock");
  EXPECT_EQ(Lock_File_Name("/Main"), "/.Main.vorn-glade.lock");
}

// A run that waited on a lock file which its holder removed must not count the removed file as
// the lock: a third run may meanwhile hold the file that now has the name.
TEST(ModuleLock, AWaiterOnARemovedLockFileTakesTheOneThatHasTheNameNow) {
  Scratch_Dir dir;
  const std::string path = Lock_File_Name(dir.File("Main"));
  auto first = std::make_unique<Module_Lock>(path);
  ASSERT_FALSE(first->Take());
  ASSERT_TRUE(first->Held());
  Module_Lock waiter(path);
  ASSERT_FALSE(waiter.Take());
  EXPECT_FALSE(waiter.Held());
  first.reset();
  EXPECT_FALSE(File_Exists(path));

  auto third = std::make_unique<Module_Lock>(path);
  ASSERT_FALSE(third->Take());
  ASSERT_TRUE(third->Held());
  const Error waited = waiter.Wait(std::chrono::seconds(1));
  ASSERT_TRUE(Has_Failed(waited));
  EXPECT_EQ(waited->Text, "is still held by another run after 1 s");
  EXPECT_FALSE(waiter.Held());

  third.reset();
  ASSERT_FALSE(waiter.Wait(std::chrono::seconds(10)));
  EXPECT_TRUE(waiter.Held());
  EXPECT_TRUE(File_Exists(path));
}

// A file that took the lock file's name while the lock was held (another run's, after this one's
// was removed and made anew) is not this run's to remove.
TEST(ModuleLock, LettingGoRemovesOnlyTheFileThatWasLocked) {
  Scratch_Dir dir;
  const std::string path = Lock_File_Name(dir.File("Main"));
  auto lock = std::make_unique<Module_Lock>(path);
  ASSERT_FALSE(lock->Take());
  ASSERT_TRUE(lock->Held());
  const std::string other = dir.File("other");
  Vorn::Test::Write_File(other, "");
  ASSERT_EQ(rename(other.c_str(), path.c_str()), 0);
  lock.reset();
  EXPECT_TRUE(File_Exists(path));
}

TEST(ModuleLock, AFolderThatTakesNoFileGetsNoLock) {
  Scratch_Dir dir;
  Module_Lock lock(Lock_File_Name(dir.File("missing/Main")));
  const Error result = lock.Take();
  ASSERT_TRUE(Is_Left_Alone(result));
  EXPECT_EQ(result->Text, "cannot be opened (No such file or directory)");
  EXPECT_FALSE(lock.Held());
}

}  // namespace
}  // namespace Vorn
