#include <gtest/gtest.h>

#include "output/output.h"

namespace Vorn {
namespace {

TEST(Charset, EscapeForLatin1) {
  struct Row {
    const char* name;
    std::string text;
    std::string expected;
  };
  const Row rows[] = {
      {"ASCII", "int x = 1;\n", "int x = 1;\n"},
      {"ISO-8859-1 letters stay", "\xC3\xA9\xC3\xBF", "\xC3\xA9\xC3\xBF"},
      {"NUL stays", std::string("a\0b", 3), std::string("a\0b", 3)},
      {"first character beyond", "\xC4\x80", "\\u0100"},
      {"euro", "5\xE2\x82\xAC!", "5\\u20AC!"},
      {"last of the basic plane", "\xEF\xBF\xBF", "\\uFFFF"},
      {"above the basic plane", "\xF0\x9F\x98\x80", "\\U0001F600"},
      {"highest character", "\xF4\x8F\xBF\xBF", "\\U0010FFFF"},
      {"lone ISO-8859-1 byte", "caf\xE9", "caf\xC3\xA9"},
      {"overlong slash", "\xC0\xAF", "\xC3\x80\xC2\xAF"},
      {"surrogate", "\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xC2\x80"},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", "\xC3\xB4\xC2\x90\xC2\x80\xC2\x80"},
      {"cut short at the end", "\xE2\x82", "\xC3\xA2\xC2\x82"},
      {"cut short before ASCII", "\xE2\x82x", "\xC3\xA2\xC2\x82x"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::string escaped = Escape_For_Latin1(row.text);
    EXPECT_EQ(escaped, row.expected);
    EXPECT_EQ(Escape_For_Latin1(escaped), escaped);
  }
}

TEST(Charset, ConversionsBothWays) {
  std::string all_bytes;
  for (int byte = 0; byte < 256; ++byte) all_bytes += static_cast<char>(byte);
  std::string utf8, back;
  ASSERT_EQ(Latin1_To_Utf8(all_bytes, utf8), "");
  EXPECT_EQ(utf8.size(), 128u + 2 * 128u);
  EXPECT_EQ(utf8.substr(0xE9 + (0xE9 - 0x80), 2), "\xC3\xA9");
  ASSERT_EQ(Utf8_To_Latin1(utf8, back), "");
  EXPECT_EQ(back, all_bytes);
  EXPECT_EQ(Utf8_To_Latin1("", back), "");
  EXPECT_EQ(back, "");
}

TEST(Charset, UnescapedTextDoesNotConvert) {
  std::string latin1;
  EXPECT_EQ(Utf8_To_Latin1("ab\xE2\x82\xAC", latin1),
            "conversion from UTF-8 to ISO-8859-1 failed at byte 2: Invalid or incomplete "
            "multibyte or wide character");
}

}  // namespace
}  // namespace Vorn
