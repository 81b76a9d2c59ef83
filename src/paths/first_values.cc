/*
 * Decides whether an element is the first of its name, in document order, to hold its value at a
 * given label. Both entry points read values through one helper, so they trim alike and agree on
 * what is missing. One walks the tree anew for each question; the other indexes it per name and
 * label, so its object must be used with a single, unchanging tree.
 */
#include "paths/first_values.h"

#include <cstring>
#include <optional>
#include <vector>

#include "model/element_walk.h"
#include "paths/trim.h"

namespace Vorn {
namespace {

constexpr std::string_view kElementName = "@";

bool Same_Name(xmlNodePtr Node, const xmlChar* Name) {
  return Node->type == XML_ELEMENT_NODE && Node->name && Name &&
         std::strcmp(reinterpret_cast<const char*>(Node->name),
                     reinterpret_cast<const char*>(Name)) == 0;
}

// The value that a path's last step finds at Element for Label, trimmed as a path's value is;
// nullopt when it finds none (an attribute that the element does not carry).
std::optional<std::string> Value_At(xmlNodePtr Element, std::string_view Label) {
  // A constant value makes the question whether an earlier element has the same name.
  if (Label == kElementName) return std::string(kElementName);
  if (Label.empty()) {
    // Just the first child is read; when that is an element, it has no content and the value is
    // empty, not missing.
    const xmlNodePtr first = Element->children;
    if (!first || !first->content) return std::string();
    return std::string(Trim_Ctrl_Chars(reinterpret_cast<const char*>(first->content)));
  }
  for (xmlAttrPtr attribute = Element->properties; attribute; attribute = attribute->next) {
    if (!attribute->name || Label != reinterpret_cast<const char*>(attribute->name)) continue;
    const xmlNodePtr text = attribute->children;
    return std::string(
        Trim_Ctrl_Chars(text && text->content ? reinterpret_cast<const char*>(text->content) : ""));
  }
  return std::nullopt;
}

// Root and every element under it, in document order, until Visit returns false.
template <typename Visitor>
void For_Each_Element(xmlNodePtr Root, Visitor Visit) {
  if (Visit(Root)) For_Each_Element_From(Root->children, Visit);
}

}  // namespace

bool Is_First_Value(xmlNodePtr Element, std::string_view Label, xmlNodePtr Root) {
  if (!Element || !Root) return false;
  const std::optional<std::string> value = Value_At(Element, Label);
  if (!value) return false;
  bool first = true;
  For_Each_Element(Root, [&](xmlNodePtr Node) {
    // Tested before the comparison, or Element would count as its own predecessor.
    if (Node == Element) return false;
    if (Same_Name(Node, Element->name) && Value_At(Node, Label) == value) {
      first = false;
      return false;
    }
    return true;
  });
  return first;
}

bool First_Values::Is_First(xmlNodePtr Element, std::string_view Label, xmlNodePtr Root) {
  if (!Element || !Root || !Element->name) return false;
  const std::optional<std::string> value = Value_At(Element, Label);
  if (!value) return false;
  const auto key = std::make_pair(std::string(reinterpret_cast<const char*>(Element->name)),
                                  std::string(Label));
  auto known = Firsts.find(key);
  if (known == Firsts.end()) {
    known = Firsts.emplace(key, std::unordered_map<std::string, xmlNodePtr>()).first;
    std::unordered_map<std::string, xmlNodePtr>& firsts = known->second;
    For_Each_Element(Root, [&](xmlNodePtr Node) {
      if (Same_Name(Node, Element->name)) {
        if (std::optional<std::string> found = Value_At(Node, Label)) {
          // An existing entry is kept: for values A, B, A the third node leaves A at the first,
          // and is later answered false.
          firsts.emplace(std::move(*found), Node);
        }
      }
      // The walk goes on past Element, since later questions about other elements use the same
      // index.
      return true;
    });
  }
  const auto first = known->second.find(*value);
  return first != known->second.end() && first->second == Element;
}

}  // namespace Vorn
