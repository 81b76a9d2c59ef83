/*
 * Builds the text of a diagnostic in the user's language and returns it; printing is left to the
 * caller. Start_Translation comes first, since gettext's lookups depend on the locale and the
 * catalogue folder that it sets. Diagnostic_Line translates a text before Formatted fills in its
 * arguments, so the catalogue is searched for the fixed format and not for one with a file name in
 * it.
 */
#include "driver/diagnostics.h"

#include <libintl.h>

#include <clocale>
#include <cstddef>

namespace Vorn {

void Start_Translation(const std::string& Locale_Dir) {
  std::setlocale(LC_CTYPE, "");
  std::setlocale(LC_MESSAGES, "");
  bindtextdomain(kTextDomain, Locale_Dir.c_str());
}

std::string Translated(const std::string& English) {
  // gettext gives the empty msgid the catalogue's header.
  if (English.empty()) return English;
  return dgettext(kTextDomain, English.c_str());
}

std::string Formatted(const std::string& Format, const std::vector<std::string>& Arguments) {
  std::string text;
  std::size_t next_argument = 0;
  std::size_t position = 0;
  while (position < Format.size()) {
    const std::size_t percent = Format.find('%', position);
    text.append(Format, position, percent == std::string::npos ? std::string::npos : percent - position);
    if (percent == std::string::npos) break;
    position = percent + 1;
    // After a trailing percent, position equals the size; compare accepts that and finds no match.
    if (Format.compare(position, 1, "%") == 0) {
      text += '%';
      ++position;
      continue;
    }
    // "%s", or "%N$s" with N from 1.
    std::size_t digits_end = position;
    while (digits_end < Format.size() && Format[digits_end] >= '0' && Format[digits_end] <= '9') {
      ++digits_end;
    }
    std::size_t chosen = next_argument;
    std::size_t directive_end = std::string::npos;
    if (digits_end == position && Format.compare(position, 1, "s") == 0) {
      directive_end = position + 1;
      ++next_argument;
    } else if (digits_end > position && digits_end - position < 4 &&
               Format.compare(digits_end, 2, "$s") == 0) {
      // Three digits at most, so stoul cannot overflow; "%0$s" wraps to a huge index, which the
      // bound check below turns away.
      chosen = std::stoul(Format.substr(position, digits_end - position)) - 1;
      directive_end = digits_end + 2;
    }
    // Only the percent is written: position already stands behind it, so the next pass copies the
    // rest and "%d" comes out whole.
    if (directive_end == std::string::npos || chosen >= Arguments.size()) {
      text += '%';
      continue;
    }
    text += Arguments[chosen];
    position = directive_end;
  }
  return text;
}

std::string Diagnostic_Line(const Diagnostic& Said) {
  std::string line = "vorn-glade: ";
  if (!Said.File.empty()) {
    line += Said.File + ":";
    if (Said.Line > 0) {
      line += std::to_string(Said.Line) + ":";
      if (Said.Column > 0) line += std::to_string(Said.Column) + ":";
    }
    line += " ";
  }
  // TRANSLATORS: the word in front of a warning, as compilers write it: "FILE:LINE: warning: ".
  if (Said.Level == Diagnostic::Severity::kWarning) line += Translated(N_("warning: "));
  // TRANSLATORS: the word in front of an error: "FILE:LINE: error: ".
  if (Said.Level == Diagnostic::Severity::kError) line += Translated(N_("error: "));
  const std::string text = Translated(Said.Text);
  // Without arguments the text is no format, so a "%%" in it stays two signs.
  line += Said.Arguments.empty() ? text : Formatted(text, Said.Arguments);
  line += "\n";
  return line;
}

}  // namespace Vorn
