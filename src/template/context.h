// What an expansion may consult besides the Glade tree, as the rule document provides it.
#ifndef VORN_TEMPLATE_CONTEXT_H
#define VORN_TEMPLATE_CONTEXT_H

#include <libxml/tree.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "paths/first_values.h"
#include "paths/search.h"

namespace Vorn {

// A table that the filter %table.column looks values up in (note [filters]).
class Lookup_Table {
 public:
  virtual ~Lookup_Table() = default;
  // The number of the named column, or nullopt.
  virtual std::optional<std::size_t> Column(std::string_view Name) const = 0;
  // The cell of a looked-up value, or nullopt when no row holds it. Found is where the value
  // was found: a scope read from the tree is read from there.
  virtual std::optional<std::string> Look_Up(std::string_view Value, std::size_t Column,
                                             xmlNodePtr Found, xmlNodePtr Root,
                                             std::optional<std::string_view> Scope) const = 0;
};

// The tables, the names and the module of one conversion. The language knows only this face;
// the rule document stands behind it. An expansion without a context knows no table, and maps
// names alone (Cpp_Naming without reserved words).
class Expansion_Context {
 public:
  virtual ~Expansion_Context() = default;
  // The table of this name, or null.
  virtual const Lookup_Table* Find_Table(std::string_view Name) const = 0;
  // The filter %name: the C++ name of a value found at Found.
  virtual std::string Name_Of(const Found_Value& Found, std::string_view Value) const = 0;
  // The filter %overloaded: true when a handler's method has more than one signature.
  virtual bool Overloaded(xmlNodePtr Signal) const = 0;
  // The filter %picture: the name of a picture file's inline data, or null.
  virtual const std::string* Picture_Name(std::string_view File) const = 0;
  // The filter %widget: the name of the widget whose id is Id, seen from Element, or null.
  virtual const std::string* Widget_Name(xmlNodePtr Element, std::string_view Id) const = 0;
  // The special value $pictures: the number of picture files the module names.
  virtual std::size_t Picture_Count() const = 0;
  // The special value $module: the module's base name.
  virtual const std::string& Module_Base() const = 0;
  // The special value $file: the Glade file's name as it was given.
  virtual const std::string& Source_Name() const = 0;
  // What the filter %first keeps for one conversion (note [first values]), or null: each
  // question then reads the tree again.
  virtual First_Values* First_Value_Memory() const = 0;
};

}  // namespace Vorn

#endif
