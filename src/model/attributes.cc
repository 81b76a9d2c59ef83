/*
 * Answers three questions about a libxml2 tree: whether a node is an element of a given name, what
 * an attribute holds, and which words a text is made of.
 */
#include "model/attributes.h"

namespace Vorn {

namespace {

bool Is_Blank(char Byte) { return Byte == ' ' || Byte == '\t' || Byte == '\n' || Byte == '\r'; }

}  // namespace

bool Is_Element_Named(xmlNodePtr Node, std::string_view Name) {
  return Node && Node->type == XML_ELEMENT_NODE && Node->name &&
         Name == reinterpret_cast<const char*>(Node->name);
}

std::string Attribute(xmlNodePtr Element, const char* Name, const std::string& Fallback) {
  xmlChar* value = xmlGetProp(Element, reinterpret_cast<const xmlChar*>(Name));
  // Null means the attribute is absent; one present but empty comes back as "", not as Fallback.
  if (!value) return Fallback;
  std::string text = reinterpret_cast<const char*>(value);
  // xmlGetProp hands its caller an allocated string, so it is freed once copied.
  xmlFree(value);
  return text;
}

std::vector<std::string> Words_Of(std::string_view Text) {
  std::vector<std::string> words;
  for (std::size_t position = 0; position < Text.size();) {
    while (position < Text.size() && Is_Blank(Text[position])) ++position;
    std::size_t end = position;
    while (end < Text.size() && !Is_Blank(Text[end])) ++end;
    // Trailing blanks leave end equal to position, and no empty word is added.
    if (end > position) words.emplace_back(Text.substr(position, end - position));
    position = end;
  }
  return words;
}

}  // namespace Vorn
