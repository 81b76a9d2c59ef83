// Whether a value found in the Glade tree is the first of its kind there; see note [first
// values].
#ifndef VORN_PATHS_FIRST_VALUES_H
#define VORN_PATHS_FIRST_VALUES_H

#include <libxml/tree.h>

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace Vorn {

// note [first values]: %first tells whether a value found is the first of its kind in the
// file: no element before the one it was found at, in document order, of the same name, holds
// the same value in the same place (the attribute, the text, or its name). A message that
// names a class once names it at its first widget. One conversion keeps the answers: the tree
// is read once per element name and place, the first time they are asked for.
class First_Values {
 public:
  // Label is where the value stands, as Found_Value's: an attribute's name, "" for the text,
  // "@" for the element's name.
  bool Is_First(xmlNodePtr Element, std::string_view Label, xmlNodePtr Root);

 private:
  // By element name and label: each value's first element.
  std::map<std::pair<std::string, std::string>, std::unordered_map<std::string, xmlNodePtr>>
      Firsts;
};

// The same answer found by reading the tree up to Element, as nothing is kept.
bool Is_First_Value(xmlNodePtr Element, std::string_view Label, xmlNodePtr Root);

}  // namespace Vorn

#endif
