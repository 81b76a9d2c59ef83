/*
 * Answers what templates ask about tables and names. Take_Tables and Name_Elements fill the two
 * stores, and the const lookups then read them without changing them.
 */
#include "rules/rule_context.h"

#include <utility>

#include "model/attributes.h"

namespace Vorn {

void Rule_Context::Take_Tables(std::vector<Table>&& Declared, Search_Index* Searches) {
  for (Table& table : Declared) {
    std::string name = table.Name();
    // The name is copied out first because the table itself is moved here; of two tables with one
    // name, emplace keeps the first.
    Tables.emplace(std::move(name), std::move(table));
  }
  // A loop of its own, so that Find_Table already knows all the declared tables when the first one
  // is linked.
  for (auto& [name, table] : Tables) table.Link(*this, Searches);
}

void Rule_Context::Name_Elements(xmlNodePtr Source_Root, const Names_Setting& Setting) {
  Names.Compute(Source_Root, Setting, this);
}

const Lookup_Table* Rule_Context::Find_Table(std::string_view Name) const {
  const auto found = Tables.find(std::string(Name));
  return found == Tables.end() ? nullptr : &found->second;
}

// The names the name pass gave the elements and handlers it names; any other value is mapped
// alone.
std::string Rule_Context::Name_Of(const Found_Value& Found, std::string_view Value) const {
  const Names_Setting& setting = Names.Setting();
  if (Found.Node && Found.Label == setting.Id && Is_Element_Named(Found.Node, setting.Element)) {
    // A null here is no failure: control falls through to the later cases and at last to
    // Standalone.
    if (const std::string* name = Names.Of_Element(Found.Node)) return *name;
  }
  if (Found.Node && Found.Label == setting.Handler && Is_Element_Named(Found.Node, setting.Signal)) {
    if (const std::string* name = Names.Of_Handler(Found.Node)) return *name;
  }
  // An empty label matches neither attribute, so the node itself is looked up as a property that
  // names a method.
  if (Found.Node && *Found.Label == '\0') {
    if (const std::string* name = Names.Of_Method(Found.Node)) return *name;
  }
  return Names.Standalone(Value);
}

bool Rule_Context::Overloaded(xmlNodePtr Signal) const { return Names.Overloaded(Signal); }

const std::string* Rule_Context::Picture_Name(std::string_view File) const {
  return Names.Of_Picture(File);
}

const std::string* Rule_Context::Widget_Name(xmlNodePtr Element, std::string_view Id) const {
  return Names.Of_Id(Element, Id);
}

}  // namespace Vorn
