/*
 * Checks backslash decoding from two sides, each with a table of rows run through a single
 * expectation. One table hands a lone escape to FormatCharacter and sees just the byte. The other
 * sends whole template texts through PrepareOutput, where the bytes after an escape also show how
 * much of the input it used up.
 */
#include <gtest/gtest.h>

#include <string>

#include "template/expand.h"

namespace Vorn {
namespace {

TEST(FormatCharacter, DecodesOneEscapeIntoOneByte) {
  struct Row {
    const char* name;
    // Most rows end in a quote, which is no digit in any base and so stops a digit run; the
    // literal "\\t'" is the three bytes backslash, t and quote.
    const char* escape;
    char expected;
  };
  // Numbers wrap at each digit: "\\x41d" goes 4, 65, then 65 * 16 + 13 = 1053, which modulo 256 is
  // 29, or 0x1D.
  const Row rows[] = {
      {"tab", "\\t'", '\x09'},
      {"line feed", "\\n'", '\x0A'},
      {"carriage return", "\\r'", '\x0D'},
      {"vertical tab", "\\v'", '\x0B'},
      {"form feed", "\\f'", '\x0C'},
      {"bell", "\\a'", '\x07'},
      {"backspace", "\\b'", '\x08'},
      {"escape", "\\e'", '\x1B'},
      {"capital escape", "\\E'", '\x1B'},
      {"octal", "\\101'", '\x41'},
      {"decimal", "\\d65'", '\x41'},
      {"hexadecimal", "\\x41'", '\x41'},
      {"hexadecimal takes every hex digit", "\\x41d", '\x1D'},
      {"capital hex digits", "\\x4A'", '\x4A'},
      {"octal modulo 256", "\\777'", '\xFF'},
      {"decimal modulo 256", "\\d300'", '\x2C'},
      {"hexadecimal modulo 256", "\\x141'", '\x41'},
      {"decimal of many digits", "\\d00000000000000000000065'", '\x41'},
      {"octal stops at 8", "\\1018", '\x41'},
      {"quote", "\\''", '\''},
      {"double quote", "\\\"'", '"'},
      {"doubled backslash gives one", "\\\\'", '\\'},
      {"plus", "\\+'", '+'},
      {"minus", "\\-'", '-'},
      {"other letter", "\\q'", 'q'},
      {"eight stands for itself", "\\8'", '8'},
      {"nine stands for itself", "\\9'", '9'},
      {"backslash that ends the text", "\\", '\0'},
      {"zero", "\\0'", '\0'},
      {"decimal without digits", "\\d'", '\0'},
      {"hexadecimal without digits", "\\xg", '\0'},
  };
  for (const Row& row : rows) {
    // All rows share one expectation, so the trace is what names the failing row.
    SCOPED_TRACE(row.name);
    EXPECT_EQ(FormatCharacter(row.escape), row.expected);
  }
}

// Template text holds no expression here, so no path is searched and no tree is needed.
TEST(TemplateEscapes, DecodeByTheEscapeTable) {
  struct Row {
    const char* name;
    const char* input;
    // Compared with its length, so a zero byte left in the result would fail the rows that expect
    // a cut.
    std::string expected;
  };
  // An escaped plus, minus or backslash keeps its backslash here, because the finishing pass of
  // MakeOutput still has to read it. In "\\1012" all four digits count: 522 modulo 256 is 10, a
  // line feed.
  const Row rows[] = {
      {"line feed", "a\\nb", "a\nb"},
      {"tab", "a\\tb", "a\tb"},
      {"carriage return", "a\\rb", "a\rb"},
      {"vertical tab", "a\\vb", "a\vb"},
      {"form feed", "a\\fb", "a\fb"},
      {"bell", "a\\ab", "a\ab"},
      {"backspace", "a\\bb", "a\bb"},
      {"escape", "a\\eb\\E",
       "a\x1B"
       "b\x1B"},
      {"plus is kept with its backslash", "a\\+(b)", "a\\+(b)"},
      {"minus is kept with its backslash", "a\\-(b)", "a\\-(b)"},
      {"doubled backslash is kept", "echo -e \"\\\\n\"", "echo -e \"\\\\n\""},
      {"octal", "\\101", "A"},
      {"decimal", "\\d65", "A"},
      {"hexadecimal", "\\x41", "A"},
      {"hexadecimal takes d", "\\x41d", "\x1D"},
      {"decimal takes a following digit", "\\d650", "\x8A"},
      {"decimal ends at a non-digit", "\\d65x", "Ax"},
      {"octal takes every octal digit", "\\1012", "\n"},
      {"octal ends at 8", "\\1018", "A8"},
      {"bare characters", "\\<\\>\\;\\:\\=\\\"\\?\\[\\!\\'", "<>;:=\"?[!'"},
      {"other letter", "\\q", "q"},
      {"eight stands for itself", "\\8\\9", "89"},
      {"backslash at the end ends the expansion", "ab\\", "ab"},
      {"zero cuts the result", "ab\\0cd", "ab"},
      {"decimal zero cuts the result", "ab\\d0cd", "ab"},
      {"hexadecimal without digits cuts the result", "ab\\xgcd", "ab"},
      {"text without escapes", "plain text; with: signs?", "plain text; with: signs?"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // With false the expanded text itself comes back; condition mode would give only its fixed
    // results.
    EXPECT_EQ(PrepareOutput(row.input, nullptr, nullptr, false), row.expected);
  }
}

}  // namespace
}  // namespace Vorn
