#include "template/finishing.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "template/template.h"

namespace Vorn::Template_Internal {
namespace {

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
  const std::string saved = std::setlocale(LC_CTYPE, nullptr);
  for (const char* locale : {"de_DE.ISO-8859-1", "de_DE", "fr_FR.ISO-8859-1", "C.UTF-8", "C"}) {
    if (!std::setlocale(LC_CTYPE, locale)) continue;
    SCOPED_TRACE(locale);
    EXPECT_EQ(Finish_Output("+(\xC3\xA9"
                            "t\xC3\xA9)"),
              "\xC3\xA9"
              "T\xC3\xA9");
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
  EXPECT_EQ(MakeOutput("a\\+(b)\\\\", nullptr, nullptr), "a+(b)\\");
}

}  // namespace
}  // namespace Vorn::Template_Internal
