#include "rules/rule_index.h"

#include "model/xml_holders.h"
#include "rules/declarations.h"
#include "template/form_check.h"

namespace Vorn {

bool Is_Message_Level(const std::string& Key) { return Key == "warning" || Key == "note"; }

Rule_Index::Rule_Index(xmlXPathContextPtr Context, std::string Module, std::string Source)
    : Context(Context) {
  Context_Of_Texts.Module = std::move(Module);
  Context_Of_Texts.Source = std::move(Source);
  if (!Context || !Context->doc) return;
  Declarations declared = Read_Declarations(xmlDocGetRootElement(Context->doc));
  Context_Of_Texts.Take_Tables(std::move(declared.Tables), &Table);
  Declared_Names = declared.Names;
  // Without a tree, names are mapped by the declared setting alone until Name_Elements.
  Context_Of_Texts.Name_Elements(nullptr, Declared_Names);
  Scoped_Keys = std::move(declared.Scoped_Keys);
  if (!Scoped_Keys.empty()) {
    Scope_Prefix.emplace(declared.Scope_Prefix.c_str(), &Table, &Context_Of_Texts);
  }
  Message_Kind = std::move(declared.Message_Kind);
}

void Rule_Index::Name_Elements(xmlNodePtr Source_Root) {
  if (Context && Context->doc) Context_Of_Texts.Name_Elements(Source_Root, Declared_Names);
}

const std::string& Rule_Index::Key_For(const Block_Name& Name, xmlNodePtr Element,
                                       xmlNodePtr Root, std::string& Room) {
  if (!Scope_Prefix || Scoped_Keys.count(Name.Key) == 0) return Name.Key;
  if (Element != Prefix_Element) {
    Scope_Prefix->Make_Into(Element, Root, Prefix_Expanded, Prefix);
    Prefix_Element = Element;
  }
  Room.assign(Prefix);
  Room += Name.Key;
  return Room;
}

// The rule document does not change during a walk, so the query for a name gives the
// same elements every time: it runs once per name (most through the name index, note [name
// index]), and its rules are read once.
Rule_Group& Rule_Index::Rules_For(const xmlChar* Name) {
  auto seen = Known_Names.find(Name);
  if (seen != Known_Names.end()) return *seen->second;
  Rule_Group& rules = Rules_Named(reinterpret_cast<const char*>(Name));
  Known_Names.emplace(Name, &rules);
  return rules;
}

// Read before any of its blocks is compiled (note [lazy blocks]), so a translation costs
// nothing for a rule that is never applied but the lookup.
Rule Rule_Index::Read_Translated(xmlNodePtr Rule_Element) {
  Rule rule = Read_Rule(Rule_Element, &Table, &Context_Of_Texts);
  if (!Translation) return rule;
  for (Rule::Block& block : rule.Blocks) {
    if (!Is_Message(block.Name) || !Is_Message_Level(block.Name.Key)) continue;
    std::string translated = Translation(block.Text);
    if (translated != block.Text && !Check_Template_Form(translated).Fault) {
      block.Text = std::move(translated);
    }
  }
  return rule;
}

// std::unordered_map never moves its values, so the addresses kept above stay valid.
Rule_Group& Rule_Index::Rules_Named(const std::string& Name) {
  auto known = Known.find(Name);
  if (known != Known.end()) return known->second;
  Rule_Group& group = Known[Name];
  std::vector<Rule>& rules = group.Rules;
  if (!Context) return group;
  if (Name_Index::Answers(Name)) {
    if (!Rule_Elements) Rule_Elements.emplace(Context->doc);
    for (xmlNodePtr element : Rule_Elements->Elements(Name)) {
      rules.push_back(Read_Translated(element));
    }
    group.Index();
    return group;
  }
  std::string query = "//" + Name;
  Xpath_Object found(xmlXPathEval(reinterpret_cast<const xmlChar*>(query.c_str()), Context));
  // A name that makes no valid query, or a query that yields no node set, gives no rule.
  if (!found || found->type != XPATH_NODESET || !found->nodesetval) {
    group.Index();
    return group;
  }
  const xmlNodeSet& nodes = *found->nodesetval;
  for (int i = 0; i < nodes.nodeNr; ++i) {
    rules.push_back(Read_Translated(nodes.nodeTab[i]));
  }
  group.Index();
  return group;
}

}  // namespace Vorn
