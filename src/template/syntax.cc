#include "template/syntax.h"

#include "template/escapes.h"

namespace Vorn::Template_Internal {

Escape_Syntax Read_Escape(std::string_view Text, std::size_t Backslash) {
  const char letter = Byte_At(Text, Backslash + 1);
  if (letter == '\0') return {Escape_Syntax::Kind::kEndsText, '\0', Backslash + 1};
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

}  // namespace Vorn::Template_Internal
