// The tables of the rule document; see note [tables].
#include "rules/table.h"

#include <cstring>

#include "rules/rule_context.h"

namespace Vorn {
namespace {

// Separates the scope and the key of the rows that lookups came to; no cell holds it. The
// index of the rows separates them by the cell mark, as the text does (note [row index]).
constexpr char kScopeMark = '\x1F';
// Inherited scopes followed before a lookup gives up: a hierarchy deeper than GTK's, and a
// guard against a table whose parents run in a circle.
constexpr int kMostScopes = 64;
// Between the cells of a row.
constexpr char kCellMark = '\t';

bool Is_Blank(char Byte) { return Byte == ' ' || Byte == '\t' || Byte == '\n' || Byte == '\r'; }

std::string_view Trimmed(std::string_view Text) {
  while (!Text.empty() && Is_Blank(Text.front())) Text.remove_prefix(1);
  while (!Text.empty() && Is_Blank(Text.back())) Text.remove_suffix(1);
  return Text;
}

// Each blank-separated word of Text, as a view into it, to Take.
template <typename Taker>
void For_Each_Word(std::string_view Text, Taker Take) {
  for (std::size_t position = 0; position < Text.size();) {
    while (position < Text.size() && Is_Blank(Text[position])) ++position;
    std::size_t end = position;
    while (end < Text.size() && !Is_Blank(Text[end])) ++end;
    if (end > position) Take(Text.substr(position, end - position));
    position = end;
  }
}

// Each line of a table's text that holds more than blanks, in the order of the text.
template <typename Taker>
void For_Each_Filled_Line(std::string_view Text, Taker Take) {
  for (std::size_t start = 0; start < Text.size();) {
    std::size_t end = Text.find('\n', start);
    if (end == std::string_view::npos) end = Text.size();
    const std::string_view line = Text.substr(start, end - start);
    start = end + 1;
    if (!Trimmed(line).empty()) Take(line);
  }
}

// How often Byte stands in Text; memchr finds them faster than a loop over every byte.
std::size_t Count_Of(std::string_view Text, char Byte) {
  std::size_t count = 0;
  if (Text.empty()) return count;
  for (const char* at = Text.data(), *end = Text.data() + Text.size();; ++at, ++count) {
    at = static_cast<const char*>(std::memchr(at, Byte, static_cast<std::size_t>(end - at)));
    if (!at) return count;
  }
}

std::vector<std::string_view> Cells_Of(std::string_view Line) {
  std::vector<std::string_view> cells;
  cells.reserve(Count_Of(Line, kCellMark) + 1);
  for (std::size_t start = 0;;) {
    const std::size_t mark = Line.find(kCellMark, start);
    cells.push_back(Line.substr(start, mark == std::string_view::npos ? mark : mark - start));
    if (mark == std::string_view::npos) return cells;
    start = mark + 1;
  }
}

// The same key written into Room, whose space a lookup reuses.
const std::string& Index_Key_In(std::string& Room, std::string_view Scope, std::string_view Key,
                                bool Scoped, char Mark) {
  Room.clear();
  if (Scoped) {
    Room += Scope;
    Room += Mark;
  }
  Room += Key;
  return Room;
}

}  // namespace

Error Table::Read(xmlNodePtr Element, Table& Into) {
  Table_Source source;
  Error fault = Read_Table_Source(Element, source);
  auto text = std::make_shared<const std::string>(std::move(source.Text));
  Table table;
  table.Table_Name = std::move(source.Name);
  table.Columns = std::move(source.Columns);
  table.Scope_Text = std::move(source.Scope);
  table.Inherit_Text = std::move(source.Inherit);
  table.Subclasses_Text = std::move(source.Subclasses);
  table.Split = std::move(source.Split);
  table.Join = std::move(source.Join);
  table.Text = *text;
  table.Text_Owner = std::move(text);
  Into = std::move(table);
  return fault;
}

Table Table::Of(const Table_Model& Model, std::shared_ptr<const void> Owner) {
  Table table;
  table.Table_Name = Model.Name;
  for (const std::string_view column : Model.Columns) table.Columns.emplace_back(column);
  table.Scope_Text = Model.Scope;
  table.Inherit_Text = Model.Inherit;
  table.Subclasses_Text = Model.Subclasses;
  table.Split = Model.Split;
  table.Join = Model.Join;
  table.Text = Model.Text;
  table.Text_Owner = std::move(Owner);
  return table;
}

// note [scope lines]: the rows are cut and indexed when the table is first asked for one: a
// conversion asks few of the rule document's tables, most of them for a handful of rows. A
// scoped table is asked for the rows of a few scopes only (the classes of a file's widgets and
// the classes they inherit from, of some hundred), so its lines are only sorted by their scope
// at first, and a scope's rows are cut and indexed when a lookup first asks for that scope. The
// first row of a key within its scope is the one found either way.
void Table::Index_Rows() const {
  if (Cut.Indexed) return;
  Cut.Indexed = true;
  const std::string_view text = Text;
  if (!Scoped()) Cut.Index.reserve(Count_Of(text, '\n') + 1);
  Row_Cut::Scope_Lines* last = nullptr;  // the scope of the line before, which most lines share
  For_Each_Filled_Line(text, [&](std::string_view line) {
    if (!Scoped()) {
      Index_Line(line);
      return;
    }
    const std::size_t mark = line.find(kCellMark);
    // A line of one cell has no key; it is no row.
    if (mark == std::string_view::npos) return;
    const std::string_view scope = line.substr(0, mark);
    if (!last || last->Scope != scope) {
      last = &Cut.Lines_Of_Scope[scope];
      last->Scope = scope;
    }
    last->Lines.push_back(line);
  });
}

void Table::Index_Scope(std::string_view Scope) const {
  const auto found = Cut.Lines_Of_Scope.find(Scope);
  if (found == Cut.Lines_Of_Scope.end() || found->second.Indexed) return;
  found->second.Indexed = true;
  for (const std::string_view line : found->second.Lines) Index_Line(line);
}

void Table::Index_Line(std::string_view Line) const {
  const std::size_t key_cells = Scoped() ? 2 : 1;
  std::vector<std::string_view> cells = Cells_Of(Line);
  if (cells.size() < key_cells) return;
  const std::size_t row = Cut.Rows.size();
  const std::string_view scope = Scoped() ? cells[0] : std::string_view();
  const std::string_view key_cell = cells[key_cells - 1];
  For_Each_Word(key_cell, [&](std::string_view Key) {
    // The first row of a key is the one found.
    Cut.Index.emplace(Index_Entry(scope, Key, key_cell), row);
  });
  Cut.Rows.push_back(std::move(cells));
}

// note [row index]: a row's scope and first key stand in the text as the index wants them,
// the scope, a tab and the key, so most entries are views of the text; only a key after the
// first of its cell, or one with blanks before it, is written out in Keys.
std::string_view Table::Index_Entry(std::string_view Scope, std::string_view Key,
                                    std::string_view Key_Cell) const {
  if (!Scoped()) return Key;
  if (Key.data() == Key_Cell.data()) return {Scope.data(), Scope.size() + 1 + Key.size()};
  if (!Cut.Keys) Cut.Keys = std::make_shared<std::deque<std::string>>();
  std::string& written = Cut.Keys->emplace_back(Scope);
  written += kCellMark;
  written += Key;
  return written;
}

// Every row in the order of the text, cut apart from the index (note [scope lines]).
const std::vector<std::vector<std::string_view>>& Table::Every_Row() const {
  if (Cut.All_Cut) return Cut.All_Rows;
  Cut.All_Cut = true;
  const std::size_t key_cells = Scoped() ? 2 : 1;
  For_Each_Filled_Line(Text, [&](std::string_view line) {
    std::vector<std::string_view> cells = Cells_Of(line);
    if (cells.size() >= key_cells) Cut.All_Rows.push_back(std::move(cells));
  });
  return Cut.All_Rows;
}

void Table::Link(const Rule_Context& Context, Search_Index* Shared) {
  Searches = Shared;
  Subclass_Tables.clear();
  for (const auto& [name, other] : Context.Tables) {
    const std::size_t dot = other.Subclasses_Text.find('.');
    if (dot == std::string::npos || other.Subclasses_Text.compare(0, dot, Table_Name) != 0) {
      continue;
    }
    const std::optional<std::size_t> column =
        Column(std::string_view(other.Subclasses_Text).substr(dot + 1));
    if (!column || Scoped() || other.Scoped()) continue;
    Subclass_Tables.push_back(&other);
    Subclass_Parent_Column = *column;
  }
  if (Scoped()) {
    Scope_Template =
        std::make_shared<const Compiled_Template>(Scope_Text.c_str(), Shared, &Context);
  }
  const std::size_t dot = Inherit_Text.find('.');
  if (dot == std::string::npos) return;
  const auto inherited = Context.Tables.find(Inherit_Text.substr(0, dot));
  if (inherited == Context.Tables.end()) return;
  Inherit_Table = &inherited->second;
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
  Index_Rows();
  if (Scoped()) Index_Scope(Scope);
  const auto found = Cut.Index.find(Index_Key_In(Room.Key, Scope, Key, Scoped(), kCellMark));
  if (found != Cut.Index.end()) return &Cut.Rows[found->second];
  return Subclass_Tables.empty() ? nullptr : Subclass_Row(Key, 0);
}

// See note [subclass rows]. A subclass of a subclass is followed as far as inherited scopes
// are; a circle of them ends there and finds nothing.
const std::vector<std::string_view>* Table::Subclass_Row(std::string_view Key, int Depth) const {
  if (Depth >= kMostScopes) return nullptr;
  for (const Table* other : Subclass_Tables) {
    const std::vector<std::string_view>* named = other->Row("", Key);
    if (!named || named->size() < 2 || (*named)[1].empty()) continue;
    const std::string_view parent = (*named)[1];
    const auto found = Cut.Index.find(Index_Key_In(Room.Key, "", parent, false, kCellMark));
    const std::vector<std::string_view>* base =
        found != Cut.Index.end() ? &Cut.Rows[found->second] : Subclass_Row(parent, Depth + 1);
    if (!base) continue;
    std::vector<std::string_view> row = *base;
    if (!Cut.Keys) Cut.Keys = std::make_shared<std::deque<std::string>>();
    const std::string& key = Cut.Keys->emplace_back(Key);
    row[0] = key;
    if (row.size() <= Subclass_Parent_Column) row.resize(Subclass_Parent_Column + 1);
    row[Subclass_Parent_Column] = parent;
    // Kept with the text's rows and indexed as they are: the next lookup finds it at once.
    Cut.Rows.push_back(std::move(row));
    Cut.Index.emplace(key, Cut.Rows.size() - 1);
    return &Cut.Rows.back();
  }
  return nullptr;
}

// note [lookup memory]: the rows of a table never change, so the row that a scope and a key
// come to through the inherited scopes is found once per table and kept. The scope of a lookup
// is the expansion of the table's scope template where the value was found; several searches
// of one element look up values found at the same node (a property's kind, type and proxy),
// and the tree does not change during a walk, so the scope expanded last is reused for the
// same node while the shared search index is on the same element. Without a shared index
// nothing tells one walk from the next, and nothing is kept (note [table caches]).
const std::vector<std::string_view>* Table::Row_In_Scope(std::string_view Scope,
                                                         std::string_view Key) const {
  if (Searches) {
    const auto known =
        Memory.Resolved.find(Index_Key_In(Room.Resolved_Key, Scope, Key, true, kScopeMark));
    if (known != Memory.Resolved.end()) return known->second;
  }
  const std::vector<std::string_view>* found = nullptr;
  std::string scope(Scope);
  for (int tried = 0; tried < kMostScopes && !scope.empty(); ++tried) {
    if (const std::vector<std::string_view>* row = Row(scope, Key)) {
      found = row;
      break;
    }
    if (!Inherit_Table) break;
    const std::vector<std::string_view>* parent = Inherit_Table->Row("", scope);
    if (!parent || Inherit_Column >= parent->size()) break;
    scope = std::string((*parent)[Inherit_Column]);
  }
  // Room.Resolved_Key still holds the key: Row and the inherit table's Row use Room.Key.
  if (Searches) Memory.Resolved.emplace(Room.Resolved_Key, found);
  return found;
}

std::optional<std::string> Table::Cell_In_Scope(std::string_view Scope, std::string_view Key,
                                                std::size_t Column) const {
  const std::vector<std::string_view>* row = Row_In_Scope(Scope, Key);
  if (!row) return std::nullopt;
  return Column < row->size() ? std::string((*row)[Column]) : std::string();
}

const std::string& Table::Scope_At(xmlNodePtr Found, xmlNodePtr Root) const {
  if (Searches && Found == Memory.Scope_Node && Root == Memory.Scope_Root &&
      Searches->Current_Element() == Memory.Scope_Element) {
    return Room.Scope;
  }
  if (Room.Expanding) {
    // The kept room holds the expansion that asked, so this one is made in room of its own.
    Room.Scope = Scope_Template->Make(Found, Root);
  } else {
    Room.Expanding = true;
    Scope_Template->Make_Into(Found, Root, Room.Expansion, Room.Scope);
    Room.Expanding = false;
  }
  if (Searches) {
    Memory.Scope_Node = Found;
    Memory.Scope_Root = Root;
    Memory.Scope_Element = Searches->Current_Element();
  }
  return Room.Scope;
}

std::optional<std::string> Table::Cell(std::string_view Value, std::size_t Column,
                                       xmlNodePtr Found, xmlNodePtr Root,
                                       std::optional<std::string_view> Scope) const {
  if (!Scoped()) {
    const std::vector<std::string_view>* row = Row("", Value);
    if (!row) return std::nullopt;
    return Column < row->size() ? std::string((*row)[Column]) : std::string();
  }
  std::string_view scope;
  if (Scope) {
    scope = *Scope;
  } else if (Scope_Template) {
    scope = Scope_At(Found, Root);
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

}  // namespace Vorn
