#include "driver/diagnostics.h"

namespace Vorn {

std::string Diagnostic_Line(const Diagnostic& Said) {
  std::string line = "vorn-glade: ";
  if (!Said.File.empty()) {
    line += Said.File + ":";
    if (Said.Line > 0) line += std::to_string(Said.Line) + ":";
    line += " ";
  }
  if (Said.Level == Diagnostic::Severity::kWarning) line += "warning: ";
  if (Said.Level == Diagnostic::Severity::kError) line += "error: ";
  line += Said.Text;
  line += "\n";
  return line;
}

}  // namespace Vorn
