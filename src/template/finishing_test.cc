/*
 * Compares the finishing pass with a simple reference reader on random texts, then holds it to a
 * table of fixed cases and to bytes outside ASCII. The last test goes through MakeOutput, where
 * expansion runs first and decides which backslashes the finishing pass still sees. One test
 * changes the process locale and has to put it back for the tests after it.
 */
#include "template/finishing.h"

#include <gtest/gtest.h>

#include <cctype>
#include <clocale>
#include <random>
#include <string>
#include <vector>

#include "template/expand.h"

namespace Vorn::Template_Internal {
namespace {

// The finishing pass read byte by byte from the front, as plainly as it can be said.
std::string Plain_Finish(const std::string& Expanded) {
  std::string output;
  std::size_t position = 0;
  while (position < Expanded.size()) {
    const char byte = Expanded[position];
    if ((byte == '+' || byte == '-') && position + 1 < Expanded.size() &&
        Expanded[position + 1] == '(') {
      // Searching from behind the '(' makes "+()" an empty region: close equals position + 2 and
      // the fold loop adds nothing.
      std::size_t close = Expanded.find(')', position + 2);
      if (close == std::string::npos) close = Expanded.size();
      for (std::size_t i = position + 2; i < close; ++i) {
        const unsigned char value = static_cast<unsigned char>(Expanded[i]);
        // Bytes from 0x80 up bypass the fold because toupper and tolower follow the current locale
        // and could alter part of a UTF-8 sequence.
        output += value >= 0x80
                      ? Expanded[i]
                      : static_cast<char>(byte == '+' ? std::toupper(value) : std::tolower(value));
      }
      position = close + 1;
    } else if (byte == '\\') {
      if (position + 1 < Expanded.size()) output += Expanded[position + 1];
      // For a trailing backslash this gives size() + 1, which still ends the loop.
      position += 2;
    } else {
      output += byte;
      ++position;
    }
  }
  return output;
}

TEST(FinishOutput, GivesWhatReadingByteByByteGives) {
  // Single characters stand beside whole constructs so that joins form new ones: "+" then "("
  // opens a region, while a backslash then "+(" escapes it.
  const std::vector<std::string> pieces = {"a",        "Bc", "+",   "-",   "(",   ")",
                                           "\\",       "+(", "-(",  "\\+", "\\(", "x y",
                                           "\xC3\x89", "\n", "++(", "-\\("};
  // A fixed seed repeats the same texts on each run with the same standard library, so a mismatch
  // can be reproduced.
  std::mt19937 random(99);
  for (int round = 0; round < 20000; ++round) {
    std::string text;
    const int count = std::uniform_int_distribution<int>(0, 12)(random);
    for (int i = 0; i < count; ++i) {
      text += pieces[std::uniform_int_distribution<std::size_t>(0, pieces.size() - 1)(random)];
    }
    SCOPED_TRACE(text);
    ASSERT_EQ(Finish_Output(text), Plain_Finish(text));
  }
}

TEST(FinishOutput, FoldsRegionsAndUnescapes) {
  struct Row {
    const char* name;
    const char* expanded;
    const char* expected;
  };
  const Row rows[] = {
      {"upper-case region", "GdkEvent+(b)utton", "GdkEventButton"},
      {"lower-case region", "#include <gtkmm/-(Entry).h>", "#include <gtkmm/entry.h>"},
      {"doubled backslash becomes one", "echo -e \"\\\\n\"", "echo -e \"\\n\""},
      {"escaped plus starts no region", "a\\+(b)", "a+(b)"},
      {"escaped minus starts no region", "a\\-(B)", "a-(B)"},
      {"plus and minus alone", "x+y-z", "x+y-z"},
      {"region runs to the end", "+(abc", "ABC"},
      {"backslash inside a region is a byte", "+(ab\\)c)", "AB\\c)"},
      {"regions do not nest", "+(a+(b)c)", "A+(Bc)"},
      {"empty text", "", ""},
      {"empty region", "x+()y", "xy"},
      {"plus at the end", "a+", "a+"},
      {"minus before another byte", "a-b(c)", "a-b(c)"},
      {"escaped parentheses", "\\(x\\)", "(x)"},
      {"closing parenthesis alone", "a)b", "a)b"},
      {"trailing backslash vanishes", "ab\\", "ab"},
      {"backslash takes a letter", "\\n\\q", "nq"},
      {"lower region keeps digits and signs", "-(GTK_WIDGET_2)", "gtk_widget_2"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Finish_Output(row.expanded), row.expected);
  }
}

// Bytes of a UTF-8 sequence stay as they are, even where a single-byte locale would fold them.
TEST(FinishOutput, FoldsOnlyAsciiBytes) {
  // Copied into a string because a later setlocale call may overwrite the storage behind the
  // returned pointer.
  const std::string saved = std::setlocale(LC_CTYPE, nullptr);
  for (const char* locale : {"de_DE.ISO-8859-1", "de_DE", "fr_FR.ISO-8859-1", "C.UTF-8", "C"}) {
    if (!std::setlocale(LC_CTYPE, locale)) continue;
    SCOPED_TRACE(locale);
    EXPECT_EQ(Finish_Output("+(\xC3\xA9"
                            "t\xC3\xA9)"),
              "\xC3\xA9"
              "T\xC3\xA9");
    // The literal is split because a hex escape takes every hex digit that follows, and the C of
    // COLE is one. In ISO-8859-1 a plain tolower would turn 0xC3 into 0xE3.
    EXPECT_EQ(Finish_Output("-(\xC3\x89"
                            "COLE)"),
              "\xC3\x89"
              "cole");
  }
  std::setlocale(LC_CTYPE, saved.c_str());
}

TEST(MakeOutput, ExpandsThenFinishes) {
  EXPECT_EQ(MakeOutput(nullptr, nullptr, nullptr), "");
  EXPECT_EQ(MakeOutput("", nullptr, nullptr), "");
  // The expansion turns "\)" into ")" before the finishing pass sees it.
  EXPECT_EQ(MakeOutput("+(ab\\)c)", nullptr, nullptr), "ABc)");
  // Expansion keeps the escaped plus and the doubled backslash whole, so finishing opens no region
  // at "+(" and leaves one backslash at the end.
  EXPECT_EQ(MakeOutput("a\\+(b)\\\\", nullptr, nullptr), "a+(b)\\");
}

}  // namespace
}  // namespace Vorn::Template_Internal
