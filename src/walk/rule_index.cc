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

Rule Read_Rule(xmlNodePtr Rule_Element, Search_Table* Searches,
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

// See note [lazy blocks]. The conditions are prepared in order, so a condition's place is
// its place in the texts.
const Prepared_Condition& Rule::Prepare_Condition(std::size_t I) const {
  while (Conditions.size() <= I) {
    Conditions.emplace_back(Condition_Texts[Conditions.size()], Searches, Context);
  }
  return Conditions[I];
}

// See note [lazy blocks].
const std::vector<Prepared_Template>& Rule::Templates() const {
  if (Made) return Prepared;
  Prepared.reserve(Blocks.size());
  for (const Block& block : Blocks) Prepared.emplace_back(block.Text.c_str(), Searches, Context);
  Made = true;
  return Prepared;
}

Rule_Index::Rule_Index(xmlXPathContextPtr Context, xmlNodePtr Source_Root, std::string Module)
    : Context(Context) {
  Context_Of_Texts.Module = std::move(Module);
  if (!Context || !Context->doc) return;
  Declarations declared = Read_Declarations(xmlDocGetRootElement(Context->doc));
  for (Vorn::Table& table : declared.Tables) {
    std::string name = table.Name();
    Context_Of_Texts.Tables.emplace(std::move(name), std::move(table));
  }
  for (auto& [name, table] : Context_Of_Texts.Tables) table.Link(Context_Of_Texts, &Table);
  Context_Of_Texts.Names.Compute(Source_Root, declared.Names, &Context_Of_Texts);
  Scoped_Keys = std::move(declared.Scoped_Keys);
  if (!Scoped_Keys.empty()) {
    Scope_Prefix.emplace(declared.Scope_Prefix.c_str(), &Table, &Context_Of_Texts);
  }
  Message_Kind = std::move(declared.Message_Kind);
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
const Rule_Group& Rule_Index::Rules_For(const xmlChar* Name) {
  auto seen = Known_Names.find(Name);
  if (seen != Known_Names.end()) return *seen->second;
  const Rule_Group& rules = Rules_Named(reinterpret_cast<const char*>(Name));
  Known_Names.emplace(Name, &rules);
  return rules;
}

// std::unordered_map never moves its values, so the addresses kept above stay valid.
const Rule_Group& Rule_Index::Rules_Named(const std::string& Name) {
  auto known = Known.find(Name);
  if (known != Known.end()) return known->second;
  Rule_Group& group = Known[Name];
  std::vector<Rule>& rules = group.Rules;
  if (!Context) return group;
  if (Name_Index::Answers(Name)) {
    if (!Rule_Elements) Rule_Elements.emplace(Context->doc);
    for (xmlNodePtr element : Rule_Elements->Elements(Name)) {
      rules.push_back(Read_Rule(element, &Table, &Context_Of_Texts));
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
    rules.push_back(Read_Rule(nodes.nodeTab[i], &Table, &Context_Of_Texts));
  }
  group.Index();
  return group;
}

namespace {

const Prepared_Condition::Equality_Key* Key_Of(const Rule& Candidate) {
  if (!Candidate.Applicable || Candidate.Condition_Texts.empty()) return nullptr;
  const auto& key = Candidate.Condition(0).Key();
  return key ? &*key : nullptr;
}

bool Same_Value(const Prepared_Condition::Equality_Key& Left,
                const Prepared_Condition::Equality_Key& Right) {
  return Left.Search == Right.Search && Left.Selection == Right.Selection;
}

}  // namespace

void Rule_Group::Index() {
  Runs.clear();
  Run_At.assign(Rules.size(), std::string::npos);
  for (std::size_t first = 0; first < Rules.size();) {
    const Prepared_Condition::Equality_Key* key = Key_Of(Rules[first]);
    if (!key) {
      ++first;
      continue;
    }
    Run run;
    run.First = first;
    std::size_t end = first;
    for (; end < Rules.size(); ++end) {
      const Prepared_Condition::Equality_Key* next = Key_Of(Rules[end]);
      if (!next || !Same_Value(*key, *next)) break;
      run.By_Literal[next->Literal].push_back(end);
    }
    run.End = end;
    Run_At[first] = Runs.size();
    Runs.push_back(std::move(run));
    first = end;
  }
}

}  // namespace Vorn
