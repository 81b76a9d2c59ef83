// The text between an expression's angle brackets, split into the inputs of a path search.
#ifndef VORN_TEMPLATE_EXPRESSION_H
#define VORN_TEMPLATE_EXPRESSION_H

#include <optional>
#include <string>
#include <string_view>

namespace Vorn::Template_Internal {

struct Search_Inputs {
  std::string Path;
  std::string Pattern;  // what PropSearch receives in Value
  std::string Then_Path;
  std::string Filters;  // the filter words in front of the path, see note [filters]
};

// Expression starts after the blanks behind the '<' and ends before the '>'. Words that begin
// with '%', each followed by a blank, are its filters. A filtered path (path="pattern"?then;)
// that lacks its quotes, '?' or ';' gives nullopt: the expansion ends.
std::optional<Search_Inputs> Split_Expression(std::string_view Expression);

}  // namespace Vorn::Template_Internal

#endif
