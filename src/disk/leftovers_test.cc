/*
 * Checks the sweep of left temporaries by planting one entry at a chosen name in a fresh scratch
 * folder, running the sweep, then looking at whether the entry still stands and what was said. The
 * first test walks a table of names and kinds of entry; the second covers ownership. Warnings are
 * compared as whole printed lines, so a change of their wording fails here too.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "disk/leftovers.h"
#include "driver/diagnostics.h"
#include "tests/test_util.h"

namespace Vorn {
namespace {

using Test::File_Exists;
using Test::Scratch_Dir;
using Test::Write_File;

// See note [temporaries]: only what a run of this program made and a killed run left goes; a
// name that merely looks like one, or anything but a plain file of the working user, stays.
TEST(LeftTemporaries, OnlyARunsOwnTemporariesAreRemoved) {
  struct Row {
    const char* name;
    const char* file;
    // A plain function pointer, so the makers capture nothing. They return void because ASSERT_EQ
    // needs that; its failure ends the maker, not the row.
    void (*make)(const std::string& Path);
    bool removed;
    // Null expects silence, both for a file that is removed and for a name that does not match.
    const char* said;  // after the name, what the sweep says of what stays
  };
  auto plain = [](const std::string& Path) { Write_File(Path, ""); };
  // The last six characters are tested as the random part: "tmp-short" yields "-short", which
  // fails on its '-', and "ab_def" fails on its '_'.
  const Row rows[] = {
      {"a temporary of a file", "Main.h.vorn-glade-tmp-Ab3xY9", plain, true, nullptr},
      {"a temporary of a backup", "Main.h.bak.vorn-glade-tmp-000000", plain, true, nullptr},
      {"an earlier version's name", "Main.h.tmp-abcdef", plain, false, nullptr},
      {"an earlier version's name of a backup", "Main.h.bak.tmp-Zz9912", plain, false, nullptr},
      {"letters that are no random ones", "Main.h.vorn-glade-tmp-ab_def", plain, false, nullptr},
      {"too few letters", "Main.h.vorn-glade-tmp-short", plain, false, nullptr},
      {"another module's", "Other.h.vorn-glade-tmp-abcdef", plain, false, nullptr},
      {"a link",
       "Main.h.vorn-glade-tmp-Linked",
       [](const std::string& Path) {
         Write_File(Path + "-target", "");
         ASSERT_EQ(symlink((Path + "-target").c_str(), Path.c_str()), 0);
       },
       false, ": a symbolic link stands at a temporary's name; it is left alone\n"},
      {"a link to nothing",
       "Main.h.vorn-glade-tmp-Dangle",
       [](const std::string& Path) { ASSERT_EQ(symlink("nowhere", Path.c_str()), 0); },
       false, ": a symbolic link stands at a temporary's name; it is left alone\n"},
      {"a folder",
       "Main.h.vorn-glade-tmp-Folder",
       [](const std::string& Path) { ASSERT_EQ(mkdir(Path.c_str(), 0755), 0); },
       false, ": a folder stands at a temporary's name; it is left alone\n"},
      {"a file with a second name",
       "Main.h.vorn-glade-tmp-Second",
       [](const std::string& Path) {
         // This name ends in "-first", whose '-' keeps it from matching, so only the second name
         // draws a warning.
         Write_File(Path + "-first", "mine\n");
         ASSERT_EQ(link((Path + "-first").c_str(), Path.c_str()), 0);
       },
       false,
       ": a file that has another name too stands at a temporary's name; it is left alone\n"},
      {"a named pipe",
       "Main.h.vorn-glade-tmp-Piping",
       [](const std::string& Path) { ASSERT_EQ(mkfifo(Path.c_str(), 0600), 0); },
       false,
       ": a device, pipe or socket stands at a temporary's name; it is left alone\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // A new folder for each row, since an entry left by an earlier one would add its warning.
    Scratch_Dir dir;
    row.make(dir.File(row.file));
    std::string said;
    // The slash is needed: the sweep joins Prefix and the entry's name as they are.
    for (const Diagnostic& notice : Remove_Left_Temporaries(dir.Path() + "/", {"Main.h", "Main.h.bak"})) {
      said += Diagnostic_Line(notice);
    }
    // For the link to nothing this holds only if File_Exists looks at the link itself.
    EXPECT_EQ(File_Exists(dir.File(row.file)), !row.removed);
    EXPECT_EQ(said, row.said ? "vorn-glade: warning: " + dir.File(row.file) + row.said : "");
  }
}

TEST(LeftTemporaries, AFileOfAnotherUserStays) {
  if (geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
  Scratch_Dir dir;
  // The name that the first test sees removed, so the owner alone makes the difference.
  const std::string file = dir.File("Main.h.vorn-glade-tmp-Ab3xY9");
  Write_File(file, "");
  ASSERT_EQ(chown(file.c_str(), Vorn::Test::kNobody, Vorn::Test::kNobody), 0);
  const std::vector<Diagnostic> said = Remove_Left_Temporaries(dir.Path() + "/", {"Main.h"});
  EXPECT_TRUE(File_Exists(file));
  // Stops the test before said[0] is read from an empty list.
  ASSERT_EQ(said.size(), 1u);
  EXPECT_EQ(Diagnostic_Line(said[0]), "vorn-glade: warning: " + file +
                                          ": a file of user 65534 stands at a temporary's name; "
                                          "it is left alone\n");
}

}  // namespace
}  // namespace Vorn
