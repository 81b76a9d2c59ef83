#include <gtest/gtest.h>

#include "output/finish.h"

namespace Vorn {
namespace {

TEST(Finish, PlaceholderPass) {
  struct Row {
    const char* name;
    std::string text;
    std::string base;
    std::string expected;
  };
  // Literals are split before "b" because it would otherwise be read as another hex digit of \xB4.
  const Row rows[] = {
      {"at the very start", "`|\xC2\xB4.h", "Main", "Main.h"},
      {"twice in a row", "`|\xC2\xB4`|\xC2\xB4", "Main", "MainMain"},
      {"backslash keeps it",
       "a\\`|\xC2\xB4"
       "b",
       "Main",
       "a`|\xC2\xB4"
       "b"},
      {"only one backslash is taken", "\\\\`|\xC2\xB4", "Main", "\\`|\xC2\xB4"},
      {"escaped then plain", "\\`|\xC2\xB4`|\xC2\xB4", "M", "`|\xC2\xB4M"},
      {"a backslash at the end of the inserted name counts", "`|\xC2\xB4`|\xC2\xB4", "M\\",
       "M`|\xC2\xB4"},
      {"inserted name not searched again", "`|\xC2\xB4", "`|\xC2\xB4", "`|\xC2\xB4"},
      {"incomplete placeholder", "`|\xC2", "Main", "`|\xC2"},
      {"empty base", "x`|\xC2\xB4y", "", "xy"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Replace_Placeholders(row.text, row.base), row.expected);
  }
}

TEST(Finish, HomePass) {
  struct Row {
    const char* name;
    std::string text;
    // An empty value and no value differ: the first turns "~/x" into "/x", the second leaves it.
    std::optional<std::string> home;
    std::string expected;
  };
  const Row rows[] = {
      {"tilde replaced, slash kept", "cd ~/src", "/home/u", "cd /home/u/src"},
      {"at the very start", "~/x", "/h", "/h/x"},
      {"twice", "~/~/", "/h", "/h//h/"},
      {"backslash keeps it", "\\~/x", "/h", "~/x"},
      {"tilde without slash", "~x ~", "/h", "~x ~"},
      {"empty home", "~/x", "", "/x"},
      // HOME not set: "~/" stays, a backslash in front of it is still removed.
      {"home not set", "~/x \\~/y", std::nullopt, "~/x ~/y"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Expand_Home(row.text, row.home), row.expected);
  }
}

TEST(Finish, PlaceholderPassRunsFirst) {
  // The base "~" first gives "~/x", which the home pass then expands; in the other order "~/x"
  // would remain.
  EXPECT_EQ(Finish_Text("`|\xC2\xB4/x", "~", std::string("/h")), "/h/x");
  EXPECT_EQ(Finish_Text("\\`|\xC2\xB4 ~/", "M", std::string("/h")), "`|\xC2\xB4 /h/");
}

}  // namespace
}  // namespace Vorn
