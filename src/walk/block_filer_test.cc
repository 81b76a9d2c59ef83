/*
 * Files named texts through the filer and through a plain, slow model of the same merge rule, and
 * compares the resulting lists. Hand-written cases check both against spelled-out results, then
 * random filings check the filer against the model alone. The last two tests grow a text at either
 * end, keep a sieve in step with it, and check that nothing the text holds is reported absent
 * while absent texts are told apart. The random engines have fixed seeds, so a failing run can be
 * repeated.
 */
#include <gtest/gtest.h>

#include <random>

#include "walk/block_filer.h"

namespace Vorn {
namespace {

using Blocks = std::vector<Blocks_Structure>;

// The key that a section opened with an empty key is stored under. It differs from the empty key
// that later names are searched by, so such a section is not found again and each of these filings
// opens another.
const std::string kNoKey = "\xFF\xFF\xFF\xFF\xFF\xFF";

struct Filing {
  std::string name;
  std::string text;
};

// Puts the whole list into one string, so that order, keys and texts are compared at once and a
// failure prints both lists.
std::string Describe(const Blocks& List) {
  std::string out;
  for (const Blocks_Structure& block : List) {
    out += "{" + block.Extension + "|" + block.Order + "|" + block.Text + "}\n";
  }
  return out;
}

// The merge rule as plainly as it can be said: a linear search of the list from its front
// and a plain substring search of the section. The filer must give the same lists.
void File_Plainly(Blocks& List, const std::string& Name, const std::string& Text) {
  Block_Name parts = Cut_Block_Name(Name);
  for (Blocks_Structure& block : List) {
    // The first entry of the kind and key takes the text and ends the search; a later entry with
    // the same pair stays as it was.
    if (block.Extension != parts.Kind || block.Order != parts.Key) continue;
    // Asked before the text is joined, and only of a section that exists, so an exclusive text
    // that opens its section is always taken. Exclusive and before are independent: a text with
    // both words is first looked for, then put in front.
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
    // The filer and the model each start from their own copy, as both change their list in place.
    Blocks list = row.initial;
    Blocks plain = row.initial;
    Block_Filer filer(list);
    for (const Filing& filing : row.filings) {
      filer.File(Cut_Block_Name(filing.name), filing.text);
      File_Plainly(plain, filing.name, filing.text);
    }
    // A section that was joined in front has its text in the filer and not in the list, so the
    // list can be read only after this call.
    filer.Finish();
    EXPECT_EQ(Describe(list), Describe(row.expected));
    // Holding the model to the written results as well is what lets the random test use it as the
    // measure.
    EXPECT_EQ(Describe(plain), Describe(row.expected));
  }
}

// Lengths run from Shortest to Longest, both included: 6 and 14 give 6 + (0 to 8). Longest must
// not be below Shortest, and Alphabet must not be empty, since its size is a divisor.
std::string Random_Text(std::mt19937& Random, const std::string& Alphabet, std::size_t Shortest,
                        std::size_t Longest) {
  std::string text;
  for (std::size_t length = Shortest + Random() % (Longest - Shortest + 1); length > 0; --length) {
    text += Alphabet[Random() % Alphabet.size()];
  }
  return text;
}

// Generated filings, with texts often contained in their sections: as a whole, as
// parts, and across the joins of earlier texts at either end.
TEST(Block_Filer, GivesTheListsOfThePlainMergeRule) {
  struct Row {
    const char* name;
    // A name is drawn evenly from the list, so one written twice among four is used for about half
    // of the filings.
    std::vector<std::string> names;
    // Few letters make a text likely to occur in its section already; more letters make most
    // exclusive texts join.
    std::string alphabet;
    std::size_t shortest, longest;
    int filings;
    int runs;
  };
  const Row rows[] = {
      {"short texts in many sections",
       {"h..01", "h..01..exclusive", "h..01..exclusive..before", "h..01..x..before",
        "h..02..exclusive", "cc..01..exclusive", "cc..01..exclusive..before", "h", "h....exclusive",
        "cc..01..before", "h..02..x..before..y", "cc..01"},
       "ab\n",
       0,
       4,
       400,
       20},
      // Sections long enough to be sifted, with texts long enough to be sifted.
      {"long sections",
       {"h..50..exclusive", "h..50..exclusive..before", "h..50", "h..50..x..before"},
       "abc\n",
       6,
       14,
       3000,
       4},
      {"long sections of a wide alphabet",
       {"h..50..exclusive", "h..50..exclusive", "h..50..exclusive..before", "h..50"},
       "abcdefgh",
       7,
       12,
       3000,
       4},
  };
  // One engine serves all rows in turn, so changing the counts of one row changes the texts of the
  // rows after it.
  std::mt19937 random(20240611);
  for (const Row& row : rows) {
    for (int run = 0; run < row.runs; ++run) {
      SCOPED_TRACE(std::string(row.name) + ", run " + std::to_string(run));
      Blocks list;
      Blocks plain;
      {
        // The inner scope ends the filer before the last comparison, so its destructor has to put
        // the kept texts back. Runs of 400 filings never reach the Finish below and depend on this
        // alone.
        Block_Filer filer(list);
        for (int step = 1; step <= row.filings; ++step) {
          const std::string& name = row.names[random() % row.names.size()];
          std::string text = Random_Text(random, row.alphabet, row.shortest, row.longest);
          filer.File(Cut_Block_Name(name), text);
          File_Plainly(plain, name, text);
          // Finishing midway, the filer goes on from the list as it left it.
          if (step % 1000 == 0) {
            filer.Finish();
            ASSERT_EQ(Describe(list), Describe(plain));
          }
        }
      }
      ASSERT_EQ(Describe(list), Describe(plain));
    }
  }
}

TEST(Gram_Sieve, MissesNoPieceOfATextGrownAtBothEnds) {
  std::mt19937 random(7);
  std::string text;
  Gram_Sieve sieve;
  // Gives the sieve its bits; without them the first Add of eight bytes or more would index an
  // empty vector.
  sieve.Rebuild(text);
  for (int step = 0; step < 2000; ++step) {
    std::string part = Random_Text(random, "abcdefghijklmnop", 0, 12);
    std::size_t old_size = text.size();
    if (random() % 2) {
      text.insert(0, part);
      // The new pieces are those that start in the new bytes, including the ones that run on into
      // the old text. The old pieces have moved, but the bits record no positions.
      sieve.Add(text, 0, part.size());
    } else {
      text += part;
      // A piece that ends in the new bytes can start up to seven bytes before them: with 20 old
      // bytes the first new piece starts at 13 and covers 13 to 20. Below eight old bytes the
      // start is 0, which keeps the subtraction from wrapping.
      sieve.Add(text, old_size < 8 ? 0 : old_size - 7, text.size());
    }
    // The smallest sieve has 16384 bits and needs four per byte, so the first rebuild for size
    // comes when the text passes 4096 bytes.
    if (sieve.Needs_Rebuild(text.size())) sieve.Rebuild(text);
  }
  std::size_t absent_found = 0;
  for (std::size_t at = 0; at + 8 <= text.size(); ++at) {
    // Asks for 8 to 12 bytes from every start, so wanted texts of one piece and of several are
    // both covered.
    ASSERT_TRUE(sieve.May_Contain(text.substr(at, 8 + at % 5))) << at;
  }
  for (int probe = 0; probe < 1000; ++probe) {
    std::string wanted = Random_Text(random, "abcdefghijklmnop", 10, 10);
    if (text.find(wanted) == std::string::npos && !sieve.May_Contain(wanted)) ++absent_found;
  }
  // Absent texts are nearly always told absent, or the sieve would save no search.
  EXPECT_GT(absent_found, 950u);
}

TEST(Line_Sieve, MissesNoLineOfATextGrownAtBothEnds) {
  std::mt19937 random(11);
  std::string text;
  Line_Sieve sieve;
  sieve.Rebuild(text);
  for (int step = 0; step < 3000; ++step) {
    std::string part = Random_Text(random, "abc\n", 0, 9);
    std::size_t old_size = text.size();
    if (random() % 2) {
      text.insert(0, part);
      // Called after the insertion, with the number of bytes added; Add_Back below takes the size
      // before the addition instead.
      sieve.Add_Front(text, part.size());
    } else {
      text += part;
      sieve.Add_Back(text, old_size);
    }
    if (step % 1000 == 999) sieve.Rebuild(text);
    // Every part of the text, whatever its lines, may stand in it.
    const std::size_t at = random() % (text.size() + 1);
    ASSERT_TRUE(sieve.May_Contain(text.substr(at, random() % 40))) << step;
  }
  for (std::size_t at = 0; at < text.size(); ++at) {
    ASSERT_TRUE(sieve.May_Contain(text.substr(at, 30))) << at;
  }
  std::size_t absent_found = 0, absent = 0;
  for (int probe = 0; probe < 1000; ++probe) {
    // The letter d never occurs in the text, so most of these lines are absent; one drawn without
    // it may still occur and is skipped.
    std::string wanted = "\n" + Random_Text(random, "abcd", 12, 12) + "\n";
    if (text.find(wanted) != std::string::npos) continue;
    ++absent;
    if (!sieve.May_Contain(wanted)) ++absent_found;
  }
  // Equality can be asked here, unlike for the pieces above, because whole lines are kept as
  // 64-bit hashes and a false alarm needs two equal hashes.
  EXPECT_EQ(absent_found, absent);
}

}  // namespace
}  // namespace Vorn
