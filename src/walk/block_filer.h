// Filing expanded block texts into the block list by the merge rule.
#ifndef VORN_WALK_BLOCK_FILER_H
#define VORN_WALK_BLOCK_FILER_H

#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "model/blocks.h"
#include "rules/block_name.h"
#include "walk/text_sieves.h"

namespace Vorn {

// Files expanded block texts into a block list by the merge rule. A section that texts
// join in front of keeps its text in the filer until Finish, or the filer's end, puts it
// back into the list; nothing else may change the list meanwhile.
class Block_Filer {
 public:
  explicit Block_Filer(std::vector<Blocks_Structure>& List);
  ~Block_Filer();
  Block_Filer(const Block_Filer&) = delete;
  Block_Filer& operator=(const Block_Filer&) = delete;

  void File(const Block_Name& Name, const std::string& Text);
  // Puts every section text that the filer keeps back into the list.
  void Finish();

 private:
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
    // Views of the texts kept in Contained_Texts, whose elements never move.
    std::unordered_set<std::string_view> Contained;
    std::deque<std::string> Contained_Texts;
    bool Lines_Sifted = false;  // Lines follows the section's text
    Line_Sieve Lines;
    bool Sifted = false;  // Pieces follows the section's text
    Gram_Sieve Pieces;
    std::unique_ptr<Two_Ended_Text> Kept;  // the section's text, kept here instead of the list
  };

  void Open_Section(const Block_Name& Name, const std::string& Text);
  bool Already_Holds(std::size_t Position, const std::string& Text);
  bool Could_Hold(Section_Memory& Memory, std::string_view Section, const std::string& Text);
  void Join(std::size_t Position, const std::string& Text, bool Before);
  void Follow_Join(std::size_t Position, std::size_t Old_Size, std::size_t Joined, bool Before);
  std::string_view Text_Of(std::size_t Position) const;
  Section_Memory& Memory_Of(std::size_t Position);

  std::vector<Blocks_Structure>& Blocks;
  // The kind and the key in one text (see Section_Key), and the text that lookups reuse.
  const std::string& Section_Key(const std::string& Kind, const std::string& Key);
  std::unordered_map<std::string, std::size_t> Positions;
  std::string Lookup;
  // The section found last: most blocks go where the block before them went.
  std::string Last_Kind;
  std::string Last_Key;
  std::size_t Last_Position = 0;
  bool Last_Known = false;
  // Parallel to Blocks; made for a section when an exclusive block or a text in front
  // first joins it.
  std::vector<std::unique_ptr<Section_Memory>> Memory;
};

}  // namespace Vorn

#endif
