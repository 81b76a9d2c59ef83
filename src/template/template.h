// The template language of the rule document: expansion, selections, finishing.
#ifndef VORN_TEMPLATE_TEMPLATE_H
#define VORN_TEMPLATE_TEMPLATE_H

#include <libxml/tree.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "paths/paths.h"

namespace Vorn {

namespace Template_Internal {
struct Template_Program;
struct Condition_Program;
}  // namespace Template_Internal

// The only result by which condition mode says that a condition does not hold.
inline constexpr const char* kConditionFalse = "\x01\x02\x03";

struct Expansion_Context;
class Prepared_Template;

// note [tables]: a table of the rule document, read once: rows of cells separated by tabs,
// one row a line, named by the columns of its declaration. The first cell of a row is its key
// (several keys separated by blanks name one row). A scoped table keys its rows by two cells,
// a scope and a key; its lookups take the scope from a template of its own, expanded where the
// looked-up value was found, and when the scope has no such row they try the scope that the
// inherit column gives for it, and so on. A table with a split text looks up each part of a
// value and joins what it finds.
class Table {
 public:
  // Reads a table element; an empty Error means it was read.
  static Table Read(xmlNodePtr Element, std::string& Error);

  const std::string& Name() const { return Table_Name; }
  // Every row in the order of the text; a row may have fewer cells than columns (the rest are
  // empty, as lookups take them).
  const std::vector<std::vector<std::string_view>>& Every_Row() const;
  // The number of the named column, or nullopt.
  std::optional<std::size_t> Column(std::string_view Name) const;
  // The row of Key (within Scope when the table is scoped), or null.
  const std::vector<std::string_view>* Row(std::string_view Scope, std::string_view Key) const;
  // The cell of a looked-up value, or nullopt when no row holds it. Found is where the value
  // was found: the scope expression is evaluated from there.
  std::optional<std::string> Look_Up(std::string_view Value, std::size_t Column, xmlNodePtr Found,
                                     xmlNodePtr Root,
                                     std::optional<std::string_view> Scope = std::nullopt) const;
  bool Scoped() const { return !Scope_Text.empty(); }
  // Reads the scope template and finds the inherit table; once every table is known. With a
  // shared search table the scope's searches are numbered there, and a lookup reuses the
  // scope found for the same node within one element (see note [lookup memory]).
  void Link(const Expansion_Context& Context, Search_Table* Searches = nullptr);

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
  // Cuts the text into Rows and fills Index, once; a scoped table only sorts its lines by
  // scope, and Index_Scope cuts and indexes a scope's rows when it is first asked
  // (note [scope lines]).
  void Index_Rows() const;
  void Index_Scope(std::string_view Scope) const;
  void Index_Line(std::string_view Line) const;

  // The rows' text, which the cells are views of; it stays where it is when the table moves.
  std::shared_ptr<const std::string> Text;
  mutable bool Indexed = false;
  // The rows cut so far; a deque, since the rows that lookups came to are kept by address
  // while later scopes add theirs.
  mutable std::deque<std::vector<std::string_view>> Rows;
  struct Scope_Lines {
    std::string_view Scope;
    std::vector<std::string_view> Lines;  // in the order of the text
    bool Indexed = false;
  };
  mutable std::unordered_map<std::string_view, Scope_Lines> Lines_Of_Scope;
  mutable bool All_Cut = false;
  mutable std::vector<std::vector<std::string_view>> All_Rows;  // Every_Row's, when asked
  // Scope, tab and key (or the key of a table without scopes) to the row; views of Text or of
  // Keys (note [row index]).
  mutable std::unordered_map<std::string_view, std::size_t> Index;
  mutable std::shared_ptr<std::deque<std::string>> Keys;
  std::string_view Index_Entry(std::string_view Scope, std::string_view Key,
                               std::string_view Key_Cell) const;
  std::string Scope_Text;
  std::shared_ptr<const Prepared_Template> Scope_Template;
  // See note [lookup memory]: the last scope expanded and where, and the row each scope and
  // key came to through the inherited scopes (null for none).
  Search_Table* Searches = nullptr;
  mutable xmlNodePtr Scope_Node = nullptr;
  mutable xmlNodePtr Scope_Root = nullptr;
  mutable std::uint64_t Scope_Element = 0;
  mutable std::string Scope_Found;
  mutable std::string Scope_Expanded;  // the room of its expansion, kept for the next one
  mutable bool Scope_Expanding = false;
  mutable std::unordered_map<std::string, const std::vector<std::string_view>*> Resolved;
  // Room for the keys that lookups build, kept so that a lookup allocates nothing.
  mutable std::string Key_Room;
  mutable std::string Resolved_Room;
  std::string Inherit_Text;  // "table.column"
  const Table* Inherit_Table = nullptr;
  std::size_t Inherit_Column = 0;
  std::string Split;
  std::string Join;
};

// What the name pass takes from the rule document's names declaration.
struct Names_Setting {
  std::string Element = "widget";  // the elements that get names
  std::string Id = "id";           // the attribute their names come from
  std::string Signal = "signal";   // the elements whose attribute Handler names a method
  std::string Handler = "handler";
  std::string Strip;      // a prefix that a wanted name loses (the framework's components)
  std::string Signature;  // an expression that tells a method's overloads apart
  std::string Result;     // an expression for what a method returns: see note [names]
  std::vector<std::string> Reserved;  // words, or prefixes when they end in '*'
  // The properties (`property` elements by their `name`) whose values are picture files, whose
  // inline data get names of the module's own: see note [picture names].
  std::vector<std::string> Pictures;
};

// note [names]: every element that gets a name, every method a handler names and the module
// become C++ names. A name that is already a valid C++ name and not reserved stays exactly as
// it is: hand-written code uses it. Any other is mapped, the same way on every run: each
// character that cannot stand in a name becomes '_'; a name that would begin with a digit,
// with "__" or with '_' and a capital letter, or with a reserved prefix, gets "id_" in front;
// a reserved word gets '_' behind; an empty one is "id". Within one class (a toplevel and
// the elements under it) names are given in two rounds in document order, first to the
// names that need no mapping, then to the others; a name already given gets "_2", "_3", ...
// behind until it is free. The classes of the toplevels share one such scope. Methods are
// named after every element of their class: the same handler is always the same method, but
// for one case C++ cannot declare: signals of one signature and two results. The handler's
// signals of a later result then name a method of their own, the handler's name given again
// (so "_2" behind it), since no code could have used a method that never compiled.
class Names {
 public:
  void Compute(xmlNodePtr Root, const Names_Setting& Setting, const Expansion_Context* Context);
  // The name of a named element (of a toplevel: its class), or null.
  const std::string* Of_Element(xmlNodePtr Element) const;
  // The method a handler element names in its class, or null.
  const std::string* Of_Handler(xmlNodePtr Signal) const;
  // True when the handler's method is given more than one signature in its class.
  bool Overloaded(xmlNodePtr Signal) const;
  // The name of the widget whose id is Id in the class of the toplevel that holds Element (the
  // last of them, as libglade finds a widget by its name), or null.
  const std::string* Of_Id(xmlNodePtr Element, std::string_view Id) const;
  const Names_Setting& Setting() const { return Used_Setting; }
  // The name of a picture file's inline data, or null for a file no picture property holds.
  const std::string* Of_Picture(std::string_view File) const;
  // The number of picture files the module names.
  std::size_t Picture_Count() const { return Pictures.size(); }
  // A value as a C++ name without a scope: the mapping above without the numbers.
  std::string Standalone(std::string_view Value) const;
  bool Is_Reserved(std::string_view Name) const;

 private:
  // Fills the reserved words and prefixes from Used_Setting.
  void Read_Reserved();
  struct Method {
    std::string Name;
    bool Overloaded = false;
  };
  Names_Setting Used_Setting;
  // The setting's reserved words, sorted, and its prefixes without their '*': every name is
  // tested against them, some twice.
  std::vector<std::string> Reserved_Words;
  std::vector<std::string> Reserved_Prefixes;
  std::unordered_map<xmlNodePtr, std::string> Elements;
  // For each toplevel, its widgets' names by their ids.
  std::unordered_map<xmlNodePtr, std::unordered_map<std::string, std::string>> By_Id;
  std::unordered_map<xmlNodePtr, const Method*> Handlers;
  std::vector<std::unique_ptr<Method>> Methods;
  std::unordered_map<std::string, std::string> Pictures;
  void Name_Pictures(xmlNodePtr Root);
};

// What an expansion may consult besides the Glade tree: the rule document's tables, the names
// of the conversion and the module's base name. A conversion makes one.
struct Expansion_Context {
  std::unordered_map<std::string, Table> Tables;
  Vorn::Names Names;
  std::string Module;
  const Table* Find_Table(std::string_view Name) const;
};

// Expands Template against Node. In condition mode the result is "" or "Vorn" when
// the condition holds and kConditionFalse when it does not. Context may be null: then no
// table is known and names are mapped without a scope.
std::string PrepareOutput(const char* Template, xmlNodePtr Node, xmlNodePtr Root,
                          bool Condition_Mode, const Expansion_Context* Context = nullptr);

// Expands a block template and runs the finishing pass (case folding, backslashes).
std::string MakeOutput(const char* Template, xmlNodePtr Node, xmlNodePtr Root,
                       const Expansion_Context* Context = nullptr);

// Decodes the escape whose backslash Escape points at into one byte.
char FormatCharacter(const char* Escape);

// A block template read once for expanding it many times: Expand gives what PrepareOutput
// gives in template mode for the same text, and Make what MakeOutput gives, in less time.
// See note [prepared]. Its searches are numbered in Searches, which must outlive it and whose
// owner begins every element; without one the template keeps a table of its own.
class Prepared_Template {
 public:
  // The texts an expansion works in; kept by a caller that expands many times, so that
  // their room is made once.
  struct Buffers {
    std::string Expanded;
    std::string Made;
  };

  explicit Prepared_Template(const char* Template, Search_Table* Searches = nullptr,
                             const Expansion_Context* Context = nullptr);
  std::string Expand(xmlNodePtr Node, xmlNodePtr Root) const;
  std::string Make(xmlNodePtr Node, xmlNodePtr Root) const;
  // Make's result, in Work.Made.
  const std::string& Make(xmlNodePtr Node, xmlNodePtr Root, Buffers& Work) const;
  // Make's result, in Made; Expanded is the room of the expansion before it is finished.
  void Make_Into(xmlNodePtr Node, xmlNodePtr Root, std::string& Expanded, std::string& Made) const;
  // True for a text that is expanded by the plain scan every time.
  bool Uses_Plain_Scan() const { return !Program; }

 private:
  // Writes the expansion into Room (whose size may end up larger) and gives a view of it.
  std::string_view Expand_Into(xmlNodePtr Node, xmlNodePtr Root, std::string& Room) const;

  std::shared_ptr<const Template_Internal::Template_Program> Program;
  std::string Plain_Text;  // the text, when there is no program
  const Expansion_Context* Context = nullptr;
};

// One condition read once: Holds is true exactly when PrepareOutput in condition mode gives
// anything but kConditionFalse for the same text.
class Prepared_Condition {
 public:
  explicit Prepared_Condition(std::string Condition, Search_Table* Searches = nullptr,
                              const Expansion_Context* Context = nullptr);
  bool Holds(xmlNodePtr Node, xmlNodePtr Root) const;

  // For a condition that compares a search's value, perhaps cut by a selection, for equality
  // with a pattern without wildcard: it holds exactly when Keyed_Value gives a value, not
  // kNotFound, equal to Literal. Conditions with equal Search and Selection give the same
  // Keyed_Value for every element. Only a condition whose searches are numbered in a shared
  // table has a key.
  struct Equality_Key {
    std::size_t Search;     // its number in the shared table
    std::string Selection;  // the selection's text from '[' to ']', empty when there is none
    std::string Literal;
  };
  const std::optional<Equality_Key>& Key() const;
  // The value compared, or nullopt when the selection ends the expansion.
  std::optional<std::string_view> Keyed_Value(xmlNodePtr Node, xmlNodePtr Root) const;

 private:
  std::shared_ptr<Template_Internal::Condition_Program> Program;
};

}  // namespace Vorn

#endif
