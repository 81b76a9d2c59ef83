// One rule element of the rule document, read once.
#ifndef VORN_RULES_RULE_H
#define VORN_RULES_RULE_H

#include <libxml/tree.h>

#include <cstddef>
#include <string>
#include <vector>

#include "rules/block_name.h"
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
    std::string Text;  // the text of the block element's first child
  };
  bool Applicable = false;  // false for a rule without children or with a malformed list
  std::vector<std::string> Condition_Texts;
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
};

// Searches numbers the rule's searches and Context is what its texts may consult; both must
// outlive the rule.
Rule Read_Rule(xmlNodePtr Rule_Element, Search_Index* Searches = nullptr,
               const Expansion_Context* Context = nullptr);

}  // namespace Vorn

#endif
