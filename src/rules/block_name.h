// The name of a block element: which file, which section, and how its text joins.
#ifndef VORN_RULES_BLOCK_NAME_H
#define VORN_RULES_BLOCK_NAME_H

#include <string>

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

}  // namespace Vorn

#endif
