/*
 * Checks the conversions between UTF-8 and ISO-8859-1 and the escape that makes a text fit for
 * them. Fixed tables cover the borders of well-formed UTF-8, and a long random run compares the
 * hand-written fast paths with two references: iconv itself, and a simple decoder that goes one
 * sequence at a time. The references share no code with what they check, so a change to the
 * escape's rules has to be made in both places. The last test fixes the wording of the error for a
 * text that was never escaped.
 */
#include <gtest/gtest.h>
#include <iconv.h>

#include <cstdio>
#include <random>

#include "output/charset.h"

namespace Vorn {
namespace {

// The conversions as iconv makes them, into an area of Capacity bytes; false when it fails.
bool Iconv_Converts(const char* To, const char* From, const std::string& Input,
                    std::size_t Capacity, std::string& Output) {
  // iconv_open takes the target first and the source second, the same order as this function's
  // parameters.
  iconv_t handle = iconv_open(To, From);
  if (handle == reinterpret_cast<iconv_t>(-1)) return false;
  std::string area(Capacity, '\0');
  // iconv's signature asks for a pointer to non-const input, though it only reads from it.
  char* in = const_cast<char*>(Input.data());
  std::size_t in_left = Input.size();
  char* out = area.data();
  std::size_t out_left = area.size();
  const bool converted =
      iconv(handle, &in, &in_left, &out, &out_left) != static_cast<std::size_t>(-1);
  iconv_close(handle);
  // Cut to the bytes written, also after a failure, so Output then holds the part converted before
  // the stop. The callers look at it only when the result is true.
  area.resize(area.size() - out_left);
  Output = area;
  return converted;
}

// The escape decoded one sequence at a time: a well-formed sequence (RFC 3629) of a character
// up to U+00FF stays, a higher one becomes its universal character name, and a byte that
// begins no sequence becomes the character of its value.
std::string Plain_Escape(const std::string& Text) {
  std::string result;
  std::size_t at = 0;
  // Past the end this gives 0x100, above every upper bound, so a sequence cut short by the end of
  // the text fails the range check with no test of its own.
  auto byte = [&](std::size_t offset) -> unsigned {
    return at + offset < Text.size() ? static_cast<unsigned char>(Text[at + offset]) : 0x100;
  };
  while (at < Text.size()) {
    const unsigned lead = byte(0);
    // Zero marks a byte that can begin nothing: continuation bytes 80 to BF, C0 and C1, which
    // could only lead overlong forms, and F5 upward.
    std::size_t length = lead < 0x80                    ? 1
                         : lead >= 0xC2 && lead <= 0xDF ? 2
                         : lead >= 0xE0 && lead <= 0xEF ? 3
                         : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                        : 0;
    // Some leads narrow the second byte: E0 and F0 to shut out overlong forms, ED to shut out
    // surrogates, F4 to stay within U+10FFFF.
    unsigned low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    unsigned high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    for (std::size_t offset = 1; offset < length; ++offset) {
      if (byte(offset) < (offset == 1 ? low : 0x80) || byte(offset) > (offset == 1 ? high : 0xBF)) {
        // Also ends the loop, as no offset is below zero.
        length = 0;
      }
    }
    // Only bytes of 0x80 or more get here, so the two-byte form fits: E9 becomes C3 A9. Just one
    // byte is passed over, and those after it are judged afresh.
    if (length == 0) {
      result += static_cast<char>(0xC0 | (lead >> 6));
      result += static_cast<char>(0x80 | (lead & 0x3F));
      ++at;
      continue;
    }
    // The mask keeps the lead's payload bits. For E2 82 AC it is 0x0F, leaving 2; the next two
    // bytes bring that to 0x82 and then 0x20AC.
    unsigned character = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t offset = 1; offset < length; ++offset) {
      character = (character << 6) | (byte(offset) & 0x3F);
    }
    if (character > 0xFF) {
      char name[16];
      std::snprintf(name, sizeof name, character > 0xFFFF ? "\\U%08X" : "\\u%04X", character);
      result += name;
    } else {
      result.append(Text, at, length);
    }
    at += length;
  }
  return result;
}

// Random texts: long ASCII runs, characters of every length, and bytes that begin nothing.
std::string Random_Text(std::mt19937& Random) {
  // Pieces can also join into new characters: a lone C3 followed by 80 makes U+00C0, and E2 82
  // followed by BF makes U+20BF. The ASCII pieces of 11 and 16 bytes shift the others against the
  // eight-byte steps of the fast scan.
  static const std::vector<std::string> kPieces = {"int x = 1;\n",
                                                   "abcdefghijklmnop",
                                                   std::string(1, '\0'),
                                                   "\xC3\xA9",
                                                   "\xC2\xA0",
                                                   "\xC2\x80",
                                                   "\xC3\xBF",
                                                   "\xC4\x80",
                                                   "\xDF\xBF",
                                                   "\xE2\x82\xAC",
                                                   "\xEF\xBF\xBF",
                                                   "\xF0\x9F\x98\x80",
                                                   "\xF4\x8F\xBF\xBF",
                                                   "\xE9",
                                                   "\x80",
                                                   "\xBF",
                                                   "\xC0\xAF",
                                                   "\xC1",
                                                   "\xC3",
                                                   "\xE2\x82",
                                                   "\xED\xA0\x80",
                                                   "\xF4\x90\x80\x80",
                                                   "\xF5",
                                                   "\xFF",
                                                   "\xC3(",
                                                   "`|\xC2\xB4"};
  std::string text;
  // Zero pieces are allowed, so the empty text turns up too.
  const int pieces = std::uniform_int_distribution<int>(0, 40)(Random);
  for (int i = 0; i < pieces; ++i) {
    text += kPieces[std::uniform_int_distribution<std::size_t>(0, kPieces.size() - 1)(Random)];
  }
  return text;
}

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
    // Escaping must change nothing the second time: the names it writes are plain ASCII, and what
    // else remains is at most U+00FF.
    EXPECT_EQ(Escape_For_Latin1(escaped), escaped);
  }
}

TEST(Charset, ConversionsBothWays) {
  std::string all_bytes;
  for (int byte = 0; byte < 256; ++byte) all_bytes += static_cast<char>(byte);
  std::string back;
  const std::string utf8 = Latin1_To_Utf8(all_bytes);
  // 128 ASCII bytes stay single and the other 128 double, 384 in all.
  EXPECT_EQ(utf8.size(), 128u + 2 * 128u);
  // 0xE9 characters stand before this one, and 0xE9 - 0x80 = 105 of them take two bytes, so it
  // begins at 233 + 105 = 338.
  EXPECT_EQ(utf8.substr(0xE9 + (0xE9 - 0x80), 2), "\xC3\xA9");
  ASSERT_FALSE(Utf8_To_Latin1(utf8, back));
  EXPECT_EQ(back, all_bytes);
  // back still holds all 256 bytes here, so this also shows that the output is cleared for an
  // empty input.
  EXPECT_FALSE(Utf8_To_Latin1("", back));
  EXPECT_EQ(back, "");
}

// The conversions done by hand must give what iconv gives, and the escape what the plain
// decoding gives, on every text.
TEST(Charset, AgreesWithIconvAndThePlainEscape) {
  // The fixed seed repeats the same texts on each run, so a failure can be reproduced.
  std::mt19937 random(4242);
  int unconvertible = 0;
  for (int round = 0; round < 20000; ++round) {
    const std::string text = Random_Text(random);
    SCOPED_TRACE(::testing::PrintToString(text));
    const std::string escaped = Escape_For_Latin1(text);
    ASSERT_EQ(escaped, Plain_Escape(text));
    // The temporary picks the overload that may hand its argument back unchanged.
    ASSERT_EQ(Escape_For_Latin1(std::string(text)), escaped);

    std::string latin1, expected_latin1;
    // The input's size is room enough, since no character takes more bytes in ISO-8859-1 than in
    // UTF-8.
    const bool converts = Iconv_Converts("ISO-8859-1", "UTF-8", text, text.size(), expected_latin1);
    const Error error = Utf8_To_Latin1(text, latin1);
    ASSERT_EQ(!error, converts);
    std::string in_place = text;
    const Error in_place_error = Utf8_To_Latin1_In_Place(in_place);
    ASSERT_EQ(in_place_error.has_value(), error.has_value());
    if (error) {
      // Both report the same reason, with the same byte position.
      ASSERT_EQ(in_place_error->Text, error->Text);
    }
    if (converts) {
      ASSERT_EQ(latin1, expected_latin1);
      ASSERT_EQ(in_place, expected_latin1);
    } else {
      // A failed conversion in place must leave the text untouched.
      ASSERT_EQ(in_place, text);
      ++unconvertible;
    }

    // Whatever the raw text was, its escaped form has to convert.
    ASSERT_FALSE(Utf8_To_Latin1(escaped, latin1));
    ASSERT_TRUE(Iconv_Converts("ISO-8859-1", "UTF-8", escaped, escaped.size(), expected_latin1));
    ASSERT_EQ(latin1, expected_latin1);

    std::string expected_utf8;
    const std::string utf8 = Latin1_To_Utf8(text);
    // Here the raw bytes are read as ISO-8859-1, which gives each of them a meaning; none needs
    // more than two bytes, hence the doubled area.
    ASSERT_TRUE(Iconv_Converts("UTF-8", "ISO-8859-1", text, 2 * text.size(), expected_utf8));
    ASSERT_EQ(utf8, expected_utf8);
  }
  // Makes sure the failing branch above was really exercised, and not just a handful of times.
  EXPECT_GT(unconvertible, 1000);
}

TEST(Charset, UnescapedTextDoesNotConvert) {
  std::string latin1;
  const Error error = Utf8_To_Latin1("ab\xE2\x82\xAC", latin1);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->Level, Diagnostic::Severity::kError);
  // iconv stops at the euro with 3 of the 5 bytes left, so the position is 5 - 3 = 2. The words
  // after the last colon are strerror's for EILSEQ as glibc puts them, so this expectation is tied
  // to that library.
  EXPECT_EQ(error->Text,
            "conversion from UTF-8 to ISO-8859-1 failed at byte 2: Invalid or incomplete "
            "multibyte or wide character");
}

}  // namespace
}  // namespace Vorn
