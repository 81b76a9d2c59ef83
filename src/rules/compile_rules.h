// The rule document's tree read into the model a run needs (note [rule model]).
#ifndef VORN_RULES_COMPILE_RULES_H
#define VORN_RULES_COMPILE_RULES_H

#include <libxml/tree.h>

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/diagnostic.h"
#include "rules/rule_model.h"

namespace Vorn {

// A table element's attributes and text, as note [tables] reads them.
struct Table_Source {
  std::string Name;
  std::vector<std::string> Columns;
  std::string Scope;
  std::string Inherit;
  std::string Subclasses;
  std::string Split;
  std::string Join;
  std::string Text;
};

// Reads a table element into Into; the error, at the element's line, when it is no table.
[[nodiscard]] Error Read_Table_Source(xmlNodePtr Element, Table_Source& Into);

// One element as a rule: its condition list cut and its block elements' names and texts.
struct Rule_Source {
  bool Applicable = false;
  std::vector<std::string> Conditions;
  struct Block {
    std::string Name;
    std::string Text;
  };
  std::vector<Block> Blocks;
};

Rule_Source Read_Rule_Source(xmlNodePtr Element);

// A model and the storage its views point into; it does not move once made.
class Compiled_Rule_Document {
 public:
  Compiled_Rule_Document() = default;
  Compiled_Rule_Document(const Compiled_Rule_Document&) = delete;
  Compiled_Rule_Document& operator=(const Compiled_Rule_Document&) = delete;
  const Rule_Document_Model& Model() const { return Made; }

 private:
  friend std::unique_ptr<Compiled_Rule_Document> Compile_Rules(xmlDocPtr Document,
                                                               xmlNodePtr Root);
  // Every text is kept with the NUL behind it, which a block's template needs.
  std::string_view Keep(std::string Text);
  Items_Of<std::string_view> Keep_Words(const std::vector<std::string>& Words);

  std::deque<std::string> Texts;
  std::deque<std::vector<std::string_view>> Word_Lists;
  std::deque<std::vector<Block_Model>> Block_Lists;
  std::deque<std::vector<Rule_Model>> Rule_Lists;
  std::vector<Named_Rules> Named;
  std::vector<Table_Model> Tables;
  Rule_Document_Model Made;
};

// The model of the document: the compiler of note [rule model], the same at build time and at
// run time. The declarations are those right under Root (by default the document's root
// element), the rules those of every element of the document. A null document gives the
// model of none.
std::unique_ptr<Compiled_Rule_Document> Compile_Rules(xmlDocPtr Document,
                                                      xmlNodePtr Root = nullptr);

}  // namespace Vorn

#endif
