// A failure or warning, with the file and line it concerns: the one shape of what goes wrong.
#ifndef VORN_MODEL_DIAGNOSTIC_H
#define VORN_MODEL_DIAGNOSTIC_H

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Vorn {

// note [diagnostics]: what goes wrong is one Diagnostic: what it says, and the file and line
// it concerns where there is one. The library hands diagnostics back and prints none; the
// driver's one printer gives them their form on standard error.
struct Diagnostic {
  // kNote: a line of its own, neither error nor warning (a run that waits says so; the rule
  // document's messages).
  enum class Severity { kError, kWarning, kNote };
  Severity Level = Severity::kError;
  std::string File;        // empty: none
  unsigned long Line = 0;  // 0: none
  std::string Text;
};

// What an operation that can fail returns: nothing on success, else its failure. Callers
// return at the first failure; such functions are marked [[nodiscard]].
using Error = std::optional<Diagnostic>;

// Where diagnostics go as they arise, in order; the program's sink prints each at once, so that
// a run that waits for another says so while it waits.
class Diagnostic_Sink {
 public:
  virtual ~Diagnostic_Sink() = default;
  virtual void Tell(Diagnostic Said) = 0;
};

// A sink that keeps what it is told, for a caller that prints later or not at all.
class Kept_Diagnostics : public Diagnostic_Sink {
 public:
  void Tell(Diagnostic Said) override { All.push_back(std::move(Said)); }
  std::vector<Diagnostic> All;
};

}  // namespace Vorn

#endif
