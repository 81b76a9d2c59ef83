// The check of a rule document's texts against the depth limits of the template language.
#ifndef VORN_RULES_DEPTH_CHECK_H
#define VORN_RULES_DEPTH_CHECK_H

#include <libxml/tree.h>

#include <string>

#include "model/diagnostic.h"

namespace Vorn {

// Empty when every text of the rule document (its rules' conditions and blocks, the scope
// prefix, the tables' scopes, the names' expressions) keeps within the template language's
// depth limits (see note [depth]); otherwise the error, at its line, for the first that does
// not, naming its element and the rule it belongs to.
[[nodiscard]] Error Check_Depths(xmlDocPtr Rules, const std::string& File);

}  // namespace Vorn

#endif
