// The check of a rule document for what a conversion would pass over in silence.
#ifndef VORN_RULES_CHECK_RULES_H
#define VORN_RULES_CHECK_RULES_H

#include <libxml/tree.h>

#include <string>
#include <vector>

#include "model/diagnostic.h"

namespace Vorn {

// A conversion passes over a malformed rule text without a word (note [form check] in
// src/template/form_check.h), so a team checks its document first. Every fault of the
// document under Root, in document order, each with File and its line: a rule without a
// condition list, a condition list or template out of form, a filter that is neither built in
// nor a column of a declared table, a table that cannot be read or a row longer than its
// columns, a scope or prefix template out of form, an inherit column that no table has.
std::vector<Diagnostic> Check_Rules(xmlNodePtr Root, const std::string& File);

}  // namespace Vorn

#endif
