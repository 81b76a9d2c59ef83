// Stand-in for the Vorn framework in the compile check: the framework's definitions.
#ifndef VORNBASE_DEFINICOES_H
#define VORNBASE_DEFINICOES_H

#include <glibmm/convert.h>

#include "Global.h"
#include "Rastro.h"
#include "Texto.h"

namespace Vorn {

// The generated sources are ISO-8859-1 on disk and the compiler keeps a literal's bytes as
// they are, so the text macro is where a literal shown to the user becomes UTF-8.
inline Texto Traduz(const char* Literal) { return Glib::convert(Literal, "UTF-8", "ISO-8859-1"); }

}  // namespace Vorn

// A literal shown to the user (the framework's translation hook).
#define TXT(text) ::Vorn::Traduz(text)

#endif
