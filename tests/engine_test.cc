// Whole conversions with small rule documents of the tests' own: the walk, the templates
// and the output assembly together, compared byte for byte with files written by hand.
// VORN_REGENERATE_GOLDEN=1 writes the outputs over the expected files; read them against
// the rules before committing them.
#include <gtest/gtest.h>

#include <cstdlib>

#include "driver/converter.h"
#include "tests/test_util.h"

namespace Vorn {
namespace {

using Test::List_Files;
using Test::Read_File;
using Test::Scratch_Dir;
using Test::Source_Path;
using Test::Write_File;

std::string Fixture(const std::string& Name) {
  return Source_Path("tests/fixtures/engine/" + Name);
}

TEST(Engine, ConvertsAWindowWithASmallRuleSet) {
  Scratch_Dir dir;
  Write_File(dir.File("window.glade"), Read_File(Fixture("window.glade")));
  Converter converter(dir.File("window.glade"), Fixture("window_rules.xml"));
  ASSERT_EQ(converter.Save_Convertion(dir.File("window")), "");
  EXPECT_TRUE(converter.Block_List().empty());
  EXPECT_EQ(List_Files(dir.Path()),
            (std::vector<std::string>{"window.cc", "window.cc.bak", "window.glade", "window.h",
                                      "window.h.bak", "window.lst", "window.lst.bak"}));
  bool regenerate = std::getenv("VORN_REGENERATE_GOLDEN") != nullptr;
  for (const std::string name : {"window.h", "window.cc", "window.lst"}) {
    SCOPED_TRACE(name);
    if (regenerate) Write_File(Fixture(name), Read_File(dir.File(name)));
    EXPECT_EQ(Read_File(dir.File(name)), Read_File(Fixture(name)));
  }
}

}  // namespace
}  // namespace Vorn
