// The filters of the template language and the special values: what an expression's value
// becomes before it is cut, compared or written.
#ifndef VORN_TEMPLATE_FILTERS_H
#define VORN_TEMPLATE_FILTERS_H

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "paths/search.h"
#include "paths/search_index.h"
#include "template/context.h"
#include "template/cpp_naming.h"
#include "template/expression.h"

namespace Vorn::Template_Internal {

// note [filters]: an expression may put filters in front of its path, each a word that begins
// with '%' followed by a blank: <%name child/widget/id>. The filter nearest the path applies
// first, so <%a %b path> is a of b of the path's value. A filter gives the not-found marker for
// the not-found marker. Built-in filters make a value safe to write as code (a C++ name, the
// body of a string literal, a number, a word of a makefile recipe); a filter "%table.column"
// looks the value up in a table of the rule document (note [tables]), in the scope that a path
// after '@' gives (%table.column@path) or that follows "@=" (%table.column@=scope), if one is
// written, else in the table's own; a filter "%[start,end]",
// written without blanks, cuts the value as a selection does, before the filters in front of it. A path that begins with
// '$' names a special value instead of a search: $module, the module's base name, and
// $pictures, the number of picture files that the module names (see note [picture names]).
class Filter_Chain : public Value_Filter {
 public:
  // Filters holds the words, separated by blanks; Special the special value's name, empty for
  // a search. An unknown word makes every value the not-found marker.
  Filter_Chain(std::string_view Filters, std::string_view Special,
               const Expansion_Context* Context);
  void Apply(const Found_Value& Found, xmlNodePtr Root, std::string& Out) const override;

  struct Filter;

 private:
  std::vector<std::shared_ptr<const Filter>> Filters;  // in the order they are written
  std::string Special;
  bool Unknown = false;
  const Expansion_Context* Context;
};

// True when the path names a special value rather than a search.
bool Is_Special_Path(std::string_view Path);
// True when Word (without its '%') names a built-in filter or is a selection filter.
bool Is_Built_In_Filter(std::string_view Word);

// The value of a split expression from Node, filtered.
std::string Expression_Value(const Search_Inputs& Inputs, xmlNodePtr Node, xmlNodePtr Root,
                             const Expansion_Context* Context);

// The value written as the body of a C++ string literal whose bytes are the value's UTF-8,
// protected from the finishing pass and the placeholder and home passes of the output.
std::string As_Literal(std::string_view Value);
// The same for a literal in ISO-8859-1, as the framework's text macro takes it; nullopt when a
// character of the value has no place in ISO-8859-1.
std::optional<std::string> As_Latin1_Literal(std::string_view Value);
// The value as a macro name: each character that cannot stand in one as '_', and "id_" in
// front of a leading digit. Unlike a C++ name it keeps reserved words: a macro is in no scope.
std::string As_Macro_Name(std::string_view Value);

}  // namespace Vorn::Template_Internal

#endif
