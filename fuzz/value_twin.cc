// The twin of a Glade file (note [value twin] in code_check.h): read as the converter reads it,
// every value's swappable bytes moved on by one, written back.
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <array>
#include <memory>

#include "fuzz/code_check.h"

namespace Vorn::Fuzz {
namespace {

struct Document_Free {
  void operator()(xmlDocPtr Document) const { xmlFreeDoc(Document); }
};
using Document = std::unique_ptr<xmlDoc, Document_Free>;

using Swap_Table = std::array<unsigned char, 256>;

// Each byte's twin: the next byte of Swapped for one of them, itself for any other.
Swap_Table Table_Of(std::string_view Swapped) {
  Swap_Table table;
  for (std::size_t byte = 0; byte < table.size(); ++byte) {
    table[byte] = static_cast<unsigned char>(byte);
  }
  for (std::size_t i = 0; i < Swapped.size(); ++i) {
    table[static_cast<unsigned char>(Swapped[i])] =
        static_cast<unsigned char>(Swapped[(i + 1) % Swapped.size()]);
  }
  return table;
}

class Swapper {
 public:
  // False when the nodes hold an entity reference.
  bool Swap_All(xmlNodePtr First, const Swap_Table& Table) {
    for (xmlNodePtr node = First; node; node = node->next) {
      if (!Swap_Node(node, Table)) return false;
    }
    return true;
  }
  bool Changed() const { return Any_Swapped; }
  const Swap_Table& Values() const { return In_Values; }

 private:
  bool Swap_Node(xmlNodePtr Node, const Swap_Table& Table) {
    switch (Node->type) {
      case XML_ENTITY_REF_NODE:
        return false;
      case XML_TEXT_NODE:
      case XML_CDATA_SECTION_NODE:
        Swap_Text(Node, Table);
        return true;
      case XML_ELEMENT_NODE:
        for (xmlAttrPtr attribute = Node->properties; attribute; attribute = attribute->next) {
          if (!Swap_All(attribute->children, Table_For(attribute))) return false;
        }
        return Swap_All(Node->children, Table);
      default:
        return true;
    }
  }

  const Swap_Table& Table_For(xmlAttrPtr Attribute) const {
    for (std::string_view name : kNaming_Attributes) {
      if (name == reinterpret_cast<const char*>(Attribute->name)) return In_Names;
    }
    return In_Values;
  }

  void Swap_Text(xmlNodePtr Node, const Swap_Table& Table) {
    if (!Node->content) return;
    std::string text(reinterpret_cast<const char*>(Node->content));
    bool swapped = false;
    for (char& byte : text) {
      const unsigned char twin = Table[static_cast<unsigned char>(byte)];
      swapped = swapped || twin != static_cast<unsigned char>(byte);
      byte = static_cast<char>(twin);
    }
    if (!swapped) return;
    // Through libxml2, which knows whether the old text was the node's own, interned or kept
    // inside the node.
    xmlNodeSetContent(Node, reinterpret_cast<const xmlChar*>(text.c_str()));
    Any_Swapped = true;
  }

  const Swap_Table In_Values = Table_Of(kSwapped);
  const Swap_Table In_Names = Table_Of(kSwapped_In_Names);
  bool Any_Swapped = false;
};

}  // namespace

std::string Value_Twin(std::string_view Glade) {
  // As the converter reads its source, with libxml2's complaints kept quiet.
  Document document(xmlReadMemory(Glade.data(), static_cast<int>(Glade.size()), "twin.glade",
                                  nullptr,
                                  XML_PARSE_COMPACT | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
  if (!document) return "";
  Swapper swapper;
  if (!swapper.Swap_All(document->children, swapper.Values()) || !swapper.Changed()) return "";
  xmlChar* text = nullptr;
  int size = 0;
  xmlDocDumpMemory(document.get(), &text, &size);
  if (!text) return "";
  std::string twin(reinterpret_cast<const char*>(text), static_cast<std::size_t>(size));
  xmlFree(text);
  return twin;
}

}  // namespace Vorn::Fuzz
