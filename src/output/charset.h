// The character sets of the files on disk and of the texts in memory.
#ifndef VORN_OUTPUT_CHARSET_H
#define VORN_OUTPUT_CHARSET_H

#include <string>

#include "model/diagnostic.h"

namespace Vorn {

// The text with every character that ISO-8859-1 cannot hold written as a universal character
// name and every malformed UTF-8 byte taken as the ISO-8859-1 character of its value.
std::string Escape_For_Latin1(const std::string& Utf8);
// The same, taking the text over when it stands for itself (the common case).
std::string Escape_For_Latin1(std::string&& Utf8);

// Conversions between the files on disk and the texts in memory (see note [charsets]). Every
// byte is an ISO-8859-1 character, so reading a file's bytes cannot fail.
std::string Latin1_To_Utf8(const std::string& Latin1);
// Fails on text that Escape_For_Latin1 has not passed; the error's text is the reason.
[[nodiscard]] Error Utf8_To_Latin1(const std::string& Utf8, std::string& Latin1);
// The same conversion of Text into itself; Text is left as it was when it fails.
[[nodiscard]] Error Utf8_To_Latin1_In_Place(std::string& Text);

}  // namespace Vorn

#endif
