#include "rules/rule.h"

#include "rules/condition_list.h"

namespace Vorn {

namespace {

// The text of Node's first child, whatever its kind; null when it has none or it is an
// element. An empty comment or CDATA section gives the empty text, an empty template.
const char* First_Child_Text(xmlNodePtr Node) {
  if (!Node->children) return nullptr;
  return reinterpret_cast<const char*>(Node->children->content);
}

// Only elements are blocks; a child of another kind holding text of its own (an entity
// reference) is passed over like the text and comments between blocks.
bool Is_Block_Element(xmlNodePtr Child) {
  return Child->type == XML_ELEMENT_NODE && First_Child_Text(Child) != nullptr;
}

}  // namespace

Rule Read_Rule(xmlNodePtr Rule_Element, Search_Index* Searches,
               const Expansion_Context* Context) {
  Rule rule;
  rule.Searches = Searches;
  rule.Context = Context;
  if (!Rule_Element->children) return rule;
  std::optional<std::vector<std::string>> conditions =
      Cut_Condition_List(First_Child_Text(Rule_Element));
  if (!conditions) return rule;
  rule.Applicable = true;
  rule.Condition_Texts = std::move(*conditions);
  // See note [lazy blocks]: the first condition is read for the dispatch now.
  if (!rule.Condition_Texts.empty()) rule.Condition(0);
  for (xmlNodePtr child = Rule_Element->children; child; child = child->next) {
    if (!Is_Block_Element(child)) continue;
    std::string name = reinterpret_cast<const char*>(child->name);
    rule.Blocks.push_back({Cut_Block_Name(name), First_Child_Text(child)});
  }
  return rule;
}

// See note [lazy blocks]. The conditions are compiled in order, so a condition's place is
// its place in the texts.
const Compiled_Condition& Rule::Compile_Condition_At(std::size_t I) {
  while (Conditions.size() <= I) {
    Conditions.emplace_back(Condition_Texts[Conditions.size()], Searches, Context);
  }
  return Conditions[I];
}

// See note [lazy blocks].
const std::vector<Compiled_Template>& Rule::Templates() {
  if (Made) return Compiled;
  Compiled.reserve(Blocks.size());
  for (const Block& block : Blocks) Compiled.emplace_back(block.Text.c_str(), Searches, Context);
  Made = true;
  return Compiled;
}

}  // namespace Vorn
