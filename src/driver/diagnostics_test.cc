#include "driver/diagnostics.h"

#include <gtest/gtest.h>

namespace Vorn {
namespace {

TEST(DiagnosticLine, NamesTheFileAndLineWhereThereAreSome) {
  using Severity = Diagnostic::Severity;
  const struct {
    const char* name;
    Diagnostic said;
    const char* line;
  } rows[] = {
      {"file and line",
       {Severity::kError, "own.xml", 12, "rule <widget> has no condition list"},
       "vorn-glade: own.xml:12: error: rule <widget> has no condition list\n"},
      {"file alone", {Severity::kError, "own.xml", 0, "x"}, "vorn-glade: own.xml: error: x\n"},
      {"no file", {Severity::kError, "", 3, "x"}, "vorn-glade: error: x\n"},
      {"a warning", {Severity::kWarning, "a.glade", 1, "y"}, "vorn-glade: a.glade:1: warning: y\n"},
      {"a note", {Severity::kNote, "", 0, "waiting"}, "vorn-glade: waiting\n"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Diagnostic_Line(row.said), row.line);
  }
}

}  // namespace
}  // namespace Vorn
