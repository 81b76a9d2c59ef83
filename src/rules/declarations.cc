// What the rule document declares besides its rules; see note [declarations].
#include "rules/declarations.h"

#include "rules/compile_rules.h"

namespace Vorn {

// Compiles the rule document once and draws the declarations from its model. Scoped keys are views
// there, so each becomes a string of its own; a null Root is passed on with a null document.
Declarations Read_Declarations(xmlNodePtr Root) {
  std::shared_ptr<const Compiled_Rule_Document> compiled =
      Compile_Rules(Root ? Root->doc : nullptr, Root);
  const Rule_Document_Model& model = compiled->Model();
  Declarations declared;
  for (const Table_Model& table : model.Tables) declared.Tables.push_back(Table::Of(table, compiled));
  declared.Names = Names_Setting_Of(model.Names);
  for (const std::string_view key : model.Scoped_Keys) declared.Scoped_Keys.emplace(key);
  declared.Scope_Prefix = model.Scope_Prefix;
  declared.Message_Kind = model.Message_Kind;
  return declared;
}

}  // namespace Vorn
