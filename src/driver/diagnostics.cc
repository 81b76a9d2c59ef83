#include "driver/diagnostics.h"

namespace Vorn {

std::string Diagnostic_Line(const Diagnostic& Said) {
  std::string line = "vorn-glade: ";
  if (!Said.File.empty()) {
    line += Said.File + ":";
    if (Said.Line > 0) line += std::to_string(Said.Line) + ":";
    line += " ";
  }
  line += Said.Level == Diagnostic::Severity::kWarning ? "warning: " : "error: ";
  line += Said.Text;
  line += "\n";
  return line;
}

}  // namespace Vorn
