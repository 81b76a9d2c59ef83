#include "driver/driver.h"

namespace Vorn {

// An argument without any '.' is taken whole as the module name.
std::string Module_Name(const std::string& Source) {
  std::string::size_type dot = Source.rfind('.');
  return dot == std::string::npos ? Source : Source.substr(0, dot);
}

}  // namespace Vorn
