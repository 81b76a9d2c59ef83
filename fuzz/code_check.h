// What the convert fuzz target and the hostile-value tests hold generated code to: it splits into
// C++ tokens with every literal and comment closed, and a value of the Glade file reaches it only
// inside a literal or as the characters of a name (note [value twin]).
#ifndef VORN_FUZZ_CODE_CHECK_H
#define VORN_FUZZ_CODE_CHECK_H

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Vorn::Fuzz {

enum class Token_Kind {
  kName,
  kNumber,
  kString,      // a string literal, raw or not, with its prefix; also a #include's <header>
  kCharacter,   // a character literal with its prefix
  kPunctuator,  // one byte of C++'s punctuation
  kComment,
  kStray,  // one byte that no C++ token holds: a control character, $, @, `, \, or above 0x7F
};

struct Token {
  Token_Kind Kind;
  std::string Text;  // as written, without its line splices
  std::size_t Line;  // the line of the file it begins on, counted from 1
};

// Splits a C++ source into tokens, after joining the lines that end in a backslash as the
// compiler does. Returns the error text, "line N: ...", empty on success: a string or
// character literal that does not end on its line, an empty character literal, a raw string
// or block comment that does not end, or a comment's end "*/" outside a comment.
[[nodiscard]] std::string Split_Tokens(std::string_view Source, std::vector<Token>& Tokens);

// Where tokens break generated code beyond its literals: a stray byte, or a bracket ( [ { that
// is not closed by its own kind. Returns the error text, empty when there is none.
[[nodiscard]] std::string Check_Code(const std::vector<Token>& Tokens);

// Splits and checks one generated file; the error text names it.
[[nodiscard]] std::string Check_Generated(const std::string& Name, std::string_view Source);

// The code that a value may reach only as a name: every token but the comments, each literal
// cut to its prefix and quotes.
std::vector<Token> Code_Outside_Literals(const std::vector<Token>& Tokens);

// Where two files' code outside their literals first parts, "Name: line N `A`, in the twin
// line M `B`", or empty when it is the same.
std::string First_Difference(const std::string& Name, std::string_view Source,
                             std::string_view Twin_Source);

// note [value twin]: a value's byte that reaches code outside a literal and outside a name
// cannot be told apart from the rules' own code by reading the code; a twin of the Glade file
// tells it. The twin holds every attribute value and text with each byte of kSwapped replaced
// by the next one of kSwapped (the last by the first). The rules read those bytes only as
// characters that no name holds: no comparison, table key, selection, number or name pass
// tells one from another, and the twin keeps which values are equal. So the twin converts along
// the very same rules, and its code differs from the file's only where a value was written as it
// is. Bytes that the rules do read are left alone: '?' is the not-found marker, '*' ends a
// pattern, '|' parts cells and configuration fields, '-' '+' '.' '/' '~' '%' ':' and blanks
// reach numbers, stock ids, file names and the home and finishing passes.
//
// The attributes that name a class, signal, property or handler (kNaming_Attributes) are never
// read as a number or a file, nor compared with any other value but their own kind, so their
// bytes '+' '.' '/' '~' '%' move on too, through kSwapped_In_Names. Ids do not: a text names a
// widget by its id (a label's mnemonic widget, a radio button's group). Nor does '-': the reader
// makes it '_' in a property's or signal's name, as GLib and libglade take them. Nor does ':':
// a property may be named with its class in front ("AtkObject::accessible_name"), as GLib
// takes it, and the rules read it so.
inline constexpr std::string_view kSwapped = "!\"#$&'(),;<=>@[\\]^`{}";
inline constexpr std::string_view kSwapped_In_Names = "!\"#$&'(),;<=>@[\\]^`{}+./~%";
inline constexpr std::string_view kNaming_Attributes[] = {"class", "name", "handler", "signal",
                                                          "internal-child"};

// The Glade text's twin. Empty when there is none to compare: the text is no document libxml2
// reads, holds an entity reference (whose replacement lives in the document type, which the
// twin leaves alone), or has no byte of kSwapped in any value.
std::string Value_Twin(std::string_view Glade);

}  // namespace Vorn::Fuzz

#endif
