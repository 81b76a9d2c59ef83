// The elements of the rule document by name; see note [name index] in walk.h.
#include <cstring>

#include "rules/name_index.h"

namespace Vorn {
namespace {

bool Is_Name_Start(char Byte) {
  return (Byte >= 'a' && Byte <= 'z') || (Byte >= 'A' && Byte <= 'Z') || Byte == '_';
}

bool Is_Name_Byte(char Byte) {
  return Is_Name_Start(Byte) || (Byte >= '0' && Byte <= '9') || Byte == '-' || Byte == '.';
}

// Names that the query language may read as something else than a name test.
constexpr const char* kQueryWords[] = {"and",  "or",   "div",     "mod",
                                       "node", "text", "comment", "processing-instruction"};

}  // namespace

bool Name_Index::Answers(std::string_view Name) {
  if (Name.empty() || !Is_Name_Start(Name.front())) return false;
  for (const char byte : Name) {
    if (!Is_Name_Byte(byte)) return false;
  }
  for (const char* word : kQueryWords) {
    if (Name == word) return false;
  }
  return true;
}

// Only elements hold elements: the walk does not go into text, comments, declarations or
// entity references, as the query's descendant steps do not.
Name_Index::Name_Index(xmlDocPtr Document) {
  if (!Document) return;
  std::vector<xmlNodePtr> chains{Document->children};
  while (!chains.empty()) {
    xmlNodePtr node = chains.back();
    chains.pop_back();
    if (!node) continue;
    if (node->next) chains.push_back(node->next);
    if (node->type != XML_ELEMENT_NODE) continue;
    // A name test without a prefix takes the elements of no namespace only.
    if (!node->ns) By_Name[reinterpret_cast<const char*>(node->name)].push_back(node);
    if (node->children) chains.push_back(node->children);
  }
}

const std::vector<xmlNodePtr>& Name_Index::Elements(const std::string& Name) const {
  static const std::vector<xmlNodePtr> kNone;
  const auto found = By_Name.find(Name);
  return found == By_Name.end() ? kNone : found->second;
}

}  // namespace Vorn
