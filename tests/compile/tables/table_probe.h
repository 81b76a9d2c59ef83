// The writer of the probe that checks every row of the rule document's tables against gtkmm
// 2.4 and GTK 2.24 (see docs/tables.md): C++ sources in which each row's compile-time claims
// are one line, and its run-time claims statements of a function the probe's main calls.
#ifndef VORN_TESTS_COMPILE_TABLES_TABLE_PROBE_H
#define VORN_TESTS_COMPILE_TABLES_TABLE_PROBE_H

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "rules/table.h"

namespace Vorn::Table_Probe {

// One generated translation unit. Every line of checks names its row: the script that compiles
// the probe reports a rejected line as that row's failure.
class Probe_File {
 public:
  explicit Probe_File(std::string Name) : File_Name(std::move(Name)) {}

  const std::string& Name() const { return File_Name; }
  // A declaration at file scope that checks a row by compiling.
  void Line(const std::string& Row, const std::string& Code);
  // A preprocessor line that checks a row, in front of the declarations.
  void Directive(const std::string& Row, const std::string& Code);
  // A line that fails to compile, with the reason: a claim the writer itself refutes.
  void Refute(const std::string& Row, const std::string& Reason);
  // A statement of the run-time checks.
  void Run(const std::string& Row, const std::string& Statement);
  // A header the row names, which the file includes (a header that is not there stops the
  // compiler at that line), and a trait the lines use.
  void Include(const std::string& Row, const std::string& Header);
  void Member(const std::string& Name) { Members.insert(Name); }

  // The source, and "<line>\t<row>" for each line that checks a row.
  std::string Source() const;
  std::string Line_Map() const;

 private:
  struct Entry {
    std::string Row;
    std::string Code;
  };
  // The source; with Map, also the line map.
  std::string Render(std::string* Map) const;
  std::string File_Name;
  std::set<std::string> Headers;  // included already
  std::set<std::string> Members;
  std::vector<Entry> Directives;
  std::vector<Entry> Lines;
  std::vector<Entry> Statements;
};

// A table's rows as text, with each row's cells filled up to the table's columns.
struct Rows {
  std::vector<std::vector<std::string>> All;
  // The first row of each key (of scope and key in a scoped table), as lookups find it.
  std::map<std::string, std::size_t> By_Key;
};

// The tables, and the facts about classes that more than one table's checks need.
struct Tables {
  Rows Class, Property, Packing, Signal, Enum, Internal;
  // Where the probe looks for the headers the class table names.
  std::vector<std::string> Include_Folders;

  const std::vector<std::string>* Class_Row(const std::string& Name) const;
  // The gtkmm class of a GTK class, or "".
  std::string Gtkmm(const std::string& Name) const;
  // The gtkmm class of a GTK class or of its nearest subclass that has one (breadth first,
  // by name), or "".
  std::string Nearest_Gtkmm(const std::string& Name) const;
  // The gtkmm class of a GTK class that is built with its default constructor, or of its
  // nearest such subclass, or "".
  std::string Buildable(const std::string& Name) const;
  // The cxx of the first property or packing row of a type.
  std::string Cxx_Of_Type(const std::string& Type) const;
};

// The row's name in reports: "<table> <scope>.<key>", or "<table> <key>".
std::string Row_Name(const char* Table, const std::vector<std::string>& Row, bool Scoped);
// A text as a C++ string literal.
std::string Quoted(std::string_view Text);
// The property name GTK knows for a key: Glade's underscores are GTK's dashes.
std::string Gtk_Name(std::string_view Key);
// The function that gives the GType of a class by its name, run in the probe.
std::string Type_Of(const Tables& Given, const std::string& Name);

void Check_Classes(const Tables& Given, Probe_File& File);
void Check_Properties(const Tables& Given, std::size_t First, std::size_t Last, Probe_File& File);
void Check_Packing(const Tables& Given, Probe_File& File);
void Check_Signals(const Tables& Given, std::size_t First, std::size_t Last, Probe_File& File);
void Check_Enums(const Tables& Given, Probe_File& File);
void Check_Internal(const Tables& Given, Probe_File& File);

}  // namespace Vorn::Table_Probe

#endif
