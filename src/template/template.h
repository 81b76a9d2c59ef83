// The template language of the rule document: expansion, selections, finishing.
#ifndef VORN_TEMPLATE_TEMPLATE_H
#define VORN_TEMPLATE_TEMPLATE_H

#include <libxml/tree.h>

#include <string>

namespace Vorn {

// The only result by which condition mode says that a condition does not hold.
inline constexpr const char* kConditionFalse = "\x01\x02\x03";

// Expands Template against Node. In condition mode the result is "" or "Vorn" when
// the condition holds and kConditionFalse when it does not.
std::string PrepareOutput(const char* Template, xmlNodePtr Node, xmlNodePtr Root,
                          bool Condition_Mode);

// Expands a block template and runs the finishing pass (case folding, backslashes).
std::string MakeOutput(const char* Template, xmlNodePtr Node, xmlNodePtr Root);

// Decodes the escape whose backslash Escape points at into one byte.
char FormatCharacter(const char* Escape);

}  // namespace Vorn

#endif
