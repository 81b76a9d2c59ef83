// Stand-in for the Vorn framework in the compile check: the framework's text type.
#ifndef VORNBASE_TEXTO_H
#define VORNBASE_TEXTO_H

#include <glibmm/ustring.h>

namespace Vorn {

// UTF-8 text, as gtkmm takes it.
typedef Glib::ustring Texto;

}  // namespace Vorn

#endif
