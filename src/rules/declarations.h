// What the rule document declares besides its rules.
#ifndef VORN_RULES_DECLARATIONS_H
#define VORN_RULES_DECLARATIONS_H

#include <libxml/tree.h>

#include <string>
#include <unordered_set>
#include <vector>

#include "rules/names.h"
#include "rules/table.h"

namespace Vorn {

// note [declarations]: besides rules, the rule document may declare, right under its root:
// tables (note [tables]); the setting of the name pass (note [names]), <names widget="widget"
// id="id" signal="signal" handler="handler" strip="..." signature="..." reserved="...">; the
// section keys that belong to a toplevel, <scope keys="..." prefix="...">, whose blocks have
// the prefix template's expansion put in front of their key, so that every toplevel's class
// gets sections of its own; and <messages kind="...">, whose blocks are no file's sections
// but lines for standard error.
struct Declarations {
  std::vector<Table> Tables;
  Names_Setting Names;
  std::unordered_set<std::string> Scoped_Keys;
  std::string Scope_Prefix;
  std::string Message_Kind;
};

// What the rule document under Root declares; an element it cannot read declares nothing.
Declarations Read_Declarations(xmlNodePtr Root);

}  // namespace Vorn

#endif
