#include "walk/walk.h"

namespace Vorn {

// Convert has no failure of its own; outside a conversion there is no context and so no rule.
std::string Converter::Convert(xmlNodePtr Node) {
  Rule_Index rules(Rules_Context.get());
  Walk(Node, rules, Source_Root, Blocks);
  return "";
}

}  // namespace Vorn
