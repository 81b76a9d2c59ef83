// The one walk over the elements of a tree, in document order.
#ifndef VORN_MODEL_ELEMENT_WALK_H
#define VORN_MODEL_ELEMENT_WALK_H

#include <libxml/tree.h>

#include <vector>

namespace Vorn {

// Every element of the chain that begins at First and everything under them, in document order,
// until Visit returns false. The chains still to walk are kept on a stack of our own, so a deep
// document costs no call level per element; the walk does not go into text, comments or entity
// references.
template <typename Visitor>
void For_Each_Element_From(xmlNodePtr First, Visitor Visit) {
  std::vector<xmlNodePtr> chains{First};
  while (!chains.empty()) {
    xmlNodePtr node = chains.back();
    chains.pop_back();
    while (node && node->type != XML_ELEMENT_NODE) node = node->next;
    if (!node) continue;
    if (!Visit(node)) return;
    if (node->next) chains.push_back(node->next);
    if (node->children) chains.push_back(node->children);
  }
}

}  // namespace Vorn

#endif
