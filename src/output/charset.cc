#include <iconv.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "output/charset.h"

namespace Vorn {

namespace {

// The highest character that ISO-8859-1 holds.
constexpr unsigned kLatin1Last = 0xFF;
// Above it, a universal character name needs its long form.
constexpr unsigned kBasicPlaneLast = 0xFFFF;

// Length of the well-formed UTF-8 sequence at Text[At] (RFC 3629: no overlong forms, no
// surrogates, nothing above U+10FFFF), or 0 when the byte there begins none.
std::size_t Sequence_Length(const std::string& Text, std::size_t At, unsigned& Character) {
  auto byte = [&](std::size_t Offset) -> unsigned {
    return At + Offset < Text.size() ? static_cast<unsigned char>(Text[At + Offset]) : 0x100;
  };
  auto continues = [&](std::size_t Offset, unsigned Low, unsigned High) {
    return byte(Offset) >= Low && byte(Offset) <= High;
  };
  unsigned lead = byte(0);
  if (lead < 0x80) {
    Character = lead;
    return 1;
  }
  std::size_t length = 0;
  unsigned low = 0x80, high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (!continues(1, low, high)) return 0;
  for (std::size_t offset = 2; offset < length; ++offset) {
    if (!continues(offset, 0x80, 0xBF)) return 0;
  }
  Character = lead & (0x7F >> length);
  for (std::size_t offset = 1; offset < length; ++offset) {
    Character = (Character << 6) | (byte(offset) & 0x3F);
  }
  return length;
}

void Append_Latin1_Character(std::string& Utf8, unsigned char Byte) {
  if (Byte < 0x80) {
    Utf8 += static_cast<char>(Byte);
  } else {
    Utf8 += static_cast<char>(0xC0 | (Byte >> 6));
    Utf8 += static_cast<char>(0x80 | (Byte & 0x3F));
  }
}

std::string Universal_Character_Name(unsigned Character) {
  char name[16];
  std::snprintf(name, sizeof name, Character > kBasicPlaneLast ? "\\U%08X" : "\\u%04X", Character);
  return name;
}

// Closes the conversion descriptor that iconv_open handed out.
class Iconv_Handle {
 public:
  Iconv_Handle(const char* To, const char* From) : Handle(iconv_open(To, From)) {}
  ~Iconv_Handle() {
    if (Is_Open()) iconv_close(Handle);
  }
  Iconv_Handle(const Iconv_Handle&) = delete;
  Iconv_Handle& operator=(const Iconv_Handle&) = delete;
  bool Is_Open() const { return Handle != reinterpret_cast<iconv_t>(-1); }
  iconv_t Get() const { return Handle; }

 private:
  iconv_t Handle;
};

// A reason of the conversion, for the message of the file it concerns.
Error Conversion_Error(std::string Reason) {
  return Diagnostic{Diagnostic::Severity::kError, "", 0, std::move(Reason)};
}

Error Convert(const char* To, const char* From, const std::string& Input,
              std::size_t Output_Capacity, std::string& Output) {
  Output.clear();
  Iconv_Handle converter(To, From);
  if (!converter.Is_Open()) {
    return Conversion_Error(std::string("no conversion from ") + From + " to " + To + ": " +
                            std::strerror(errno));
  }
  std::string area(Output_Capacity, '\0');
  char* in = const_cast<char*>(Input.data());
  std::size_t in_left = Input.size();
  char* out = area.data();
  std::size_t out_left = area.size();
  if (iconv(converter.Get(), &in, &in_left, &out, &out_left) == static_cast<std::size_t>(-1)) {
    return Conversion_Error(std::string("conversion from ") + From + " to " + To +
                            " failed at byte " + std::to_string(Input.size() - in_left) + ": " +
                            std::strerror(errno));
  }
  area.resize(area.size() - out_left);
  Output = std::move(area);
  return std::nullopt;
}

// The first position from At on that holds a byte of 0x80 or more, or the size of Text. Most
// of a generated text is ASCII, so it is passed over eight bytes at a time.
std::size_t Skip_Ascii(std::string_view Text, std::size_t At) {
  constexpr std::uint64_t kHighBits = 0x8080808080808080u;
  std::uint64_t word;
  while (At + sizeof word <= Text.size()) {
    std::memcpy(&word, Text.data() + At, sizeof word);
    if (word & kHighBits) break;
    At += sizeof word;
  }
  while (At < Text.size() && static_cast<unsigned char>(Text[At]) < 0x80) ++At;
  return At;
}

// The length of the start of Text that holds only ASCII bytes and well-formed two-byte
// characters up to U+00FF: the text whose escaped form is itself and which converts to one
// ISO-8859-1 byte per character.
std::size_t Latin1_Prefix(std::string_view Text) {
  const std::size_t size = Text.size();
  std::size_t at = 0;
  while (at < size) {
    at = Skip_Ascii(Text, at);
    if (at == size) break;
    const unsigned char lead = static_cast<unsigned char>(Text[at]);
    const bool two_byte = (lead == 0xC2 || lead == 0xC3) && at + 1 < size &&
                          (static_cast<unsigned char>(Text[at + 1]) & 0xC0) == 0x80;
    if (!two_byte) break;
    at += 2;
  }
  return at;
}

}  // namespace

// A malformed UTF-8 byte is taken as the ISO-8859-1 character of its value, so the file gets
// that very byte back and reading it again gives the same text as this function does.
std::string Escape_For_Latin1(const std::string& Utf8) {
  std::string result;
  result.reserve(Utf8.size());
  std::size_t at = 0;
  for (;;) {
    // Plain stretches stand for themselves; only the characters between them are looked at.
    const std::size_t plain = at + Latin1_Prefix(std::string_view(Utf8).substr(at));
    result.append(Utf8, at, plain - at);
    at = plain;
    if (at >= Utf8.size()) return result;
    unsigned character = 0;
    std::size_t length = Sequence_Length(Utf8, at, character);
    if (length == 0) {
      Append_Latin1_Character(result, static_cast<unsigned char>(Utf8[at]));
      ++at;
    } else if (character > kLatin1Last) {
      result += Universal_Character_Name(character);
      at += length;
    } else {
      result.append(Utf8, at, length);
      at += length;
    }
  }
}

std::string Escape_For_Latin1(std::string&& Utf8) {
  if (Latin1_Prefix(Utf8) == Utf8.size()) return std::move(Utf8);
  return Escape_For_Latin1(static_cast<const std::string&>(Utf8));
}

// note [charsets]: ISO-8859-1 holds exactly the characters U+0000 to U+00FF, one byte each, so
// the conversion in either direction is a table of two cases. It is done here for texts made
// only of such characters, which is every text read back from a file and every text that
// Escape_For_Latin1 has passed; only a text with anything else goes to iconv, for its error.
std::string Latin1_To_Utf8(const std::string& Latin1) {
  std::string utf8;
  utf8.reserve(Latin1.size() + Latin1.size() / 8);
  std::size_t at = 0;
  while (at < Latin1.size()) {
    const std::size_t ascii = Skip_Ascii(Latin1, at);
    utf8.append(Latin1, at, ascii - at);
    if (ascii == Latin1.size()) break;
    Append_Latin1_Character(utf8, static_cast<unsigned char>(Latin1[ascii]));
    at = ascii + 1;
  }
  return utf8;
}

// Every character ISO-8859-1 holds becomes one byte, never more than its UTF-8 form.
Error Utf8_To_Latin1(const std::string& Utf8, std::string& Latin1) {
  if (Latin1_Prefix(Utf8) != Utf8.size()) {
    return Convert("ISO-8859-1", "UTF-8", Utf8, Utf8.size(), Latin1);
  }
  Latin1.clear();
  Latin1.reserve(Utf8.size());
  std::size_t at = 0;
  while (at < Utf8.size()) {
    // Past the prefix check, every byte of 0x80 or more that stands here leads a pair.
    const std::size_t high = Skip_Ascii(Utf8, at);
    Latin1.append(Utf8, at, high - at);
    if (high == Utf8.size()) break;
    const unsigned lead = static_cast<unsigned char>(Utf8[high]);
    const unsigned next = static_cast<unsigned char>(Utf8[high + 1]);
    Latin1 += static_cast<char>(((lead & 0x1F) << 6) | (next & 0x3F));
    at = high + 2;
  }
  return std::nullopt;
}

// Every character becomes at most as many bytes as it had, so the text is written over itself
// from the front.
Error Utf8_To_Latin1_In_Place(std::string& Text) {
  if (Latin1_Prefix(Text) != Text.size()) {
    std::string latin1;
    Error error = Convert("ISO-8859-1", "UTF-8", Text, Text.size(), latin1);
    if (!error) Text = std::move(latin1);
    return error;
  }
  std::size_t written = 0;
  std::size_t at = 0;
  while (at < Text.size()) {
    const std::size_t high = Skip_Ascii(Text, at);
    if (written != at) std::memmove(&Text[written], &Text[at], high - at);
    written += high - at;
    if (high == Text.size()) break;
    const unsigned lead = static_cast<unsigned char>(Text[high]);
    const unsigned next = static_cast<unsigned char>(Text[high + 1]);
    Text[written++] = static_cast<char>(((lead & 0x1F) << 6) | (next & 0x3F));
    at = high + 2;
  }
  Text.resize(written);
  return std::nullopt;
}

}  // namespace Vorn
