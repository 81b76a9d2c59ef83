#include "walk/walk.h"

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

Rule Read_Rule(xmlNodePtr Rule_Element) {
  Rule rule;
  if (!Rule_Element->children) return rule;
  std::optional<std::vector<std::string>> conditions =
      Cut_Condition_List(First_Child_Text(Rule_Element));
  if (!conditions) return rule;
  rule.Applicable = true;
  rule.Conditions = std::move(*conditions);
  for (xmlNodePtr child = Rule_Element->children; child; child = child->next) {
    if (!Is_Block_Element(child)) continue;
    std::string name = reinterpret_cast<const char*>(child->name);
    rule.Blocks.push_back({Cut_Block_Name(name), First_Child_Text(child)});
  }
  return rule;
}

Rule_Index::Rule_Index(xmlXPathContextPtr Context) : Context(Context) {}

// The rule document does not change during a walk, so the query for a name gives the
// same elements every time: it runs once per name, and its rules are read once.
const std::vector<Rule>& Rule_Index::Rules_For(const xmlChar* Name) {
  std::string name = reinterpret_cast<const char*>(Name);
  auto known = Known.find(name);
  if (known != Known.end()) return known->second;
  std::vector<Rule>& rules = Known[name];
  if (!Context) return rules;
  std::string query = "//" + name;
  Xpath_Object found(xmlXPathEval(reinterpret_cast<const xmlChar*>(query.c_str()), Context));
  // A name that makes no valid query, or a query that yields no node set, gives no rule.
  if (!found || found->type != XPATH_NODESET || !found->nodesetval) return rules;
  const xmlNodeSet& nodes = *found->nodesetval;
  for (int i = 0; i < nodes.nodeNr; ++i) rules.push_back(Read_Rule(nodes.nodeTab[i]));
  return rules;
}

}  // namespace Vorn
