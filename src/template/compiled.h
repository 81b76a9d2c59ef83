// Templates, conditions and expressions read once for expanding them many times.
#ifndef VORN_TEMPLATE_COMPILED_H
#define VORN_TEMPLATE_COMPILED_H

#include <libxml/tree.h>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "model/diagnostic.h"
#include "paths/search.h"
#include "paths/search_index.h"
#include "template/context.h"

namespace Vorn {

namespace Template_Internal {
struct Template_Program;
struct Condition_Program;
class Filter_Chain;
}  // namespace Template_Internal

// The deepest that conditionals may nest in a template: one inside a branch of another is one
// deeper (see note [depth]).
inline constexpr std::size_t kMostNesting = 64;

// None when no conditional of Template nests deeper than kMostNesting and no path of it (or
// of one of its filters) takes more than kMostPathSteps steps; otherwise the error, whose text
// says what goes too deep, for a message that names the text.
[[nodiscard]] Error Depth_Error(std::string_view Template);

// A block template read once for expanding it many times: Expand gives what PrepareOutput
// gives in template mode for the same text, and Make what MakeOutput gives, in less time.
// See note [compiled]. Its searches are numbered in Searches, which must outlive it and whose
// owner begins every element; without one the template keeps a table of its own.
class Compiled_Template {
 public:
  // The texts an expansion works in; kept by a caller that expands many times, so that
  // their room is made once.
  struct Buffers {
    std::string Expanded;
    std::string Made;
  };

  explicit Compiled_Template(const char* Template, Search_Index* Searches = nullptr,
                             const Expansion_Context* Context = nullptr);
  std::string Expand(xmlNodePtr Node, xmlNodePtr Root) const;
  std::string Make(xmlNodePtr Node, xmlNodePtr Root) const;
  // Make's result, in Work.Made.
  const std::string& Make(xmlNodePtr Node, xmlNodePtr Root, Buffers& Work) const;
  // Make's result, in Made; Expanded is the room of the expansion before it is finished.
  void Make_Into(xmlNodePtr Node, xmlNodePtr Root, std::string& Expanded, std::string& Made) const;
  // True for a text that is expanded by the plain scan every time.
  bool Uses_Plain_Scan() const { return !Program; }

 private:
  // Writes the expansion into Room (whose size may end up larger) and gives a view of it.
  std::string_view Expand_Into(xmlNodePtr Node, xmlNodePtr Root, std::string& Room) const;

  std::shared_ptr<const Template_Internal::Template_Program> Program;
  std::string Plain_Text;  // the text, when there is no program
  const Expansion_Context* Context = nullptr;
};

// An expression (what stands between the angle brackets) read once.
class Compiled_Expression {
 public:
  Compiled_Expression(std::string_view Expression, const Expansion_Context* Context);
  // The not-found marker for a malformed expression.
  std::string Evaluate(xmlNodePtr Node, xmlNodePtr Root) const;

 private:
  std::optional<Compiled_Search> Search;
  std::shared_ptr<const Template_Internal::Filter_Chain> Filters;
};

// One condition read once: Holds is true exactly when PrepareOutput in condition mode gives
// anything but kConditionFalse for the same text.
class Compiled_Condition {
 public:
  explicit Compiled_Condition(std::string Condition, Search_Index* Searches = nullptr,
                              const Expansion_Context* Context = nullptr);
  bool Holds(xmlNodePtr Node, xmlNodePtr Root) const;

  // For a condition that compares a search's value, perhaps cut by a selection, for equality
  // with a pattern without wildcard: it holds exactly when Keyed_Value gives a value, not
  // kNotFound, equal to Literal. Conditions with equal Search and Selection give the same
  // Keyed_Value for every element. Only a condition whose searches are numbered in a shared
  // table has a key.
  struct Equality_Key {
    std::size_t Search;     // its number in the shared table
    std::string Selection;  // the selection's text from '[' to ']', empty when there is none
    std::string Literal;
  };
  const std::optional<Equality_Key>& Key() const;
  // The value compared, or nullopt when the selection ends the expansion.
  std::optional<std::string_view> Keyed_Value(xmlNodePtr Node, xmlNodePtr Root) const;

 private:
  std::shared_ptr<Template_Internal::Condition_Program> Program;
};

}  // namespace Vorn

#endif
