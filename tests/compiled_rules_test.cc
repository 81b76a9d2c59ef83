// The built-in rules come compiled by the build (note [rule model]); a --rules document goes
// through the same compiler when it is read. Both ways must write the same: every golden
// window and every real file of the corpus is converted with the built-in rules and with the
// assembled document they were compiled from, and every file, backup, console line and status
// is compared.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/test_util.h"

namespace Vorn::Test {
namespace {

bool Ends_With(const std::string& Text, const std::string& End) {
  return Text.size() >= End.size() && Text.compare(Text.size() - End.size(), End.size(), End) == 0;
}

// The golden windows and the real files of both corpora.
std::vector<std::string> Windows() {
  std::vector<std::string> windows;
  const std::string golden = Source_Path("tests/golden");
  for (const std::string& folder : List_Folders(golden)) {
    for (const std::string& name : List_Files(golden + "/" + folder)) {
      if (Ends_With(name, ".glade") || Ends_With(name, ".ui")) {
        windows.push_back(golden + "/" + folder + "/" + name);
      }
    }
  }
  for (const char* corpus : {"/../shared/corpus/glade2", "/../shared/corpus/gtkbuilder2"}) {
    const std::string folder = std::string(VORN_SOURCE_DIR) + corpus;
    for (const std::string& name : List_Files(folder)) {
      if (Ends_With(name, ".glade") || Ends_With(name, ".ui")) windows.push_back(folder + "/" + name);
    }
  }
  return windows;
}

struct Converted {
  Run_Result Result;
  std::map<std::string, std::string> Files;
};

// A first run and an unchanged rerun in a fresh folder, with the options given.
std::vector<Converted> Convert(const std::string& Window, const std::vector<std::string>& Options) {
  Scratch_Dir dir;
  const std::string name = Window.substr(Window.rfind('/') + 1);
  Write_File(dir.File(name), Read_File(Window));
  std::vector<std::string> arguments = {"vorn-glade"};
  arguments.insert(arguments.end(), Options.begin(), Options.end());
  arguments.push_back(name);
  std::vector<Converted> runs;
  for (int run = 0; run < 2; ++run) {
    Run_Result result = Run_Program(arguments, dir.Path());
    runs.push_back({std::move(result), Folder_Texts(dir.Path())});
  }
  return runs;
}

TEST(Compiled_Rules, WriteWhatTheirDocumentWrites) {
  const std::vector<std::string> windows = Windows();
  ASSERT_FALSE(windows.empty());
  for (const std::string& window : windows) {
    SCOPED_TRACE(window);
    const std::vector<Converted> built_in = Convert(window, {});
    const std::vector<Converted> read = Convert(window, {"--rules", VORN_BUILT_RULES});
    ASSERT_EQ(built_in.size(), read.size());
    for (std::size_t run = 0; run < built_in.size(); ++run) {
      SCOPED_TRACE(run == 0 ? "first run" : "rerun");
      EXPECT_EQ(built_in[run].Result.Status, read[run].Result.Status);
      EXPECT_EQ(built_in[run].Result.Out, read[run].Result.Out);
      EXPECT_EQ(built_in[run].Result.Err, read[run].Result.Err);
      EXPECT_EQ(built_in[run].Files, read[run].Files);
    }
    EXPECT_FALSE(built_in[0].Files.empty());
  }
}

}  // namespace
}  // namespace Vorn::Test
