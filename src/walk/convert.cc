#include "walk/walk.h"

namespace Vorn {

// Placeholder until the tree walk lands.
std::string Converter::Convert(xmlNodePtr) { return ""; }

}  // namespace Vorn
