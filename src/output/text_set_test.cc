#include <gtest/gtest.h>

#include <set>
#include <string>

#include "output/merge_target.h"

namespace Vorn {
namespace {

// The set must answer as a plain set of strings does, through many growths of its table.
TEST(Text_Set, InsertsEachTextOnce) {
  Text_Set set;
  std::set<std::string> plain;
  for (int round = 0; round < 20000; ++round) {
    const std::string text = std::string(round % 7, 'x') + std::to_string((round * 7919) % 5003);
    SCOPED_TRACE(text);
    ASSERT_EQ(set.Insert(text), plain.insert(text).second);
  }
  EXPECT_TRUE(set.Insert(""));
  EXPECT_FALSE(set.Insert(""));
}

}  // namespace
}  // namespace Vorn
