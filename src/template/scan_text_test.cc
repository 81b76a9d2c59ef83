/*
 * Checks the escape rule of Find_Unescaped and the saturation of Read_Number with tables of rows,
 * each run under its name so that a failure tells which row broke.
 */
#include "template/scan_text.h"

#include <gtest/gtest.h>

namespace Vorn::Template_Internal {
namespace {

TEST(FindUnescaped, LooksAtTheOneByteBeforeOnly) {
  struct Row {
    const char* name;
    const char* text;
    std::size_t from;
    std::size_t expected;
  };
  // C++ doubles the backslashes: the second text is the five bytes a, \, ;, b, ;, so the match at
  // 2 is passed over for the one at 4.
  const Row rows[] = {
      {"plain", "ab;c", 0, 2},
      {"escaped one is passed over", "a\\;b;", 0, 4},
      {"a doubled backslash still escapes", "a\\\\;b;", 0, 5},
      {"at the start it counts whatever precedes", "\\;x", 1, 1},
      {"none", "a\\;b", 0, kNoPosition},
      {"from past the end", "ab", 5, kNoPosition},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Find_Unescaped(row.text, row.from, ';'), row.expected);
  }
}

TEST(ReadNumber, ReadsDigitsAndSaturatesBeyondThirtyTwoBits) {
  struct Row {
    const char* name;
    const char* text;
    std::uint32_t value;
    std::size_t next;
  };
  // Next passes all the digits even once the value has saturated, as with the 20 nines.
  const Row rows[] = {
      {"digits", "42,", 42, 2},
      {"none", ",", 0, 0},
      {"largest", "4294967295]", 4294967295u, 10},
      {"one beyond", "4294967296]", 4294967295u, 10},
      {"far beyond", "99999999999999999999]", 4294967295u, 20},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const Number number = Read_Number(row.text, 0);
    EXPECT_EQ(number.Value, row.value);
    EXPECT_EQ(number.Next, row.next);
  }
}

}  // namespace
}  // namespace Vorn::Template_Internal
