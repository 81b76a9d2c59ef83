/*
 * Walks a tree in place and rewrites '-' to '_' in the name attribute of property, signal and
 * atkproperty elements, leaving other attributes and text as they are.
 */
#include "model/glade_names.h"

#include <cstring>
#include <string>

namespace Vorn {

namespace {

const xmlChar* const kName = reinterpret_cast<const xmlChar*>("name");

bool Has_Canonical_Name(xmlNodePtr Element) {
  const char* name = reinterpret_cast<const char*>(Element->name);
  return std::strcmp(name, "property") == 0 || std::strcmp(name, "signal") == 0 ||
         std::strcmp(name, "atkproperty") == 0;
}

void Canonicalize_Name_Of(xmlNodePtr Element) {
  xmlChar* raw = xmlGetProp(Element, kName);
  if (!raw) return;
  std::string name = reinterpret_cast<const char*>(raw);
  xmlFree(raw);
  // A name without '-' is already canonical, so the attribute is not written again.
  if (name.find('-') == std::string::npos) return;
  for (char& byte : name) {
    if (byte == '-') byte = '_';
  }
  xmlSetProp(Element, kName, reinterpret_cast<const xmlChar*>(name.c_str()));
}

}  // namespace

void Canonicalize_Glade_Names(xmlNodePtr Root) {
  // Iterative, in document order: a deep tree costs no stack.
  for (xmlNodePtr node = Root; node;) {
    if (node->type == XML_ELEMENT_NODE && Has_Canonical_Name(node)) Canonicalize_Name_Of(node);
    // Only elements are entered: the children of an entity reference lead to its declaration, from
    // which the climb by parent would not return to Root.
    if (node->children && node->type == XML_ELEMENT_NODE) {
      node = node->children;
      continue;
    }
    while (node && node != Root && !node->next) node = node->parent;
    // Stopping at Root keeps the walk out of Root's own siblings.
    if (!node || node == Root) break;
    node = node->next;
  }
}

}  // namespace Vorn
