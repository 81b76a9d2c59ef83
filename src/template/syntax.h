// The scanner of the template language: one loop over a text's constructs, and the readers of
// each construct's form, shared by the plain expansion, the compilation and the form check.
#ifndef VORN_TEMPLATE_SYNTAX_H
#define VORN_TEMPLATE_SYNTAX_H

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "template/branches.h"
#include "template/expression.h"
#include "template/scan_text.h"

namespace Vorn::Template_Internal {

// note [one scanner]: a template is text with three kinds of construct, an escape at '\', an
// expression at '<' and a repetition at "<#=" and a digit (note [repetition]). Scan_Constructs
// is the one loop that finds them; what stands between them goes to the visitor's Text_Between,
// each construct to its Escape, Expression or Repetition, which give the position to go on at. The parts of an expression (its '>', its search, the comparison and the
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

// note [repetition]: "<#=FROM,TO>" or "<#=FROM,TO,STEP>", a body and "<#>" stand for the body
// written once for each value of a counter, from FROM up to TO by STEP (1 when it is not
// given), one copy after the other in the repetition's place. In each copy every '#' of the
// body is the counter's value in decimal ("#+N" and "#-N" that value plus or minus N), and
// "\#" is a '#' that is none. So a count of a path ("<#child/id>") and a pattern ("=\"#\"")
// can follow the counter. The text is unrolled before it is expanded or compiled
// (Unroll_Repetitions), so that the plain scan and the compiled templates read the same text;
// the form check holds each copy to the form on its own. A repetition whose form is wrong
// ends the expansion where it stands, as any construct out of form does: it stays in the text
// as it was written, and "<#=" with a digit is an expression out of form to the expansion.
// That is also why no text that was valid before holds one; "<#>" ends a body and is
// elsewhere the expression it always was. A body holds no repetition of its own.

// The most copies a repetition may make; one that would make more is out of form.
inline constexpr std::size_t kMostCopies = 1024;

// True when a repetition opens at Position.
inline bool Opens_Repetition(std::string_view Text, std::size_t Position) {
  return Text.compare(Position, 3, "<#=") == 0 && Is_Decimal_Digit(Byte_At(Text, Position + 3));
}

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
    const Scan_Step step = Text[special] == '\\'               ? Visit.Escape(special)
                           : Opens_Repetition(Text, special) ? Visit.Repetition(special)
                                                             : Visit.Expression(special);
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

// The first position behind an expression from its '<', with the selection and the comparison
// that follow it, as the expansion reads them (a conditional's branches are text of their own).
// Where one of those is out of form, which ends the expansion when it gets there, the position
// behind the part before it; kNoPosition when no '>' closes the expression.
std::size_t Expression_End(std::string_view Text, std::size_t Open);

// A repetition from its '<' (see note [repetition]).
struct Repetition_Syntax {
  enum class Fault {
    kNone,
    kRange,     // the opener is not "<#=FROM,TO>" or "<#=FROM,TO,STEP>"
    kStep,      // a step of 0
    kCopies,    // more than kMostCopies copies
    kNested,    // a repetition in the body
    kNoCloser,  // no "<#>" ends the body
  };
  Fault Problem = Fault::kNone;
  std::uint32_t From = 0;
  std::uint32_t To = 0;
  std::uint32_t Step = 1;
  std::size_t Body = 0;                // the body's first byte
  std::size_t Closer = kNoPosition;  // the '<' of the "<#>" behind it
  std::size_t Next = 0;                // the position behind that
  // The number of copies: none when FROM is past TO.
  std::size_t Copies() const {
    return From > To ? 0 : static_cast<std::size_t>(To - From) / Step + 1;
  }
  // The counter's value in the copy numbered Copy, from 0.
  std::int64_t Value(std::size_t Copy) const {
    return static_cast<std::int64_t>(From) + static_cast<std::int64_t>(Copy) * Step;
  }
};
// Text must be NUL-ended behind its view, as the rule document's texts are.
Repetition_Syntax Read_Repetition(std::string_view Text, std::size_t Open);

}  // namespace Vorn::Template_Internal

#endif
