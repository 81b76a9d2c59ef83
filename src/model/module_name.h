// The module's name: taken from the Glade file's, cut to its base, checked for the makefile.
#ifndef VORN_MODEL_MODULE_NAME_H
#define VORN_MODEL_MODULE_NAME_H

#include <string>

#include "model/diagnostic.h"

namespace Vorn {

// The argument without its last '.' and everything after it, wherever that '.' stands.
std::string Module_Name(const std::string& Source);

// The module name behind its last '/'.
std::string Module_Base_Name(const std::string& Module);

// The error for a module whose base name the generated makefile cannot hold (a space, '#',
// ':', '$', '%', a line break and the like); none for a name that may be used.
[[nodiscard]] Error Check_Module_Name(const std::string& Module);

}  // namespace Vorn

#endif
