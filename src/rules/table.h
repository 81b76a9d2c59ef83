// A table of the rule document: rows of cells, looked up by key and scope.
#ifndef VORN_RULES_TABLE_H
#define VORN_RULES_TABLE_H

#include <libxml/tree.h>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "paths/search_index.h"
#include "rules/compile_rules.h"
#include "rules/rule_model.h"
#include "template/context.h"
#include "template/compiled.h"

namespace Vorn {

class Rule_Context;

// note [tables]: a table of the rule document, read once: rows of cells separated by tabs,
// one row a line, named by the columns of its declaration. The first cell of a row is its key
// (several keys separated by blanks name one row). A scoped table keys its rows by two cells,
// a scope and a key; its lookups take the scope from a template of its own, expanded where the
// looked-up value was found, and when the scope has no such row they try the scope that the
// inherit column gives for it, and so on. A table with a split text looks up each part of a
// value and joins what it finds. See note [subclass rows] for a table that gives another one
// rows of its own.
class Table : public Lookup_Table {
 public:
  // Reads a table element into Into; the error, at the element's line, when it is no table.
  [[nodiscard]] static Error Read(xmlNodePtr Element, Table& Into);
  // The table of a compiled document (note [rule model]), whose text it keeps a view of: the
  // model must outlive the table, or Owner must own it.
  static Table Of(const Table_Model& Model, std::shared_ptr<const void> Owner = nullptr);

  const std::string& Name() const { return Table_Name; }
  // Every row in the order of the text; a row may have fewer cells than columns (the rest are
  // empty, as lookups take them).
  const std::vector<std::vector<std::string_view>>& Every_Row() const;
  // The number of the named column, or nullopt.
  std::optional<std::size_t> Column(std::string_view Name) const override;
  // The row of Key (within Scope when the table is scoped), or null.
  const std::vector<std::string_view>* Row(std::string_view Scope, std::string_view Key) const;
  // The cell of a looked-up value, or nullopt when no row holds it. Found is where the value
  // was found: the scope expression is evaluated from there.
  std::optional<std::string> Look_Up(std::string_view Value, std::size_t Column, xmlNodePtr Found,
                                     xmlNodePtr Root,
                                     std::optional<std::string_view> Scope) const override;
  std::optional<std::string> Look_Up(std::string_view Value, std::size_t Column, xmlNodePtr Found,
                                     xmlNodePtr Root) const {
    return Look_Up(Value, Column, Found, Root, std::nullopt);
  }
  bool Scoped() const { return !Scope_Text.empty(); }
  // Reads the scope template and finds the inherit table; once every table is known. With a
  // shared search index the scope's searches are numbered there, and a lookup reuses the
  // scope found for the same node within one element (see note [lookup memory]).
  void Link(const Rule_Context& Context, Search_Index* Searches = nullptr);

 private:
  std::optional<std::string> Cell_In_Scope(std::string_view Scope, std::string_view Key,
                                           std::size_t Column) const;
  const std::vector<std::string_view>* Row_In_Scope(std::string_view Scope,
                                                    std::string_view Key) const;
  // The scope template's expansion at Found.
  const std::string& Scope_At(xmlNodePtr Found, xmlNodePtr Root) const;
  std::optional<std::string> Cell(std::string_view Value, std::size_t Column, xmlNodePtr Found,
                                  xmlNodePtr Root, std::optional<std::string_view> Scope) const;

  std::string Table_Name;
  std::vector<std::string> Columns;
  // Cuts the text into rows and indexes them, once; a scoped table only sorts its lines by
  // scope, and Index_Scope cuts and indexes a scope's rows when it is first asked
  // (note [scope lines]).
  void Index_Rows() const;
  void Index_Scope(std::string_view Scope) const;
  void Index_Line(std::string_view Line) const;
  std::string_view Index_Entry(std::string_view Scope, std::string_view Key,
                               std::string_view Key_Cell) const;

  // The rows' text, which the cells are views of; it stays where it is when the table moves:
  // a compiled document's, or Text_Owner's.
  std::string_view Text;
  std::shared_ptr<const void> Text_Owner;
  // note [table caches]: a table is asked through const lookups and fills, as it is asked, the
  // three things below, which are all that changes of it after Link: the cut, the rows cut
  // from the text so far and their index, where lookups find rows and subclass rows are added
  // (note [subclass rows]); the memory, what lookups within a walk remember (note [lookup
  // memory]); and the room they work in. A table linked without a shared search index keeps no
  // memory: that is the plain path the memory is tested against.
  struct Row_Cut {
    bool Indexed = false;
    // The rows cut so far; a deque, since the rows that lookups came to are kept by address
    // while later scopes add theirs.
    std::deque<std::vector<std::string_view>> Rows;
    struct Scope_Lines {
      std::string_view Scope;
      std::vector<std::string_view> Lines;  // in the order of the text
      bool Indexed = false;
    };
    std::unordered_map<std::string_view, Scope_Lines> Lines_Of_Scope;
    bool All_Cut = false;
    std::vector<std::vector<std::string_view>> All_Rows;  // Every_Row's, when asked
    // Scope, tab and key (or the key of a table without scopes) to the row; views of Text or
    // of Keys (note [row index]).
    std::unordered_map<std::string_view, std::size_t> Index;
    std::shared_ptr<std::deque<std::string>> Keys;
  };
  struct Lookup_Memory {
    // The node and element the last scope was expanded for, whose expansion Rooms.Scope holds.
    xmlNodePtr Scope_Node = nullptr;
    xmlNodePtr Scope_Root = nullptr;
    std::uint64_t Scope_Element = 0;
    // The row each scope and key came to through the inherited scopes (null for none).
    std::unordered_map<std::string, const std::vector<std::string_view>*> Resolved;
  };
  // Room that a lookup writes its keys and the scope's expansion into, kept so that a lookup
  // allocates nothing; Expanding is set while the scope is made (a scope template may look
  // this table up again, and that expansion is then made in room of its own).
  struct Rooms {
    std::string Key;
    std::string Resolved_Key;
    std::string Expansion;
    std::string Scope;
    bool Expanding = false;
  };
  mutable Row_Cut Cut;
  mutable Lookup_Memory Memory;
  mutable Rooms Room;
  std::string Scope_Text;
  std::shared_ptr<const Compiled_Template> Scope_Template;
  Search_Index* Searches = nullptr;  // the shared index; null keeps no memory
  std::string Inherit_Text;  // "table.column"
  const Table* Inherit_Table = nullptr;
  std::size_t Inherit_Column = 0;
  // note [subclass rows]: a table declared with subclasses="other.column" names classes of
  // its own, each row's key a subclass of the class its second cell names: a lookup in the
  // other table of a key that it has no row for finds the row of that class, with the class in
  // the column named. So a class that the module builds as another one is that class to every
  // lookup, and a scoped table that inherits through that column tries the key's own scope
  // first. Such rows are made when they are first asked for; Every_Row gives the text's only.
  std::string Subclasses_Text;  // "table.column", in the table that names the subclasses
  std::vector<const Table*> Subclass_Tables;  // the tables that give this one rows
  std::size_t Subclass_Parent_Column = 0;
  const std::vector<std::string_view>* Subclass_Row(std::string_view Key, int Depth) const;
  std::string Split;
  std::string Join;
};

}  // namespace Vorn

#endif
