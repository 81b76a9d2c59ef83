/*
 * Reads the form of each construct of a template text from the position where it opens, and
 * answers with positions into that text. A missing part shows as kNoPosition, an empty optional or
 * a Fault, and the caller decides what to make of it. Expression_End chains the expression and
 * comparison readers to find how far an expression reaches. Read_Repetition checks the opener's
 * numbers first and then scans the body with Closer_Search, which steps over escapes and
 * expressions through those same readers.
 */
#include "template/syntax.h"

#include "template/escapes.h"

namespace Vorn::Template_Internal {

Escape_Syntax Read_Escape(std::string_view Text, std::size_t Backslash) {
  const char letter = Byte_At(Text, Backslash + 1);
  // Tested before decoding, since there is no letter to decode.
  if (letter == '\0') return {Escape_Syntax::Kind::kEndsText, '\0', Backslash + 1};
  // Both bytes are passed over together, so the second backslash of a pair does not open an escape
  // of its own.
  if (letter == '+' || letter == '-' || letter == '\\') {
    return {Escape_Syntax::Kind::kKeptWhole, letter, Backslash + 2};
  }
  const Decoded_Escape escape = Decode_Escape(Text.data() + Backslash);
  return {Escape_Syntax::Kind::kByte, escape.Byte, Backslash + escape.Length};
}

Expression_Syntax Read_Expression(std::string_view Text, std::size_t Open) {
  Expression_Syntax syntax;
  syntax.Close = Find_Unescaped(Text, Open + 1, '>');
  if (syntax.Close == kNoPosition) return syntax;
  // Blanks after the '<' are dropped, those before the '>' stay: "< ../id >" gives the path "../id
  // ".
  const std::size_t start = Skip_Blanks(Text, Open + 1);
  syntax.Inputs = Split_Expression(Text.substr(start, syntax.Close - start));
  syntax.Follower = Skip_Blanks(Text, syntax.Close + 1);
  return syntax;
}

Comparison_Syntax Read_Comparison(std::string_view Text, std::size_t Operator) {
  Comparison_Syntax syntax;
  syntax.Equality = Text[Operator] == '=';
  std::size_t next = Operator + 1;
  if (Byte_At(Text, next) == '=') ++next;
  syntax.Open_Quote = Skip_Blanks(Text, next);
  if (Byte_At(Text, syntax.Open_Quote) != '"') return syntax;
  syntax.Close_Quote = Find_Unescaped(Text, syntax.Open_Quote + 1, '"');
  if (syntax.Close_Quote != kNoPosition) {
    // The pattern stays raw, with the backslashes of its escapes.
    syntax.Pattern = Text.substr(syntax.Open_Quote + 1, syntax.Close_Quote - syntax.Open_Quote - 1);
  }
  return syntax;
}

Conditional_Syntax Read_Conditional(std::string_view Text, std::size_t Close_Quote) {
  Conditional_Syntax syntax;
  syntax.Question = Skip_Blanks(Text, Close_Quote + 1);
  if (Byte_At(Text, syntax.Question) == '?') syntax.Found = Find_Branches(Text, syntax.Question);
  return syntax;
}

// The variable end moves on only when a part is complete, so a broken selection or comparison
// leaves it behind the part before.
std::size_t Expression_End(std::string_view Text, std::size_t Open) {
  const Expression_Syntax expression = Read_Expression(Text, Open);
  if (expression.Close == kNoPosition) return kNoPosition;
  std::size_t end = expression.Close + 1;
  if (!expression.Inputs) return end;
  std::size_t next = expression.Follower;
  if (Byte_At(Text, next) == '[') {
    const std::size_t close = Text.find(']', next + 1);
    if (close == kNoPosition) return end;
    end = close + 1;
    next = Skip_Blanks(Text, end);
  }
  if (Byte_At(Text, next) != '=' && Byte_At(Text, next) != '!') return end;
  const Comparison_Syntax comparison = Read_Comparison(Text, next);
  return comparison.Close_Quote == kNoPosition ? end : comparison.Close_Quote + 1;
}

namespace {

constexpr std::string_view kCloser = "<#>";

// Reads "FROM,TO>" or "FROM,TO,STEP>" from the first digit; false when it is not there.
bool Read_Range(std::string_view Text, std::size_t At, Repetition_Syntax& Read) {
  // The third number is preset to 1, the step when none is given.
  std::uint32_t numbers[3] = {0, 0, 1};
  std::size_t count = 0;
  for (;;) {
    if (!Is_Decimal_Digit(Byte_At(Text, At))) return false;
    const Number number = Read_Number(Text, At);
    numbers[count++] = number.Value;
    At = number.Next;
    if (Byte_At(Text, At) == '>' && count >= 2) break;
    // With three numbers read, a further ',' fails here, before a fourth could be written past the
    // array.
    if (Byte_At(Text, At) != ',' || count == 3) return false;
    ++At;
  }
  // Stored only after success; a bad range leaves the defaults of Read in place.
  Read.From = numbers[0];
  Read.To = numbers[1];
  Read.Step = numbers[2];
  Read.Body = At + 1;
  return true;
}

// Finds the "<#>" that ends a body, reading the body's constructs as the expansion reads them,
// so that one inside a pattern or a path ends nothing.
struct Closer_Search {
  std::string_view Text;
  Repetition_Syntax& Read;

  void Text_Between(std::size_t, std::size_t) {}
  Scan_Step Escape(std::size_t Backslash) {
    const Escape_Syntax escape = Read_Escape(Text, Backslash);
    if (escape.What == Escape_Syntax::Kind::kEndsText) return Scan_Step::Stop();
    return Scan_Step::Go_On(escape.Next);
  }
  Scan_Step Expression(std::size_t Open) {
    // Must come before Expression_End, which would step over "<#>" as an ordinary expression.
    if (Text.compare(Open, kCloser.size(), kCloser) == 0) {
      Read.Closer = Open;
      Read.Next = Open + kCloser.size();
      return Scan_Step::Stop();
    }
    // Without a '>' behind it, no "<#>" can follow either.
    const std::size_t end = Expression_End(Text, Open);
    return end == kNoPosition ? Scan_Step::Stop() : Scan_Step::Go_On(end);
  }
  Scan_Step Repetition(std::size_t) {
    Read.Problem = Repetition_Syntax::Fault::kNested;
    return Scan_Step::Stop();
  }
};

}  // namespace

Repetition_Syntax Read_Repetition(std::string_view Text, std::size_t Open) {
  using Fault = Repetition_Syntax::Fault;
  Repetition_Syntax read;
  if (!Read_Range(Text, Open + 3, read)) {
    read.Problem = Fault::kRange;
    return read;
  }
  // Must come before Copies(), which divides by Step.
  if (read.Step == 0) {
    read.Problem = Fault::kStep;
    return read;
  }
  if (read.Copies() > kMostCopies) {
    read.Problem = Fault::kCopies;
    return read;
  }
  Closer_Search search{Text, read};
  // The scan's result is not needed: the search leaves its findings in read.
  Scan_Constructs(Text, read.Body, kNoPosition, search);
  // A fault set during the scan, kNested, is kept.
  if (read.Problem == Fault::kNone && read.Closer == kNoPosition) read.Problem = Fault::kNoCloser;
  return read;
}

}  // namespace Vorn::Template_Internal
