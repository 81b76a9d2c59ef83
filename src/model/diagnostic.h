// A failure or warning, with the file and line it concerns: the one shape of what goes wrong.
#ifndef VORN_MODEL_DIAGNOSTIC_H
#define VORN_MODEL_DIAGNOSTIC_H

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Vorn {

// note [diagnostics]: what goes wrong is one Diagnostic: what it says, and the file, line and
// column it concerns where there are some. The library hands diagnostics back and prints none;
// the driver's one printer gives them their form on standard error and their language: Text is
// English, and a Text with Arguments is a format whose "%s" take them in turn ("%2$s" names
// one, "%%" is a percent sign), so that a translation may put them in its own order. A format
// is written N_("...") where it is made, which marks it for the message catalogue and changes
// nothing; a Text without Arguments is translated whole, and one that the catalogue does not
// hold (a file name, a reason made elsewhere) is printed as it is.
struct Diagnostic {
  // kNote: a line of its own, neither error nor warning (a run that waits says so).
  enum class Severity { kError, kWarning, kNote };
  Diagnostic() = default;
  Diagnostic(Severity Level, std::string File, unsigned long Line, std::string Text,
             std::vector<std::string> Arguments = {}, unsigned long Column = 0)
      : Level(Level), File(std::move(File)), Line(Line), Text(std::move(Text)),
        Arguments(std::move(Arguments)), Column(Column) {}

  Severity Level = Severity::kError;
  std::string File;        // empty: none
  unsigned long Line = 0;  // 0: none
  std::string Text;
  std::vector<std::string> Arguments;
  unsigned long Column = 0;  // 0: none; only with a line
};

// Marks an English text for the message catalogue (xgettext --keyword=N_); the printer
// translates it.
#define N_(English) English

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
