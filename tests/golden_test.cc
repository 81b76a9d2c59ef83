// Golden cases: each folder tests/golden/<case>/ holds a Glade window <case>.glade (or a
// GtkBuilder file <case>.ui) beside the exact files that vorn-glade must write for it, compared
// byte for byte.
//
// After an intended change of the rules, regenerate them with
//   VORN_REGENERATE_GOLDENS=1 ctest --test-dir build -R Golden
// and read every changed file against the rules before committing it: a regenerated golden
// file is never its own proof.
#include <dirent.h>
#include <gtest/gtest.h>

#include <cctype>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "tests/test_util.h"

namespace Vorn::Test {
namespace {

const char* const kGoldenFolder = "tests/golden";
const char* const kRegenerate = "VORN_REGENERATE_GOLDENS";
// "~/" in generated text stands for HOME: the cases run with this one.
const char* const kHome = "/home/vorn";

bool Ends_With(const std::string& Text, const std::string& End) {
  return Text.size() >= End.size() && Text.compare(Text.size() - End.size(), End.size(), End) == 0;
}

// The cases: the folders of tests/golden, sorted.
std::vector<std::string> Case_Names() {
  std::vector<std::string> names;
  const std::string folder = Source_Path(kGoldenFolder);
  if (DIR* dir = opendir(folder.c_str())) {
    while (dirent* entry = readdir(dir)) {
      const std::string name = entry->d_name;
      struct stat info;
      if (name[0] != '.' && stat((folder + "/" + name).c_str(), &info) == 0 &&
          S_ISDIR(info.st_mode)) {
        names.push_back(name);
      }
    }
    closedir(dir);
  }
  std::sort(names.begin(), names.end());
  return names;
}

// The files a run wrote, without the Glade input and the backups beside them.
std::vector<std::string> Output_Files(const std::string& Folder, const std::string& Input) {
  std::vector<std::string> names;
  for (const std::string& name : List_Files(Folder)) {
    if (name != Input && !Ends_With(name, ".bak")) names.push_back(name);
  }
  return names;
}

// Sets HOME for the runs of one case and puts the old value back.
class Home_Setting {
 public:
  explicit Home_Setting(const char* Value) {
    if (const char* old = std::getenv("HOME")) Old = old;
    setenv("HOME", Value, 1);
  }
  ~Home_Setting() {
    if (Old) {
      setenv("HOME", Old->c_str(), 1);
    } else {
      unsetenv("HOME");
    }
  }

 private:
  std::optional<std::string> Old;
};

class Golden : public ::testing::TestWithParam<std::string> {};

TEST_P(Golden, WritesExactlyItsFiles) {
  const std::string name = GetParam();
  const std::string golden = Source_Path(std::string(kGoldenFolder) + "/" + name);
  const std::string input = File_Exists(golden + "/" + name + ".ui") ? name + ".ui" : name + ".glade";
  ASSERT_TRUE(File_Exists(golden + "/" + input));

  Home_Setting home(kHome);
  Scratch_Dir dir;
  Write_File(dir.File(input), Read_File(golden + "/" + input));
  const Run_Result run = Run_Program({"vorn-glade", input}, dir.Path());
  ASSERT_EQ(run.Status, 0) << run.Out << run.Err;

  if (std::getenv(kRegenerate)) {
    const std::vector<std::string> written = Output_Files(dir.Path(), input);
    for (const std::string& stale : Output_Files(golden, input)) {
      std::remove((golden + "/" + stale).c_str());
    }
    for (const std::string& file : written) {
      Write_File(golden + "/" + file, Read_File(dir.File(file)));
    }
    GTEST_SKIP() << "regenerated " << golden << ": read it against the rules";
  }

  const std::vector<std::string> expected = Output_Files(golden, input);
  const auto expect_golden_files = [&] {
    ASSERT_EQ(Output_Files(dir.Path(), input), expected);
    for (const std::string& file : expected) {
      SCOPED_TRACE(file);
      EXPECT_EQ(Read_File(dir.File(file)), Read_File(golden + "/" + file));
    }
  };
  {
    SCOPED_TRACE("first run");
    expect_golden_files();
  }
  // A second run over its own output changes nothing: no callbacks unit is taken twice.
  const Run_Result again = Run_Program({"vorn-glade", input}, dir.Path());
  ASSERT_EQ(again.Status, 0) << again.Out << again.Err;
  SCOPED_TRACE("second run");
  expect_golden_files();
}

INSTANTIATE_TEST_SUITE_P(Cases, Golden, ::testing::ValuesIn(Case_Names()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           // A test's name holds letters, digits and '_' only.
                           std::string name = info.param;
                           for (char& byte : name) {
                             if (!std::isalnum(static_cast<unsigned char>(byte))) byte = '_';
                           }
                           return name;
                         });

}  // namespace
}  // namespace Vorn::Test
