#include "output/output.h"
#include "walk/walk.h"

namespace Vorn {

// Convert has no failure of its own; outside a conversion there is no context and so no rule.
std::string Converter::Convert(xmlNodePtr Node) {
  Rule_Index rules(Rules_Context.get(), Source_Root, Module_Base_Name(Module_Written));
  Walk(Node, rules, Source_Root, Blocks, &Messages);
  return "";
}

}  // namespace Vorn
