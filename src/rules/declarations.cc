// What the rule document declares besides its rules; see note [declarations].
#include "rules/declarations.h"

#include "model/attributes.h"

namespace Vorn {
namespace {

void Read_Names(xmlNodePtr Element, Names_Setting& Setting) {
  Setting.Element = Attribute(Element, "widget", Setting.Element);
  Setting.Id = Attribute(Element, "id", Setting.Id);
  Setting.Signal = Attribute(Element, "signal", Setting.Signal);
  Setting.Handler = Attribute(Element, "handler", Setting.Handler);
  Setting.Strip = Attribute(Element, "strip");
  Setting.Signature = Attribute(Element, "signature");
  Setting.Result = Attribute(Element, "result");
  Setting.Reserved = Words_Of(Attribute(Element, "reserved"));
  Setting.Pictures = Words_Of(Attribute(Element, "pictures"));
  Setting.Methods = Words_Of(Attribute(Element, "methods"));
}

}  // namespace

Declarations Read_Declarations(xmlNodePtr Root) {
  Declarations declared;
  for (xmlNodePtr child = Root ? Root->children : nullptr; child; child = child->next) {
    if (Is_Element_Named(child, "table")) {
      std::string error;
      Table table = Table::Read(child, error);
      // Malformed texts of the rule document are passed over, as malformed rules are.
      if (error.empty()) declared.Tables.push_back(std::move(table));
    } else if (Is_Element_Named(child, "names")) {
      Read_Names(child, declared.Names);
    } else if (Is_Element_Named(child, "scope")) {
      for (std::string& key : Words_Of(Attribute(child, "keys"))) {
        declared.Scoped_Keys.insert(std::move(key));
      }
      declared.Scope_Prefix = Attribute(child, "prefix");
    } else if (Is_Element_Named(child, "messages")) {
      declared.Message_Kind = Attribute(child, "kind");
    }
  }
  return declared;
}

}  // namespace Vorn
