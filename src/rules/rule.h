// One rule element of the rule document, read once.
#ifndef VORN_RULES_RULE_H
#define VORN_RULES_RULE_H

#include <libxml/tree.h>

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "rules/block_name.h"
#include "rules/rule_model.h"
#include "template/compiled.h"

namespace Vorn {

// One rule element, read once: its condition list cut, its block elements named, and every
// text compiled for expanding it many times (see note [compiled]).
//
// note [lazy blocks]: a file selects few of the rules that its element names have (a window
// without a notebook never applies the notebook's rules), and compiling a rule's block texts
// cost more than all its uses on a small window. So the conditions, which select, are
// compiled as the rule is read, and the blocks on the rule's first application. A template
// depends on its text, the search index and the expansion context only, none of which a walk
// changes, so it is the same whenever it is made; the search index takes new searches at any
// time (note [search answers]). Likewise of the conditions only the first, which the dispatch
// reads (note [dispatch]), is compiled as the rule is read; each later one when a rule's
// conditions up to it have held, which for most rules of a name never happens.
struct Rule {
  struct Block {
    Block_Name Name;
    // The text of the block element's first child, with a NUL behind it: the model's
    // (note [rule model]), which outlives the rule, or Owned's, or Own_Text's.
    std::string_view Text;
    std::shared_ptr<const std::string> Own_Text;  // a text of this block's own, or null
  };
  bool Applicable = false;  // false for a rule without children or with a malformed list
  std::vector<std::string_view> Condition_Texts;
  std::vector<Block> Blocks;
  Search_Index* Searches = nullptr;
  const Expansion_Context* Context = nullptr;

  // Condition I of Condition_Texts, compiled on the first call for it (note [lazy blocks]).
  const Compiled_Condition& Condition(std::size_t I) {
    return I < Conditions.size() ? Conditions[I] : Compile_Condition_At(I);
  }
  // The compiled templates of Blocks, one for each, made on the first call.
  const std::vector<Compiled_Template>& Templates();

 private:
  const Compiled_Condition& Compile_Condition_At(std::size_t I);
  // The conditions compiled so far, the first ones of Condition_Texts.
  std::vector<Compiled_Condition> Conditions;
  std::vector<Compiled_Template> Compiled;
  bool Made = false;
  // The texts of a rule read from a tree, which the views above point into.
  std::shared_ptr<const void> Owned;
  friend Rule Read_Rule(xmlNodePtr, Search_Index*, const Expansion_Context*);
};

// The rule of a compiled document's element (note [rule model]), which must outlive it.
// Searches numbers the rule's searches and Context is what its texts may consult; both must
// outlive the rule.
Rule Make_Rule(const Rule_Model& Model, Search_Index* Searches = nullptr,
               const Expansion_Context* Context = nullptr);
// The rule of an element of a tree, which keeps its texts.
Rule Read_Rule(xmlNodePtr Rule_Element, Search_Index* Searches = nullptr,
               const Expansion_Context* Context = nullptr);

}  // namespace Vorn

#endif
