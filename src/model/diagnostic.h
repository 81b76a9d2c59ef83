// A failure or warning, with the file and line it concerns: the one shape of what goes wrong.
#ifndef VORN_MODEL_DIAGNOSTIC_H
#define VORN_MODEL_DIAGNOSTIC_H

#include <optional>
#include <string>

namespace Vorn {

// note [diagnostics]: what goes wrong is one Diagnostic: what it says, and the file and line
// it concerns where there is one. The library hands diagnostics back and prints none; the
// driver's one printer gives them their form on standard error.
struct Diagnostic {
  enum class Severity { kError, kWarning };
  Severity Level = Severity::kError;
  std::string File;        // empty: none
  unsigned long Line = 0;  // 0: none
  std::string Text;
};

// What an operation that can fail returns: nothing on success, else its failure. Callers
// return at the first failure; such functions are marked [[nodiscard]].
using Error = std::optional<Diagnostic>;

}  // namespace Vorn

#endif
