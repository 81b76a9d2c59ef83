// The one printer of diagnostics: their form on standard error, in the user's language.
#ifndef VORN_DRIVER_DIAGNOSTICS_H
#define VORN_DRIVER_DIAGNOSTICS_H

#include <string>
#include <vector>

#include "model/diagnostic.h"

namespace Vorn {

// The message catalogue's domain: share/locale/LANG/LC_MESSAGES/vorn-glade.mo.
inline constexpr const char* kTextDomain = "vorn-glade";

// note [translation]: the program's own messages are English and are translated through
// gettext, as GNU tools do, when the locale asks for another language. The program sets only
// the categories it needs from the environment: LC_CTYPE (the case folding of the templates,
// and the character set that translations are given in) and LC_MESSAGES (the catalogue, and
// the texts of system errors). Locale_Dir is the folder of the catalogues.
void Start_Translation(const std::string& Locale_Dir);

// English in the user's language; English itself when the catalogue has no translation.
std::string Translated(const std::string& English);

// Format with its "%s" replaced by Arguments in turn, "%N$s" by argument N and "%%" by "%".
// A directive without its argument, or one it does not know, stays as it is.
std::string Formatted(const std::string& Format, const std::vector<std::string>& Arguments);

// "vorn-glade: FILE:LINE:COLUMN: error: TEXT" and a line feed, translated; without "FILE:",
// "LINE:" or "COLUMN:" where the diagnostic has none, "warning" for a warning, nothing in its
// place for a note.
std::string Diagnostic_Line(const Diagnostic& Said);

}  // namespace Vorn

#endif
