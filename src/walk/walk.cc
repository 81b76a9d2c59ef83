#include "walk/walk.h"

#include "template/template.h"

namespace Vorn {

namespace {

xmlNodePtr First_Element(xmlNodePtr Node) {
  while (Node && Node->type != XML_ELEMENT_NODE) Node = Node->next;
  return Node;
}

void Apply_Rule(const Rule& Chosen, xmlNodePtr Element, xmlNodePtr Root, Block_Filer& Filer) {
  for (const Rule::Block& block : Chosen.Blocks) {
    Filer.File(block.Name, MakeOutput(block.Template, Element, Root));
  }
}

bool Holds(const Rule& Candidate, xmlNodePtr Element, xmlNodePtr Root) {
  if (!Candidate.Applicable) return false;
  for (const std::string& condition : Candidate.Conditions) {
    if (PrepareOutput(condition.c_str(), Element, Root, true) == kConditionFalse) return false;
  }
  return true;
}

}  // namespace

const Rule* Select_Rule(const std::vector<Rule>& Rules, xmlNodePtr Element, xmlNodePtr Root) {
  for (const Rule& rule : Rules) {
    if (Holds(rule, Element, Root)) return &rule;
  }
  return nullptr;
}

// The sibling chains still to walk are kept on a stack of our own: a container with
// hundreds of thousands of children must not cost one call level per child. The chain
// behind an element is pushed before its children, so the children are walked first.
void Walk(xmlNodePtr Node, Rule_Index& Rules, xmlNodePtr Root,
          std::vector<Converter::Blocks_Structure>& Blocks) {
  Block_Filer filer(Blocks);
  std::vector<xmlNodePtr> chains{Node};
  while (!chains.empty()) {
    xmlNodePtr element = First_Element(chains.back());
    chains.pop_back();
    if (!element) continue;
    if (const Rule* chosen = Select_Rule(Rules.Rules_For(element->name), element, Root)) {
      Apply_Rule(*chosen, element, Root, filer);
    }
    if (element->next) chains.push_back(element->next);
    if (element->children) chains.push_back(element->children);
  }
  filer.Finish();
}

}  // namespace Vorn
