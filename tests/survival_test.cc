// What real use does to a module and to the runs that write it, through the built program:
// closed and unread standard streams, odd module names, callbacks files saved on another
// system, permissions, files of another user. Each case is a situation, what the files hold
// after the run, standard output and error, and the status a build system goes by.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <string>
#include <vector>

#include "tests/test_util.h"

namespace Vorn::Test {
namespace {

const std::string kBanner =
    "\nCriando o M\xF3"
    "dulo por Wexmoor\n\n";
const std::string kFirstWindow = Window(Button("button1", "on_button1_clicked"));
const std::string kSecondWindow =
    Window(Button("button1", "on_button1_clicked") + Button("button2", "on_button2_clicked"));

// Every plain file of a folder and what it holds.
std::map<std::string, std::string> Folder_Texts(const std::string& Folder) {
  std::map<std::string, std::string> texts;
  for (const std::string& name : List_Files(Folder)) texts[name] = Read_File(Folder + "/" + name);
  return texts;
}

// The folder holds exactly the files of Expected, each byte for byte.
void Expect_Folder(const std::string& Folder, const std::map<std::string, std::string>& Expected) {
  const std::map<std::string, std::string> texts = Folder_Texts(Folder);
  std::vector<std::string> names, expected_names;
  for (const auto& [name, text] : texts) names.push_back(name);
  for (const auto& [name, text] : Expected) expected_names.push_back(name);
  EXPECT_EQ(names, expected_names);
  for (const auto& [name, text] : Expected) {
    auto found = texts.find(name);
    if (found != texts.end()) {
      EXPECT_EQ(found->second, text) << name;
    }
  }
}

std::size_t Count(const std::string& Text, const std::string& Part) {
  std::size_t found = 0;
  for (std::size_t at = Text.find(Part); at != std::string::npos; at = Text.find(Part, at + 1)) {
    ++found;
  }
  return found;
}

Run_Setup Closing(std::vector<int> Descriptors) {
  Run_Setup setup;
  setup.Closed = std::move(Descriptors);
  return setup;
}

// A module from the first window whose callbacks file was completed by hand, the second window
// to convert, and a folder in the place of the callbacks file's backup: the run has a warning
// to give while it writes the callbacks file.
void Module_With_A_Warning_To_Give(const Scratch_Dir& Dir) {
  Write_File(Dir.File("Main.glade"), kFirstWindow);
  ASSERT_EQ(Run_Set_Up(Dir.Path()).Status, 0);
  Write_File(Dir.File("Main.cpp"), Read_File(Dir.File("Main.cpp")) + "// written by hand\n");
  for (const std::string& name : List_Files(Dir.Path())) {
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".bak") == 0) {
      unlink(Dir.File(name).c_str());
    }
  }
  ASSERT_EQ(mkdir(Dir.File("Main.cpp.bak").c_str(), 0755), 0);
  Write_File(Dir.File("Main.glade"), kSecondWindow);
}

// A closed standard descriptor must not be taken by a file the run opens (a warning once went
// into the callbacks file being written), and a reader that goes away must not end the run:
// the files come out as with every stream open, and so does the status.
TEST(RealUse, ClosedOrUnreadStandardStreamsChangeNoFileAndNoStatus) {
  const std::string warning =
      "vorn-glade: warning: Main.cpp.bak not written: it is not a regular file; Main.cpp is "
      "written without a backup\n";
  Run_Setup unread;
  unread.Output_Nobody_Reads = true;
  struct Row {
    const char* name;
    Run_Setup setup;
    std::string out;
    std::string err;
  };
  const Row rows[] = {
      {"every stream open", Run_Setup(), kBanner, warning},
      {"standard input closed", Closing({0}), kBanner, warning},
      {"standard output closed", Closing({1}), "", warning},
      {"standard error closed", Closing({2}), kBanner, ""},
      {"all three closed", Closing({0, 1, 2}), "", ""},
      {"standard output read by nobody", unread, "", warning},
  };
  Scratch_Dir twin;
  ASSERT_NO_FATAL_FAILURE(Module_With_A_Warning_To_Give(twin));
  ASSERT_EQ(Run_Set_Up(twin.Path()).Status, 0);
  const std::map<std::string, std::string> expected = Folder_Texts(twin.Path());
  ASSERT_EQ(Count(expected.at("Main.cpp"), "// written by hand\n"), 1u);
  ASSERT_EQ(Count(expected.at("Main.cpp"), "::on_button2_clicked("), 1u);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Scratch_Dir dir;
    ASSERT_NO_FATAL_FAILURE(Module_With_A_Warning_To_Give(dir));
    Run_Result run = Run_Set_Up(dir.Path(), row.setup);
    Expect_Folder(dir.Path(), expected);
    EXPECT_EQ(run.Out, row.out);
    EXPECT_EQ(run.Err, row.err);
    EXPECT_EQ(run.Status, 0);
  }
}

}  // namespace
}  // namespace Vorn::Test
