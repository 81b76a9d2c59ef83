/*
 * Checks the finished diagnostic line and the filling of formats against tables of literal texts.
 * Start_Translation is not called here, and in the "C" locale that a program starts in gettext
 * hands its English text back, so the expected lines are English. A failed EXPECT_EQ does not end
 * the loop, so one run reports each row that differs.
 */
#include "driver/diagnostics.h"

#include <gtest/gtest.h>

namespace Vorn {
namespace {

TEST(DiagnosticLine, NamesTheFileAndLineWhereThereAreSome) {
  using Severity = Diagnostic::Severity;
  // A line number without a file, or a column without a line, has nothing to refer to and must
  // vanish from the output. The column is the last member, after the arguments, so rows that give
  // one pass an empty list before it.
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
      {"a column", {Severity::kError, "a.glade", 3, "z", {}, 19}, "vorn-glade: a.glade:3:19: error: z\n"},
      {"a column without a line", {Severity::kError, "a.glade", 0, "z", {}, 19},
       "vorn-glade: a.glade: error: z\n"},
      {"a format", {Severity::kError, "", 0, "expected one Glade file, got %s", {"2"}},
       "vorn-glade: error: expected one Glade file, got 2\n"},
      // A text without arguments is no format, whatever it holds.
      {"a percent in a plain text", {Severity::kWarning, "100%s.glade", 0, "50%s"},
       "vorn-glade: 100%s.glade: warning: 50%s\n"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Diagnostic_Line(row.said), row.line);
  }
}

TEST(Formatted, TakesTheArgumentsInTurnOrByNumber) {
  // An unknown directive uses up no argument, so "%d %s" still gives "a" to its "%s". An argument
  // is not scanned again, so a "%s" inside it stays and the second "%s" of the format still gets
  // "x".
  const struct {
    const char* name;
    const char* format;
    std::vector<std::string> arguments;
    const char* text;
  } rows[] = {
      {"in turn", "%s: %s; more", {"a", "b"}, "a: b; more"},
      {"by number", "%2$s before %1$s", {"a", "b"}, "b before a"},
      {"a percent sign", "100%% of %s", {"it"}, "100% of it"},
      {"an argument that holds a directive", "%s and %s", {"%s", "x"}, "%s and x"},
      {"a missing argument stays", "%s %s", {"a"}, "a %s"},
      {"a number out of range stays", "%3$s", {"a"}, "%3$s"},
      {"an unknown directive stays", "%d %s", {"a"}, "%d a"},
      {"a percent at the end", "%s %", {"a"}, "a %"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Formatted(row.format, row.arguments), row.text);
  }
}

}  // namespace
}  // namespace Vorn
