// What the rule document declares besides its rules; see note [declarations].
#include <cstring>

#include "rules/declarations.h"

namespace Vorn {
namespace {

bool Named(xmlNodePtr Node, const char* Name) {
  return Node->type == XML_ELEMENT_NODE &&
         std::strcmp(reinterpret_cast<const char*>(Node->name), Name) == 0;
}

// The attribute's value; Fallback when the element does not carry it.
std::string Attribute(xmlNodePtr Element, const char* Name, const std::string& Fallback = "") {
  xmlChar* value = xmlGetProp(Element, reinterpret_cast<const xmlChar*>(Name));
  if (!value) return Fallback;
  std::string text = reinterpret_cast<const char*>(value);
  xmlFree(value);
  return text;
}

std::vector<std::string> Words_Of(const std::string& Text) {
  std::vector<std::string> words;
  std::size_t position = 0;
  while (position < Text.size()) {
    const std::size_t start = Text.find_first_not_of(" \t\n\r", position);
    if (start == std::string::npos) break;
    std::size_t end = Text.find_first_of(" \t\n\r", start);
    if (end == std::string::npos) end = Text.size();
    words.push_back(Text.substr(start, end - start));
    position = end;
  }
  return words;
}

void Read_Names(xmlNodePtr Element, Names_Setting& Setting) {
  Setting.Element = Attribute(Element, "widget", Setting.Element);
  Setting.Id = Attribute(Element, "id", Setting.Id);
  Setting.Signal = Attribute(Element, "signal", Setting.Signal);
  Setting.Handler = Attribute(Element, "handler", Setting.Handler);
  Setting.Strip = Attribute(Element, "strip");
  Setting.Signature = Attribute(Element, "signature");
  Setting.Result = Attribute(Element, "result");
  Setting.Reserved = Words_Of(Attribute(Element, "reserved"));
  Setting.Pictures = Words_Of(Attribute(Element, "pictures"));
  Setting.Methods = Words_Of(Attribute(Element, "methods"));
}

}  // namespace

Declarations Read_Declarations(xmlNodePtr Root) {
  Declarations declared;
  for (xmlNodePtr child = Root ? Root->children : nullptr; child; child = child->next) {
    if (Named(child, "table")) {
      std::string error;
      Table table = Table::Read(child, error);
      // Malformed texts of the rule document are passed over, as malformed rules are.
      if (error.empty()) declared.Tables.push_back(std::move(table));
    } else if (Named(child, "names")) {
      Read_Names(child, declared.Names);
    } else if (Named(child, "scope")) {
      for (std::string& key : Words_Of(Attribute(child, "keys"))) {
        declared.Scoped_Keys.insert(std::move(key));
      }
      declared.Scope_Prefix = Attribute(child, "prefix");
    } else if (Named(child, "messages")) {
      declared.Message_Kind = Attribute(child, "kind");
    }
  }
  return declared;
}

}  // namespace Vorn
