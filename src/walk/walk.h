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
#include <string_view>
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
  void Rebuild(std::string_view Text);
  // Takes in the pieces of Text that start at From up to, not including, To.
  void Add(std::string_view Text, std::size_t From, std::size_t To);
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

// Files expanded block texts into a block list by the merge rule. A section that texts
// join in front of keeps its text in the filer until Finish, or the filer's end, puts it
// back into the list; nothing else may change the list meanwhile.
class Block_Filer {
 public:
  explicit Block_Filer(std::vector<Converter::Blocks_Structure>& List);
  ~Block_Filer();
  Block_Filer(const Block_Filer&) = delete;
  Block_Filer& operator=(const Block_Filer&) = delete;

  void File(const Block_Name& Name, const std::string& Text);
  // Puts every section text that the filer keeps back into the list.
  void Finish();

 private:
  struct Key_Hash {
    std::size_t operator()(const std::pair<std::string, std::string>& Key) const;
  };
  // A text that grows at both ends, each in time proportional to what it gains: it
  // runs from Start to the end of Buffer, with room to grow before Start.
  class Two_Ended_Text {
   public:
    explicit Two_Ended_Text(std::string Text) : Buffer(std::move(Text)) {}
    void Prepend(std::string_view Text);
    void Append(std::string_view Text) { Buffer.append(Text); }
    std::string_view View() const { return std::string_view(Buffer).substr(Start); }
    std::string Release() { return Buffer.substr(Start); }

   private:
    std::string Buffer;
    std::size_t Start = 0;
  };
  // What one section has learnt about the texts that exclusive blocks offered it, and
  // its text once a text has joined it in front.
  struct Section_Memory {
    std::unordered_set<std::string> Contained;
    bool Filtered = false;  // Filter follows the section's text
    Gram_Filter Filter;
    std::unique_ptr<Two_Ended_Text> Kept;  // the section's text, kept here instead of the list
  };

  void Open_Section(const Block_Name& Name, const std::string& Text);
  bool Already_Holds(std::size_t Position, const std::string& Text);
  bool Could_Hold(Section_Memory& Memory, std::string_view Section, const std::string& Text);
  void Join(std::size_t Position, const std::string& Text, bool Before);
  void Follow_Join(std::size_t Position, std::size_t Old_Size, std::size_t Joined, bool Before);
  std::string_view Text_Of(std::size_t Position) const;
  Section_Memory& Memory_Of(std::size_t Position);

  std::vector<Converter::Blocks_Structure>& Blocks;
  std::unordered_map<std::pair<std::string, std::string>, std::size_t, Key_Hash> Positions;
  // Parallel to Blocks; made for a section when an exclusive block or a text in front
  // first joins it.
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
