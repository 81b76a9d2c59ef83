// The walk over the Glade tree: rule lookup, rule selection and the block list.
#ifndef VORN_WALK_WALK_H
#define VORN_WALK_WALK_H

#include <libxml/tree.h>
#include <libxml/xpath.h>

#include <cstddef>
#include <cstdint>
#include <memory>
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

// The eight-byte pieces that occur in a text, kept as bits with false alarms but no
// misses: when a piece of a wanted text is missing, the text cannot occur.
// See note [exclusive memory].
class Gram_Filter {
 public:
  static constexpr std::size_t kGram = 8;

  // Forgets everything and takes in all of Text, with room for it to grow.
  void Rebuild(const std::string& Text);
  // Takes in the pieces of Text that start at From up to, not including, To.
  void Add(const std::string& Text, std::size_t From, std::size_t To);
  // True when the filter has grown too small for a text of Size bytes.
  bool Needs_Rebuild(std::size_t Size) const;
  // False only when Wanted, of at least kGram bytes, cannot occur in the text taken in.
  bool May_Contain(const std::string& Wanted) const;

 private:
  void Set(std::uint64_t Hash);
  bool Test(std::uint64_t Hash) const;

  std::vector<std::uint64_t> Bits;
  std::uint64_t Mask = 0;  // the number of bits less one, a power of two less one
};

// Files expanded block texts into a block list by the merge rule. The list must not
// change behind its back while it files.
class Block_Filer {
 public:
  explicit Block_Filer(std::vector<Converter::Blocks_Structure>& List);

  void File(const Block_Name& Name, const std::string& Text);

 private:
  struct Key_Hash {
    std::size_t operator()(const std::pair<std::string, std::string>& Key) const;
  };
  // What one section has learnt about the texts that exclusive blocks offered it.
  struct Section_Memory {
    std::unordered_set<std::string> Contained;
    bool Filtered = false;  // Filter follows the section's text
    Gram_Filter Filter;
  };

  void Open_Section(const Block_Name& Name, const std::string& Text);
  bool Already_Holds(std::size_t Position, const std::string& Text);
  bool Could_Hold(Section_Memory& Memory, const std::string& Section, const std::string& Text);
  void Join(std::size_t Position, const std::string& Text, bool Before);

  std::vector<Converter::Blocks_Structure>& Blocks;
  std::unordered_map<std::pair<std::string, std::string>, std::size_t, Key_Hash> Positions;
  // Parallel to Blocks; made for a section when an exclusive block first joins it.
  std::vector<std::unique_ptr<Section_Memory>> Memory;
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
