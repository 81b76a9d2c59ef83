// The compiler of note [rule model]: the rule document's tree read into plain data once.
#include "rules/compile_rules.h"

#include <algorithm>
#include <map>
#include <unordered_set>

#include "model/attributes.h"
#include "model/element_walk.h"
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

std::string Table_Text_Of(xmlNodePtr Element) {
  // A table's rows are one text node, whose content is the element's: copied once, not built
  // up in a growing buffer first.
  const xmlNodePtr only = Element->children;
  if (only && !only->next && only->type == XML_TEXT_NODE) {
    return only->content ? reinterpret_cast<const char*>(only->content) : "";
  }
  xmlChar* content = xmlNodeGetContent(Element);
  std::string text = content ? reinterpret_cast<const char*>(content) : "";
  xmlFree(content);
  return text;
}

// The names declaration as note [declarations] reads it: a later <names> element keeps what
// an earlier one gave for the four names it does not give, and nothing else.
struct Names_Source {
  std::string Element = "widget";
  std::string Id = "id";
  std::string Signal = "signal";
  std::string Handler = "handler";
  std::string Strip;
  std::string Signature;
  std::string Result;
  std::vector<std::string> Reserved;
  std::vector<std::string> Pictures;
  std::vector<std::string> Methods;
};

void Read_Names(xmlNodePtr Element, Names_Source& Names) {
  Names.Element = Attribute(Element, "widget", Names.Element);
  Names.Id = Attribute(Element, "id", Names.Id);
  Names.Signal = Attribute(Element, "signal", Names.Signal);
  Names.Handler = Attribute(Element, "handler", Names.Handler);
  Names.Strip = Attribute(Element, "strip");
  Names.Signature = Attribute(Element, "signature");
  Names.Result = Attribute(Element, "result");
  Names.Reserved = Words_Of(Attribute(Element, "reserved"));
  Names.Pictures = Words_Of(Attribute(Element, "pictures"));
  Names.Methods = Words_Of(Attribute(Element, "methods"));
}

// Every element of no namespace under the document, in document order, to Take (note [name
// index]): a name test without a prefix takes the elements of no namespace only, and the walk,
// as the query's descendant steps, goes into no text, comment, declaration or entity reference.
template <typename Taker>
void For_Each_Element(xmlDocPtr Document, Taker Take) {
  For_Each_Element_From(Document->children, [&](xmlNodePtr Element) {
    if (!Element->ns) Take(Element);
    return true;
  });
}

bool Is_Name_Start(char Byte) {
  return (Byte >= 'a' && Byte <= 'z') || (Byte >= 'A' && Byte <= 'Z') || Byte == '_';
}

bool Is_Name_Byte(char Byte) {
  return Is_Name_Start(Byte) || (Byte >= '0' && Byte <= '9') || Byte == '-' || Byte == '.';
}

// Names that the query language may read as something else than a name test.
constexpr const char* kQueryWords[] = {"and",  "or",   "div",     "mod",
                                       "node", "text", "comment", "processing-instruction"};

}  // namespace

// See note [name index].
bool Answered_By_Model(std::string_view Name) {
  if (Name.empty() || !Is_Name_Start(Name.front())) return false;
  for (const char byte : Name) {
    if (!Is_Name_Byte(byte)) return false;
  }
  for (const char* word : kQueryWords) {
    if (Name == word) return false;
  }
  return true;
}

Error Read_Table_Source(xmlNodePtr Element, Table_Source& Into) {
  Table_Source table;
  table.Name = Attribute(Element, "name");
  table.Columns = Words_Of(Attribute(Element, "columns"));
  table.Scope = Attribute(Element, "scope");
  table.Inherit = Attribute(Element, "inherit");
  table.Subclasses = Attribute(Element, "subclasses");
  table.Split = Attribute(Element, "split");
  table.Join = Attribute(Element, "join");
  table.Text = Table_Text_Of(Element);
  const std::size_t key_cells = table.Scope.empty() ? 1 : 2;
  std::string fault;
  if (table.Name.empty()) fault = "a table without a name";
  if (table.Columns.size() < key_cells) fault = "table " + table.Name + " has no key column";
  Into = std::move(table);
  if (fault.empty()) return std::nullopt;
  const long line = xmlGetLineNo(Element);
  return Diagnostic{Diagnostic::Severity::kError, "",
                    line > 0 ? static_cast<unsigned long>(line) : 0, std::move(fault)};
}

Rule_Source Read_Rule_Source(xmlNodePtr Element) {
  Rule_Source rule;
  if (!Element->children) return rule;
  std::optional<std::vector<std::string>> conditions =
      Cut_Condition_List(First_Child_Text(Element));
  if (!conditions) return rule;
  rule.Applicable = true;
  rule.Conditions = std::move(*conditions);
  for (xmlNodePtr child = Element->children; child; child = child->next) {
    if (!Is_Block_Element(child)) continue;
    rule.Blocks.push_back({reinterpret_cast<const char*>(child->name), First_Child_Text(child)});
  }
  return rule;
}

std::string_view Compiled_Rule_Document::Keep(std::string Text) {
  return Texts.emplace_back(std::move(Text));
}

Items_Of<std::string_view> Compiled_Rule_Document::Keep_Words(
    const std::vector<std::string>& Words) {
  std::vector<std::string_view>& kept = Word_Lists.emplace_back();
  for (const std::string& word : Words) kept.push_back(Keep(word));
  return {kept.data(), kept.size()};
}

std::unique_ptr<Compiled_Rule_Document> Compile_Rules(xmlDocPtr Document, xmlNodePtr Root) {
  auto compiled = std::make_unique<Compiled_Rule_Document>();
  Compiled_Rule_Document& out = *compiled;
  Rule_Document_Model& model = out.Made;
  const xmlNodePtr root = Root ? Root : Document ? xmlDocGetRootElement(Document) : nullptr;
  Names_Source names;
  std::vector<std::string> scoped_keys;
  std::unordered_set<std::string> scoped_seen;
  std::vector<Table_Source> tables;
  for (xmlNodePtr child = root ? root->children : nullptr; child; child = child->next) {
    if (Is_Element_Named(child, "table")) {
      Table_Source table;
      // Malformed texts of the rule document are passed over, as malformed rules are.
      if (!Read_Table_Source(child, table)) tables.push_back(std::move(table));
    } else if (Is_Element_Named(child, "names")) {
      Read_Names(child, names);
    } else if (Is_Element_Named(child, "scope")) {
      for (std::string& key : Words_Of(Attribute(child, "keys"))) {
        if (scoped_seen.insert(key).second) scoped_keys.push_back(std::move(key));
      }
      model.Scope_Prefix = out.Keep(Attribute(child, "prefix"));
    } else if (Is_Element_Named(child, "messages")) {
      model.Message_Kind = out.Keep(Attribute(child, "kind"));
    }
  }
  for (Table_Source& table : tables) {
    out.Tables.push_back({out.Keep(std::move(table.Name)), out.Keep_Words(table.Columns),
                          out.Keep(std::move(table.Scope)), out.Keep(std::move(table.Inherit)),
                          out.Keep(std::move(table.Subclasses)), out.Keep(std::move(table.Split)),
                          out.Keep(std::move(table.Join)), out.Keep(std::move(table.Text))});
  }
  model.Tables = {out.Tables.data(), out.Tables.size()};
  model.Names = {out.Keep(names.Element),   out.Keep(names.Id),
                 out.Keep(names.Signal),    out.Keep(names.Handler),
                 out.Keep(names.Strip),     out.Keep(names.Signature),
                 out.Keep(names.Result),    out.Keep_Words(names.Reserved),
                 out.Keep_Words(names.Pictures), out.Keep_Words(names.Methods)};
  model.Scoped_Keys = out.Keep_Words(scoped_keys);

  // The elements of each name in document order; a std::map sorts the names bytewise.
  std::map<std::string, std::vector<xmlNodePtr>> by_name;
  if (Document) {
    For_Each_Element(Document, [&](xmlNodePtr Element) {
      by_name[reinterpret_cast<const char*>(Element->name)].push_back(Element);
    });
  }
  for (const auto& [name, elements] : by_name) {
    std::vector<Rule_Model>& rules = out.Rule_Lists.emplace_back();
    for (const xmlNodePtr element : elements) {
      const Rule_Source source = Read_Rule_Source(element);
      Rule_Model rule;
      rule.Applicable = source.Applicable;
      rule.Conditions = out.Keep_Words(source.Conditions);
      std::vector<Block_Model>& blocks = out.Block_Lists.emplace_back();
      for (const Rule_Source::Block& block : source.Blocks) {
        blocks.push_back({out.Keep(block.Name), out.Keep(block.Text)});
      }
      rule.Blocks = {blocks.data(), blocks.size()};
      rules.push_back(rule);
    }
    out.Named.push_back({out.Keep(name), {rules.data(), rules.size()}});
  }
  model.Rules = {out.Named.data(), out.Named.size()};
  return compiled;
}

Items_Of<Rule_Model> Rules_Of_Name(const Rule_Document_Model& Model, std::string_view Name) {
  const Named_Rules* found =
      std::lower_bound(Model.Rules.begin(), Model.Rules.end(), Name, Named_Rules_Order);
  if (found == Model.Rules.end() || found->Name != Name) return {};
  return found->Rules;
}

}  // namespace Vorn
