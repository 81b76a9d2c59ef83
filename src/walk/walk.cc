#include "walk/walk.h"

#include "template/compiled.h"
#include "walk/block_filer.h"

namespace Vorn {

namespace {

xmlNodePtr First_Element(xmlNodePtr Node) {
  while (Node && Node->type != XML_ELEMENT_NODE) Node = Node->next;
  return Node;
}

// What applying a rule works with: its filer, its reused texts and where messages go.
struct Apply_Work {
  Block_Filer& Filer;
  Rule_Index& Rules;
  std::vector<Walk_Message>* Messages;
  Compiled_Template::Buffers Texts;
  std::string Key;
};

void Apply_Rule(Rule& Chosen, xmlNodePtr Element, xmlNodePtr Root, Apply_Work& Work) {
  const std::vector<Compiled_Template>& templates = Chosen.Templates();
  for (std::size_t i = 0; i < Chosen.Blocks.size(); ++i) {
    const Rule::Block& block = Chosen.Blocks[i];
    const std::string& text = templates[i].Make(Element, Root, Work.Texts);
    if (Work.Rules.Is_Message(block.Name)) {
      if (Work.Messages && !text.empty()) Work.Messages->push_back({block.Name.Key, text, Element});
      continue;
    }
    const std::string& key = Work.Rules.Key_For(block.Name, Element, Root, Work.Key);
    if (&key == &block.Name.Key) {
      Work.Filer.File(block.Name, text);
    } else {
      Block_Name scoped = block.Name;
      scoped.Key = key;
      Work.Filer.File(scoped, text);
    }
  }
}

}  // namespace

// The sibling chains still to walk are kept on a stack of our own: a container with
// hundreds of thousands of children must not cost one call level per child. The chain
// behind an element is pushed before its children, so the children are walked first.
void Walk(xmlNodePtr Node, Rule_Index& Rules, xmlNodePtr Root,
          std::vector<Blocks_Structure>& Blocks, std::vector<Walk_Message>* Messages) {
  Block_Filer filer(Blocks);
  const Walk_Scope walking(Rules.Searches());
  Apply_Work work{filer, Rules, Messages, {}, {}};
  std::vector<xmlNodePtr> chains{Node};
  while (!chains.empty()) {
    xmlNodePtr element = First_Element(chains.back());
    chains.pop_back();
    if (!element) continue;
    Rules.Searches().Begin_Element();
    if (Rule* chosen = Select_Rule(Rules.Rules_For(element->name), element, Root)) {
      Apply_Rule(*chosen, element, Root, work);
    }
    if (element->next) chains.push_back(element->next);
    if (element->children) chains.push_back(element->children);
  }
  filer.Finish();
}

}  // namespace Vorn
