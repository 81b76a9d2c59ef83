#include "template/template.h"

namespace Vorn {

// Placeholders until the template language lands.
std::string PrepareOutput(const char*, xmlNodePtr, xmlNodePtr, bool Condition_Mode) {
  return Condition_Mode ? kConditionFalse : "";
}

std::string MakeOutput(const char* Template, xmlNodePtr Node, xmlNodePtr Root) {
  return PrepareOutput(Template, Node, Root, false);
}

char FormatCharacter(const char* Escape) { return Escape[1]; }

}  // namespace Vorn
