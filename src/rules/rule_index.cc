#include "rules/rule_index.h"

#include "model/xml_holders.h"
#include "template/form_check.h"

namespace Vorn {

bool Is_Message_Level(const std::string& Key) { return Key == "warning" || Key == "note"; }

Rule_Index::Rule_Index(const Rule_Document_Model& Model, Tree_Query Tree, std::string Module,
                       std::string Source)
    : Model(&Model), Tree(std::move(Tree)) {
  Context_Of_Texts.Module = std::move(Module);
  Context_Of_Texts.Source = std::move(Source);
  Take_Declarations();
}

Rule_Index::Rule_Index(xmlXPathContextPtr Context, std::string Module, std::string Source)
    : Compiled(Compile_Rules(Context ? Context->doc : nullptr)),
      Model(&Compiled->Model()),
      Tree([Context] { return Context; }) {
  Context_Of_Texts.Module = std::move(Module);
  Context_Of_Texts.Source = std::move(Source);
  if (Context && Context->doc) Take_Declarations();
}

void Rule_Index::Take_Declarations() {
  Declared = true;
  std::vector<Vorn::Table> tables;
  tables.reserve(Model->Tables.size());
  for (const Table_Model& table : Model->Tables) tables.push_back(Vorn::Table::Of(table));
  Context_Of_Texts.Take_Tables(std::move(tables), &Table);
  Declared_Names = Names_Setting_Of(Model->Names);
  // Without a tree, names are mapped by the declared setting alone until Name_Elements.
  Context_Of_Texts.Name_Elements(nullptr, Declared_Names);
  for (const std::string_view key : Model->Scoped_Keys) Scoped_Keys.emplace(key);
  if (!Scoped_Keys.empty()) {
    Scope_Prefix.emplace(std::string(Model->Scope_Prefix).c_str(), &Table, &Context_Of_Texts);
  }
  Message_Kind = Model->Message_Kind;
}

void Rule_Index::Name_Elements(xmlNodePtr Source_Root) {
  if (Declared) Context_Of_Texts.Name_Elements(Source_Root, Declared_Names);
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

// The rule document does not change during a walk, so the rules of a name are the same every
// time: they are made once per name (most from the model, note [rule model]).
Rule_Group& Rule_Index::Rules_For(const xmlChar* Name) {
  auto seen = Known_Names.find(Name);
  if (seen != Known_Names.end()) return *seen->second;
  Rule_Group& rules = Rules_Named(reinterpret_cast<const char*>(Name));
  Known_Names.emplace(Name, &rules);
  return rules;
}

// Made before any of its blocks is compiled (note [lazy blocks]), so a translation costs
// nothing for a rule that is never applied but the lookup.
Rule Rule_Index::Translated(Rule Made) {
  if (!Translation) return Made;
  for (Rule::Block& block : Made.Blocks) {
    if (!Is_Message(block.Name) || !Is_Message_Level(block.Name.Key)) continue;
    const std::string english(block.Text);
    std::string translated = Translation(english);
    if (translated != english && !Check_Template_Form(translated).Fault) {
      block.Own_Text = std::make_shared<const std::string>(std::move(translated));
      block.Text = *block.Own_Text;
    }
  }
  return Made;
}

// std::unordered_map never moves its values, so the addresses kept above stay valid.
Rule_Group& Rule_Index::Rules_Named(const std::string& Name) {
  auto known = Known.find(Name);
  if (known != Known.end()) return known->second;
  Rule_Group& group = Known[Name];
  std::vector<Rule>& rules = group.Rules;
  if (Answered_By_Model(Name)) {
    const Items_Of<Rule_Model> named = Rules_Of_Name(*Model, Name);
    rules.reserve(named.size());
    for (const Rule_Model& rule : named) {
      rules.push_back(Translated(Make_Rule(rule, &Table, &Context_Of_Texts)));
    }
    group.Index();
    return group;
  }
  const xmlXPathContextPtr context = Tree ? Tree() : nullptr;
  if (!context) {
    group.Index();
    return group;
  }
  std::string query = "//" + Name;
  Xpath_Object found(xmlXPathEval(reinterpret_cast<const xmlChar*>(query.c_str()), context));
  // A name that makes no valid query, or a query that yields no node set, gives no rule.
  if (!found || found->type != XPATH_NODESET || !found->nodesetval) {
    group.Index();
    return group;
  }
  const xmlNodeSet& nodes = *found->nodesetval;
  for (int i = 0; i < nodes.nodeNr; ++i) {
    rules.push_back(Translated(Read_Rule(nodes.nodeTab[i], &Table, &Context_Of_Texts)));
  }
  group.Index();
  return group;
}

}  // namespace Vorn
