// The tables of the rule document; see note [tables].
#include <cstring>

#include "template/filters.h"
#include "template/template.h"

namespace Vorn {
namespace {

// Separates the scope and the key of a scoped table's index entries; no cell holds it.
constexpr char kScopeMark = '\x1F';
// Inherited scopes followed before a lookup gives up: a hierarchy deeper than GTK's, and a
// guard against a table whose parents run in a circle.
constexpr int kMostScopes = 64;
// Between the cells of a row.
constexpr char kCellMark = '\t';

std::string Attribute(xmlNodePtr Element, const char* Name) {
  xmlChar* value = xmlGetProp(Element, reinterpret_cast<const xmlChar*>(Name));
  std::string text = value ? reinterpret_cast<const char*>(value) : "";
  xmlFree(value);
  return text;
}

std::string Text_Of(xmlNodePtr Element) {
  xmlChar* content = xmlNodeGetContent(Element);
  std::string text = content ? reinterpret_cast<const char*>(content) : "";
  xmlFree(content);
  return text;
}

bool Is_Blank(char Byte) { return Byte == ' ' || Byte == '\t' || Byte == '\n' || Byte == '\r'; }

std::string_view Trimmed(std::string_view Text) {
  while (!Text.empty() && Is_Blank(Text.front())) Text.remove_prefix(1);
  while (!Text.empty() && Is_Blank(Text.back())) Text.remove_suffix(1);
  return Text;
}

std::vector<std::string> Words_Of(std::string_view Text) {
  std::vector<std::string> words;
  for (std::size_t position = 0; position < Text.size();) {
    while (position < Text.size() && Is_Blank(Text[position])) ++position;
    std::size_t end = position;
    while (end < Text.size() && !Is_Blank(Text[end])) ++end;
    if (end > position) words.emplace_back(Text.substr(position, end - position));
    position = end;
  }
  return words;
}

std::vector<std::string_view> Cells_Of(std::string_view Line) {
  std::vector<std::string_view> cells;
  for (std::size_t start = 0;;) {
    const std::size_t mark = Line.find(kCellMark, start);
    cells.push_back(Line.substr(start, mark == std::string_view::npos ? mark : mark - start));
    if (mark == std::string_view::npos) return cells;
    start = mark + 1;
  }
}

std::string Index_Key(std::string_view Scope, std::string_view Key, bool Scoped) {
  if (!Scoped) return std::string(Key);
  std::string key(Scope);
  key += kScopeMark;
  key += Key;
  return key;
}

}  // namespace

Table Table::Read(xmlNodePtr Element, std::string& Error) {
  Table table;
  table.Table_Name = Attribute(Element, "name");
  table.Columns = Words_Of(Attribute(Element, "columns"));
  table.Scope_Text = Attribute(Element, "scope");
  table.Inherit_Text = Attribute(Element, "inherit");
  table.Split = Attribute(Element, "split");
  table.Join = Attribute(Element, "join");
  table.Text = std::make_shared<const std::string>(Text_Of(Element));
  const std::size_t key_cells = table.Scoped() ? 2 : 1;
  if (table.Table_Name.empty()) Error = "a table without a name";
  if (table.Columns.size() < key_cells) Error = "table " + table.Table_Name + " has no key column";
  if (!Error.empty()) return table;
  const std::string_view text = *table.Text;
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    start = end + 1;
    if (Trimmed(line).empty()) continue;
    std::vector<std::string_view> cells = Cells_Of(line);
    if (cells.size() < key_cells) continue;
    const std::size_t row = table.Rows.size();
    const std::string_view scope = table.Scoped() ? cells[0] : std::string_view();
    for (const std::string& key : Words_Of(cells[key_cells - 1])) {
      // The first row of a key is the one found.
      table.Index.emplace(Index_Key(scope, key, table.Scoped()), row);
    }
    table.Rows.push_back(std::move(cells));
  }
  return table;
}

void Table::Link(const Expansion_Context& Context) {
  if (Scoped()) {
    Scope_Template = std::make_shared<const Prepared_Template>(Scope_Text.c_str(), nullptr, &Context);
  }
  const std::size_t dot = Inherit_Text.find('.');
  if (dot == std::string::npos) return;
  Inherit_Table = Context.Find_Table(std::string_view(Inherit_Text).substr(0, dot));
  if (!Inherit_Table) return;
  const std::optional<std::size_t> column =
      Inherit_Table->Column(std::string_view(Inherit_Text).substr(dot + 1));
  if (column) {
    Inherit_Column = *column;
  } else {
    Inherit_Table = nullptr;
  }
}

std::optional<std::size_t> Table::Column(std::string_view Name) const {
  for (std::size_t i = 0; i < Columns.size(); ++i) {
    if (Columns[i] == Name) return i;
  }
  return std::nullopt;
}

const std::vector<std::string_view>* Table::Row(std::string_view Scope,
                                                std::string_view Key) const {
  const auto found = Index.find(Index_Key(Scope, Key, Scoped()));
  return found == Index.end() ? nullptr : &Rows[found->second];
}

std::optional<std::string> Table::Cell_In_Scope(std::string_view Scope, std::string_view Key,
                                                std::size_t Column) const {
  std::string scope(Scope);
  for (int tried = 0; tried < kMostScopes && !scope.empty(); ++tried) {
    if (const std::vector<std::string_view>* row = Row(scope, Key)) {
      return Column < row->size() ? std::string((*row)[Column]) : std::string();
    }
    if (!Inherit_Table) return std::nullopt;
    const std::vector<std::string_view>* parent = Inherit_Table->Row("", scope);
    if (!parent || Inherit_Column >= parent->size()) return std::nullopt;
    scope = std::string((*parent)[Inherit_Column]);
  }
  return std::nullopt;
}

std::optional<std::string> Table::Cell(std::string_view Value, std::size_t Column,
                                       xmlNodePtr Found, xmlNodePtr Root,
                                       std::optional<std::string_view> Scope) const {
  if (!Scoped()) {
    const std::vector<std::string_view>* row = Row("", Value);
    if (!row) return std::nullopt;
    return Column < row->size() ? std::string((*row)[Column]) : std::string();
  }
  std::string scope;
  if (Scope) {
    scope = *Scope;
  } else if (Scope_Template) {
    scope = Scope_Template->Make(Found, Root);
  }
  if (scope == kNotFound) return std::nullopt;
  return Cell_In_Scope(scope, Value, Column);
}

std::optional<std::string> Table::Look_Up(std::string_view Value, std::size_t Column,
                                          xmlNodePtr Found, xmlNodePtr Root,
                                          std::optional<std::string_view> Scope) const {
  if (Split.empty()) return Cell(Value, Column, Found, Root, Scope);
  std::string joined;
  bool first = true;
  for (std::size_t start = 0;;) {
    const std::size_t mark = Value.find(Split, start);
    const std::string_view part =
        Trimmed(Value.substr(start, mark == std::string_view::npos ? mark : mark - start));
    std::optional<std::string> cell = Cell(part, Column, Found, Root, Scope);
    if (!cell) return std::nullopt;
    if (!first) joined += Join;
    joined += *cell;
    first = false;
    if (mark == std::string_view::npos) return joined;
    start = mark + Split.size();
  }
}

const Table* Expansion_Context::Find_Table(std::string_view Name) const {
  const auto found = Tables.find(std::string(Name));
  return found == Tables.end() ? nullptr : &found->second;
}

}  // namespace Vorn
