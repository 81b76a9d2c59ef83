// One rule element of the rule document, read once.
#ifndef VORN_RULES_RULE_H
#define VORN_RULES_RULE_H

#include <libxml/tree.h>

#include <cstddef>
#include <string>
#include <vector>

#include "rules/block_name.h"
#include "template/prepared.h"

namespace Vorn {

// One rule element, read once: its condition list cut, its block elements named, and every
// text prepared for expanding it many times (see note [prepared]).
//
// note [lazy blocks]: a file selects few of the rules that its element names have (a window
// without a notebook never applies the notebook's rules), and preparing a rule's block texts
// cost more than all its uses on a small window. So the conditions, which select, are
// prepared as the rule is read, and the blocks on the rule's first application. A template
// depends on its text, the search table and the expansion context only, none of which a walk
// changes, so it is the same whenever it is made; the search table takes new searches at any
// time (note [search answers]). Likewise of the conditions only the first, which the dispatch
// reads (note [dispatch]), is prepared as the rule is read; each later one when a rule's
// conditions up to it have held, which for most rules of a name never happens.
struct Rule {
  struct Block {
    Block_Name Name;
    std::string Text;  // the text of the block element's first child
  };
  bool Applicable = false;  // false for a rule without children or with a malformed list
  std::vector<std::string> Condition_Texts;
  std::vector<Block> Blocks;
  Search_Table* Searches = nullptr;
  const Expansion_Context* Context = nullptr;

  // Condition I of Condition_Texts, prepared on the first call for it (note [lazy blocks]).
  const Prepared_Condition& Condition(std::size_t I) {
    return I < Conditions.size() ? Conditions[I] : Prepare_Condition(I);
  }
  // The prepared templates of Blocks, one for each, made on the first call.
  const std::vector<Prepared_Template>& Templates();

 private:
  const Prepared_Condition& Prepare_Condition(std::size_t I);
  // The conditions prepared so far, the first ones of Condition_Texts.
  std::vector<Prepared_Condition> Conditions;
  std::vector<Prepared_Template> Prepared;
  bool Made = false;
};

// Searches numbers the rule's searches and Context is what its texts may consult; both must
// outlive the rule.
Rule Read_Rule(xmlNodePtr Rule_Element, Search_Table* Searches = nullptr,
               const Expansion_Context* Context = nullptr);

}  // namespace Vorn

#endif
