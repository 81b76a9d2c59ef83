// The walk over the Glade tree: rule lookup, rule selection and the block list.
#ifndef VORN_WALK_WALK_H
#define VORN_WALK_WALK_H

#include <string>

#include "driver/converter.h"

namespace Vorn {

// The key of a block whose name gives none: six 0xFF bytes, after every key a name can spell.
inline const std::string kDefaultKey(6, '\xFF');

}  // namespace Vorn

#endif
