// Expanding a template text against an element: the plain scan of the language.
#ifndef VORN_TEMPLATE_EXPAND_H
#define VORN_TEMPLATE_EXPAND_H

#include <libxml/tree.h>

#include <string>

#include "template/context.h"

namespace Vorn {

// The only result by which condition mode says that a condition does not hold.
inline constexpr const char* kConditionFalse = "\x01\x02\x03";

// Expands Template against Node. In condition mode the result is "" or "Vorn" when
// the condition holds and kConditionFalse when it does not. Context may be null: then no
// table is known and names are mapped without a scope.
std::string PrepareOutput(const char* Template, xmlNodePtr Node, xmlNodePtr Root,
                          bool Condition_Mode, const Expansion_Context* Context = nullptr);

// Expands a block template and runs the finishing pass (case folding, backslashes).
std::string MakeOutput(const char* Template, xmlNodePtr Node, xmlNodePtr Root,
                       const Expansion_Context* Context = nullptr);

// Decodes the escape whose backslash Escape points at into one byte.
char FormatCharacter(const char* Escape);

}  // namespace Vorn

#endif
