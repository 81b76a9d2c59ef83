// The helpers every reader of an XML tree uses: an element's name, an attribute's value, the
// words of a value.
#ifndef VORN_MODEL_ATTRIBUTES_H
#define VORN_MODEL_ATTRIBUTES_H

#include <libxml/tree.h>

#include <string>
#include <string_view>
#include <vector>

namespace Vorn {

// True for an element of that name; a null node, or one of another kind, is none.
bool Is_Element_Named(xmlNodePtr Node, std::string_view Name);

// The attribute's value; Fallback when the element does not carry it.
std::string Attribute(xmlNodePtr Element, const char* Name, const std::string& Fallback = "");
inline std::string Attribute(xmlNodePtr Element, const std::string& Name) {
  return Attribute(Element, Name.c_str());
}

// The words of Text, between spaces, tabs and line ends.
std::vector<std::string> Words_Of(std::string_view Text);

}  // namespace Vorn

#endif
