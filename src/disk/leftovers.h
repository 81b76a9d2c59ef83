// The temporaries that a killed run left behind.
#ifndef VORN_DISK_LEFTOVERS_H
#define VORN_DISK_LEFTOVERS_H

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "model/diagnostic.h"

namespace Vorn {

// Removes from the folder that Prefix names ("" for the working folder, else a path that ends
// in '/') the temporaries of the files named Names that a killed run left: a name,
// kTemporaryInfix and six letters or digits, a regular file of the working user with no other
// name. Anything else, or what cannot be removed, stays; the warnings about what else stood at
// such a name (note [foreign names]), each spelled from Prefix, are returned.
std::vector<Diagnostic> Remove_Left_Temporaries(const std::string& Prefix,
                                                const std::set<std::string, std::less<>>& Names);

}  // namespace Vorn

#endif
