/*
 * Checks a folder's files against expected texts, and prepares a module whose window changed after
 * its conversion.
 */
#include "tests/module_fixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace Vorn::Test {

void Expect_Folder(const std::string& Folder, const std::map<std::string, std::string>& Expected) {
  const std::map<std::string, std::string> texts = Folder_Texts(Folder);
  std::vector<std::string> names, expected_names;
  for (const auto& [name, text] : texts) names.push_back(name);
  for (const auto& [name, text] : Expected) expected_names.push_back(name);
  // A missing or extra file fails here, so the loop below skips absent names.
  EXPECT_EQ(names, expected_names);
  for (const auto& [name, text] : Expected) {
    auto found = texts.find(name);
    if (found != texts.end()) {
      EXPECT_EQ(found->second, text) << name;
    }
  }
}

void Module_To_Regenerate(const Scratch_Dir& Dir, const Run_Setup& Setup) {
  Write_File(Dir.File("Main.glade"), One_Button_Window());
  // On failure this returns from the helper only; the calling test runs on.
  ASSERT_EQ(Run_Set_Up(Dir.Path(), Setup).Status, 0);
  // Needs the Main.cpp that the run above wrote.
  Write_File(Dir.File("Main.cpp"), Read_File(Dir.File("Main.cpp")) + "// written by hand\n");
  Write_File(Dir.File("Main.glade"), Two_Button_Window());
}

}  // namespace Vorn::Test
