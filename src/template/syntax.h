// The scanner of the template language: one loop over a text's constructs, and the readers of
// each construct's form, shared by the plain expansion, the compilation and the form check.
#ifndef VORN_TEMPLATE_SYNTAX_H
#define VORN_TEMPLATE_SYNTAX_H

#include <cstddef>
#include <optional>
#include <string_view>

#include "template/branches.h"
#include "template/expression.h"
#include "template/scan_text.h"

namespace Vorn::Template_Internal {

// note [one scanner]: a template is text with two kinds of construct, an escape at '\' and an
// expression at '<'. Scan_Constructs is the one loop that finds them; what stands between
// them goes to the visitor's Text_Between, each construct to its Escape or Expression, which give
// the position to go on at. The parts of an expression (its '>', its search, the comparison and the
// conditional behind it) are read by the readers below, each giving positions into the text;
// every user of the language (expansion, compilation, form check) reads them the same way and
// only decides differently what to make of them.

// What a visitor tells the loop after a construct: go on at Next, or stop the scan there.
struct Scan_Step {
  std::size_t Next = 0;
  bool Stops = false;

  static Scan_Step Go_On(std::size_t Next) { return {Next, false}; }
  static Scan_Step Stop() { return {0, true}; }
};

// Scans Text from Begin to End (kNoPosition: to the end of the text as it stands at each
// step, which the plain expansion rewrites as it goes). True when the scan reached End, false
// when the visitor stopped it.
template <typename Visitor>
bool Scan_Constructs(std::string_view Text, std::size_t Begin, std::size_t End, Visitor& Visit) {
  std::size_t position = Begin;
  for (;;) {
    std::size_t special = Text.find_first_of("<\\", position);
    if (special != kNoPosition && End != kNoPosition && special >= End) special = kNoPosition;
    Visit.Text_Between(position,
                       special == kNoPosition ? (End == kNoPosition ? Text.size() : End) : special);
    if (special == kNoPosition) return true;
    const Scan_Step step = Text[special] == '<' ? Visit.Expression(special) : Visit.Escape(special);
    if (step.Stops) return false;
    position = step.Next;
  }
}

// An escape from its backslash.
struct Escape_Syntax {
  enum class Kind {
    kEndsText,   // the backslash is the text's last byte: the expansion ends there
    kKeptWhole,  // "\+", "\-", "\\": kept as they are for the finishing pass
    kByte,       // any other: the byte it stands for, which may be zero
  };
  Kind What = Kind::kByte;
  char Byte = '\0';
  std::size_t Next = 0;  // the position behind it
};
// Text must be NUL-ended behind its view, as the rule document's texts are.
Escape_Syntax Read_Escape(std::string_view Text, std::size_t Backslash);

// An expression from its '<'.
struct Expression_Syntax {
  std::size_t Close = kNoPosition;      // its '>'; kNoPosition when none follows
  std::optional<Search_Inputs> Inputs;  // nullopt: no '>', or a filtered path out of form
  std::size_t Follower = kNoPosition;   // the first byte behind the '>' that is not a blank
};
Expression_Syntax Read_Expression(std::string_view Text, std::size_t Open);

// A comparison from its operator, '=' or '!'.
struct Comparison_Syntax {
  bool Equality = true;
  std::size_t Open_Quote = 0;             // where the pattern's opening quote should stand
  std::size_t Close_Quote = kNoPosition;  // kNoPosition: the opening or closing quote is missing
  std::string_view Pattern;               // between the quotes
};
Comparison_Syntax Read_Comparison(std::string_view Text, std::size_t Operator);

// The conditional behind a comparison's closing quote.
struct Conditional_Syntax {
  std::size_t Question = 0;       // where its '?' should stand
  std::optional<Branches> Found;  // nullopt: no '?' there, or its ':' or ';' is missing
};
Conditional_Syntax Read_Conditional(std::string_view Text, std::size_t Close_Quote);

}  // namespace Vorn::Template_Internal

#endif
