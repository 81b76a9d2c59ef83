/*
 * Cuts a table of block names with Cut_Block_Name and compares the four parts of each with the
 * expected ones, from the empty name to names with more than three separators.
 */
#include <gtest/gtest.h>

#include "rules/block_name.h"

namespace Vorn {
namespace {

TEST(Block_Name, CutsAtTheFirstThreeSeparators) {
  struct Row {
    const char* name;
    std::string input;
    std::string kind, key, third, fourth;
  };
  // In "h...x" the separator is found at byte 1 and the cut goes on at byte 3, so the third dot
  // begins the key. In "h......" the third separator ends at byte 7, the name's size, and the
  // fourth part stays empty.
  const Row rows[] = {
      {"all four parts", "h..00-Class_Begin..exclusive..before", "h", "00-Class_Begin", "exclusive",
       "before"},
      {"kind and key", "cpp..callbacks", "cpp", "callbacks", "", ""},
      {"kind only", "h", "h", "", "", ""},
      {"empty name", "", "", "", "", ""},
      {"empty key before a third part", "h....exclusive", "h", "", "exclusive", ""},
      {"before in the third place", "cc..01..before", "cc", "01", "before", ""},
      {"fourth keeps later separators", "h..01..x..before..more", "h", "01", "x", "before..more"},
      {"empty third before a fourth", "h..01....before", "h", "01", "", "before"},
      {"trailing separator", "h..01..", "h", "01", "", ""},
      {"separators only", "h......", "h", "", "", ""},
      {"single dots stay in their part", "h.a..b.c", "h.a", "b.c", "", ""},
      {"three dots: the first two separate", "h...x", "h", ".x", "", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Block_Name parts = Cut_Block_Name(row.input);
    EXPECT_EQ(parts.Kind, row.kind);
    EXPECT_EQ(parts.Key, row.key);
    EXPECT_EQ(parts.Third, row.third);
    EXPECT_EQ(parts.Fourth, row.fourth);
  }
}

}  // namespace
}  // namespace Vorn
