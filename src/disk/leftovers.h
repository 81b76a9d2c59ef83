// The temporaries that a killed run left behind.
#ifndef VORN_DISK_LEFTOVERS_H
#define VORN_DISK_LEFTOVERS_H

#include <functional>
#include <set>
#include <string>

namespace Vorn {

// Removes from Folder the temporaries of the files named Names that a killed run left: a
// name, kTemporaryInfix and six letters or digits, a regular file of the working user with
// no other name. Anything else, or what cannot be removed, stays.
void Remove_Left_Temporaries(const std::string& Folder,
                             const std::set<std::string, std::less<>>& Names);

}  // namespace Vorn

#endif
