// The command line: what it asks for, and the text of --help.
#ifndef VORN_DRIVER_OPTIONS_H
#define VORN_DRIVER_OPTIONS_H

#include <string>

#include "model/diagnostic.h"

namespace Vorn {

// What the command line asks for.
enum class Request { kConvert, kUsage, kHelp, kVersion, kPrintRules, kCheckRules };

struct Options {
  Request What = Request::kUsage;
  std::string Source;      // the Glade file, when converting
  std::string Rules_File;  // --rules FILE; empty: the built-in rule document
  std::string Checked_File;  // --check-rules FILE
  bool Dry_Run = false;    // -n, --dry-run
};

// Reads the options in front of the Glade file, GNU style: long options whole (no
// abbreviations), "--rules FILE" or "--rules=FILE", short ones alone or together ("-nh"),
// "--" ending them; "-" alone is no file but an unknown option. Every option is read before
// any is acted on, so an unknown one is an error even behind --help; then --help, --version,
// --print-rules and --check-rules, in that order, win over converting (a check converts
// nothing, whatever argument stands behind it), and a conversion needs exactly one
// argument behind the options. Returns what is wrong with the command line, which names the
// argument or the count, for the usage text to follow: an unknown option, an option without
// its file, an option behind the Glade file, or not exactly one Glade file.
[[nodiscard]] Error Parse_Options(int Count, const char* const* Arguments, Options& Parsed);

// The text of --help, with Program (argument zero) in its usage line.
std::string Help_Text(const std::string& Program);

}  // namespace Vorn

#endif
