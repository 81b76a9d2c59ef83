// The walk over the Glade tree: rule lookup, rule selection and the block list.
#ifndef VORN_WALK_WALK_H
#define VORN_WALK_WALK_H

#include <libxml/tree.h>
#include <libxml/xpath.h>

#include <cstddef>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "driver/converter.h"

namespace Vorn {

// The key of a block whose name gives none: six 0xFF bytes, after every key a name can spell.
inline const std::string kDefaultKey(6, '\xFF');

// The four parts of a block element's name, cut at its first three "..".
struct Block_Name {
  std::string Kind;    // selects the output file
  std::string Key;     // names the section; empty when the name gives none
  std::string Third;   // "exclusive" drops a text that its section already holds
  std::string Fourth;  // "before" puts the text in front of its section
};

Block_Name Cut_Block_Name(const std::string& Name);

// The conditions of a rule's condition list, each from its '<' to its closing quote;
// nothing when the list is malformed, so that its rule never applies.
std::optional<std::vector<std::string>> Cut_Condition_List(const char* List);

// Files expanded block texts into a block list by the merge rule. The list must not
// change behind its back while it files.
class Block_Filer {
 public:
  explicit Block_Filer(std::vector<Converter::Blocks_Structure>& Blocks);

  void File(const Block_Name& Name, const std::string& Text);

 private:
  struct Key_Hash {
    std::size_t operator()(const std::pair<std::string, std::string>& Key) const;
  };
  // What one section has learnt about the texts that exclusive blocks offered it.
  struct Section_Memory {
    std::unordered_set<std::string> Contained;
  };

  void Open_Section(const Block_Name& Name, const std::string& Text);
  bool Already_Holds(std::size_t Position, const std::string& Text);

  std::vector<Converter::Blocks_Structure>& Blocks;
  std::unordered_map<std::pair<std::string, std::string>, std::size_t, Key_Hash> Positions;
  std::vector<Section_Memory> Memory;  // parallel to Blocks
};

// One rule element, read once: its condition list cut and its block elements named.
struct Rule {
  struct Block {
    Block_Name Name;
    const char* Template;  // the text of the block element's first child, owned by the rule tree
  };
  bool Applicable = false;  // false for a rule without children or with a malformed list
  std::vector<std::string> Conditions;
  std::vector<Block> Blocks;
};

Rule Read_Rule(xmlNodePtr Rule_Element);

// The rules of the rule document for an element name, in document order.
class Rule_Index {
 public:
  // Context may be null: then no name has a rule.
  explicit Rule_Index(xmlXPathContextPtr Context);

  const std::vector<Rule>& Rules_For(const xmlChar* Name);

 private:
  xmlXPathContextPtr Context;
  std::unordered_map<std::string, std::vector<Rule>> Known;
};

// The first rule that holds for Element, or null.
const Rule* Select_Rule(const std::vector<Rule>& Rules, xmlNodePtr Element, xmlNodePtr Root);

// Visits Node, its following siblings and all their descendants in document order, each
// element before its descendants, and files the blocks of the rule that applies to each.
void Walk(xmlNodePtr Node, Rule_Index& Rules, xmlNodePtr Root,
          std::vector<Converter::Blocks_Structure>& Blocks);

}  // namespace Vorn

#endif
