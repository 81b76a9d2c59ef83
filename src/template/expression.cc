#include "template/expression.h"

#include "template/scan_text.h"

namespace Vorn::Template_Internal {

namespace {

// The filter words at the front of an expression: each begins with '%' and ends at a blank,
// which must follow it. A word that no blank ends is the path.
std::string_view Cut_Filters(std::string_view& Expression) {
  std::size_t end = 0;
  while (Byte_At(Expression, end) == '%') {
    const std::size_t blank = Expression.find(kBlank, end);
    if (blank == kNoPosition) break;
    end = Skip_Blanks(Expression, blank);
  }
  const std::string_view filters = Trim_Blanks(Expression.substr(0, end));
  Expression.remove_prefix(end);
  return filters;
}

}  // namespace

std::optional<Search_Inputs> Split_Expression(std::string_view Expression) {
  const std::string_view filters = Cut_Filters(Expression);
  const std::size_t equals = Find_Unescaped(Expression, 0, '=');
  if (equals == kNoPosition) {
    return Search_Inputs{std::string(Expression), "*", "", std::string(filters)};
  }

  const std::size_t open_quote = Skip_Blanks(Expression, equals + 1);
  if (Byte_At(Expression, open_quote) != '"') return std::nullopt;
  // A filter pattern without its closing quote ends the expansion, like the other bad filters.
  const std::size_t close_quote = Find_Unescaped(Expression, open_quote + 1, '"');
  if (close_quote == kNoPosition) return std::nullopt;
  const std::size_t question = Skip_Blanks(Expression, close_quote + 1);
  if (Byte_At(Expression, question) != '?') return std::nullopt;
  const std::size_t semicolon = Find_Unescaped(Expression, question + 1, ';');
  if (semicolon == kNoPosition) return std::nullopt;

  Search_Inputs inputs;
  inputs.Path = Trim_Trailing_Blanks(Expression.substr(0, equals));
  inputs.Pattern = Expression.substr(open_quote + 1, close_quote - open_quote - 1);
  inputs.Then_Path = Trim_Blanks(Expression.substr(question + 1, semicolon - question - 1));
  inputs.Filters = filters;
  return inputs;
}

}  // namespace Vorn::Template_Internal
