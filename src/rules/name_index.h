// The rule document's elements by name, read once.
#ifndef VORN_RULES_NAME_INDEX_H
#define VORN_RULES_NAME_INDEX_H

#include <libxml/tree.h>

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Vorn {

// note [name index]: the rules of a name are the elements that the query "//name" finds in
// the rule document. Each query reads the whole document, and a conversion asks one for each
// element name of its file, so the document is read once into the elements of each name, in
// document order, as the query gives them. A name that the query might read otherwise than
// as a plain name test (a prefix, a word of the query language, a character outside ASCII's
// letters, digits, '_', '-' and '.') is still asked of the query; a test compares both on
// every name of a document.
class Name_Index {
 public:
  explicit Name_Index(xmlDocPtr Document);
  // True when Elements gives what the query "//" + Name gives.
  static bool Answers(std::string_view Name);
  const std::vector<xmlNodePtr>& Elements(const std::string& Name) const;

 private:
  std::unordered_map<std::string, std::vector<xmlNodePtr>> By_Name;
};

}  // namespace Vorn

#endif
