// What the rule document gives the template language to consult: its tables, the names of the
// conversion, the module's base name and the Glade file's name.
#ifndef VORN_RULES_RULE_CONTEXT_H
#define VORN_RULES_RULE_CONTEXT_H

#include <libxml/tree.h>

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "paths/search_index.h"
#include "rules/names.h"
#include "rules/table.h"
#include "template/context.h"

namespace Vorn {

// A conversion makes one.
class Rule_Context : public Expansion_Context {
 public:
  std::unordered_map<std::string, Table> Tables;
  Vorn::Names Names;
  std::string Module;
  std::string Source;

  // Takes the declared tables over and links them, their searches numbered in Searches when
  // one is given (note [search answers]).
  void Take_Tables(std::vector<Table>&& Declared, Search_Index* Searches = nullptr);
  // The name pass over the Glade tree under Source_Root (note [names]).
  void Name_Elements(xmlNodePtr Source_Root, const Names_Setting& Setting);

  const Lookup_Table* Find_Table(std::string_view Name) const override;
  std::string Name_Of(const Found_Value& Found, std::string_view Value) const override;
  bool Overloaded(xmlNodePtr Signal) const override;
  const std::string* Picture_Name(std::string_view File) const override;
  const std::string* Widget_Name(xmlNodePtr Element, std::string_view Id) const override;
  std::size_t Picture_Count() const override { return Names.Picture_Count(); }
  const std::string& Module_Base() const override { return Module; }
  const std::string& Source_Name() const override { return Source; }
  First_Values* First_Value_Memory() const override { return Firsts.get(); }

 private:
  std::unique_ptr<First_Values> Firsts = std::make_unique<First_Values>();
};

}  // namespace Vorn

#endif
