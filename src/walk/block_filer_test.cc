#include <gtest/gtest.h>

#include <random>

#include "walk/walk.h"

namespace Vorn {
namespace {

using Blocks = std::vector<Converter::Blocks_Structure>;

const std::string kNoKey = "\xFF\xFF\xFF\xFF\xFF\xFF";

struct Filing {
  std::string name;
  std::string text;
};

std::string Describe(const Blocks& List) {
  std::string out;
  for (const Converter::Blocks_Structure& block : List) {
    out += "{" + block.Extension + "|" + block.Order + "|" + block.Text + "}\n";
  }
  return out;
}

// The merge rule as plainly as it can be said: a linear search of the list from its front
// and a plain substring search of the section. The filer must give the same lists.
void File_Plainly(Blocks& List, const std::string& Name, const std::string& Text) {
  Block_Name parts = Cut_Block_Name(Name);
  for (Converter::Blocks_Structure& block : List) {
    if (block.Extension != parts.Kind || block.Order != parts.Key) continue;
    if (parts.Third == "exclusive" && block.Text.find(Text) != std::string::npos) return;
    if (parts.Fourth == "before") {
      block.Text = Text + block.Text;
    } else {
      block.Text += Text;
    }
    return;
  }
  List.push_back({parts.Kind, parts.Key.empty() ? kNoKey : parts.Key, Text});
}

TEST(Block_Filer, FilesByKindKeyAndTheTwoWords) {
  struct Row {
    const char* name;
    Blocks initial;
    std::vector<Filing> filings;
    Blocks expected;
  };
  const Row rows[] = {
      {"sections in opening order, joined by kind and key",
       {},
       {{"h..01", "a"}, {"cc..01", "b"}, {"h..00", "c"}, {"h..01", "d"}},
       {{"h", "01", "ad"}, {"cc", "01", "b"}, {"h", "00", "c"}}},
      {"exclusive text contained in a longer one is dropped",
       {},
       {{"h..00", "#include <a.h>\n#include <b.h>\n"}, {"h..00..exclusive", "<b.h>"}},
       {{"h", "00", "#include <a.h>\n#include <b.h>\n"}}},
      {"exclusive text contained across two joined texts is dropped",
       {},
       {{"h..00", "ab"}, {"h..00", "cd"}, {"h..00..exclusive", "bc"}},
       {{"h", "00", "abcd"}}},
      {"exclusive text contained across a text put before is dropped",
       {},
       {{"h..00", "cd"}, {"h..00..x..before", "ab"}, {"h..00..exclusive..before", "bc"}},
       {{"h", "00", "abcd"}}},
      {"exclusive text not contained joins after",
       {},
       {{"h..00", "a"}, {"h..00..exclusive", "b"}, {"h..00..exclusive", "b"}},
       {{"h", "00", "ab"}}},
      {"exclusive text not contained joins before",
       {},
       {{"h..00", "a"}, {"h..00..exclusive..before", "b"}, {"h..00..exclusive..before", "b"}},
       {{"h", "00", "ba"}}},
      {"exclusive text opening its section is taken",
       {},
       {{"h..00..exclusive", "x"}, {"h..00..exclusive", "x"}},
       {{"h", "00", "x"}}},
      {"before texts stand in reverse filing order",
       {},
       {{"h..01..noexcluse..before", "1"},
        {"h..01..noexcluse..before", "2"},
        {"h..01..noexcluse..before", "3"}},
       {{"h", "01", "321"}}},
      {"default key never joins",
       {},
       {{"h", "x"}, {"h", "x"}, {"h..", "y"}},
       {{"h", kNoKey, "x"}, {"h", kNoKey, "x"}, {"h", kNoKey, "y"}}},
      {"empty key with exclusive never joins",
       {},
       {{"h....exclusive", "x"}, {"h....exclusive", "x"}},
       {{"h", kNoKey, "x"}, {"h", kNoKey, "x"}}},
      {"empty text opens a section and joins as nothing",
       {},
       {{"cc..01", ""}, {"cc..01", ""}, {"cc..01..x..before", ""}},
       {{"cc", "01", ""}}},
      {"before in the third place appends",
       {},
       {{"cc..01", "a"}, {"cc..01..before", "b"}},
       {{"cc", "01", "ab"}}},
      {"before with more text in the fourth place appends",
       {},
       {{"cc..01", "a"}, {"cc..01..x..before..more", "b"}},
       {{"cc", "01", "ab"}}},
      {"exclusive in the fourth place has no effect",
       {},
       {{"cc..01", "a"}, {"cc..01..x..exclusive", "a"}},
       {{"cc", "01", "aa"}}},
      {"the words are compared with their case",
       {},
       {{"cc..01", "a"}, {"cc..01..Exclusive", "a"}, {"cc..01..x..Before", "b"}},
       {{"cc", "01", "aab"}}},
      {"entries already in the list are joined, the first of a kind and key",
       {{"h", "01", "x"}, {"h", "01", "y"}, {"h", kNoKey, "z"}},
       {{"h..01", "1"}, {"h", "2"}},
       {{"h", "01", "x1"}, {"h", "01", "y"}, {"h", kNoKey, "z"}, {"h", kNoKey, "2"}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Blocks list = row.initial;
    Blocks plain = row.initial;
    Block_Filer filer(list);
    for (const Filing& filing : row.filings) {
      filer.File(Cut_Block_Name(filing.name), filing.text);
      File_Plainly(plain, filing.name, filing.text);
    }
    EXPECT_EQ(Describe(list), Describe(row.expected));
    EXPECT_EQ(Describe(plain), Describe(row.expected));
  }
}

// Small alphabets and short texts, so that texts are often contained in their sections,
// as a whole, as parts, and across the joins of earlier texts at either end.
TEST(Block_Filer, GivesTheListsOfThePlainMergeRule) {
  const std::vector<std::string> names = {"h..01",
                                          "h..01..exclusive",
                                          "h..01..exclusive..before",
                                          "h..01..x..before",
                                          "h..02..exclusive",
                                          "cc..01..exclusive",
                                          "cc..01..exclusive..before",
                                          "h",
                                          "h....exclusive",
                                          "cc..01..before",
                                          "h..02..x..before..y",
                                          "cc..01"};
  std::mt19937 random(20240611);
  for (int run = 0; run < 40; ++run) {
    SCOPED_TRACE(run);
    Blocks list;
    Blocks plain;
    Block_Filer filer(list);
    for (int step = 0; step < 400; ++step) {
      const std::string& name = names[random() % names.size()];
      std::string text;
      for (std::size_t length = random() % 5; length > 0; --length) {
        text += "ab\n"[random() % 3];
      }
      filer.File(Cut_Block_Name(name), text);
      File_Plainly(plain, name, text);
    }
    ASSERT_EQ(Describe(list), Describe(plain));
  }
}

}  // namespace
}  // namespace Vorn
