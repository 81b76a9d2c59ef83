// The one printer of diagnostics: their form on standard error.
#ifndef VORN_DRIVER_DIAGNOSTICS_H
#define VORN_DRIVER_DIAGNOSTICS_H

#include <string>

#include "model/diagnostic.h"

namespace Vorn {

// "vorn-glade: FILE:LINE: error: TEXT" and a line feed; without "FILE:" or "LINE:" where the
// diagnostic has none, "warning" for a warning, nothing in its place for a note.
std::string Diagnostic_Line(const Diagnostic& Said);

}  // namespace Vorn

#endif
