// The command line as a user meets it: standard output byte for byte and the exit status.
#include <gtest/gtest.h>

#include "tests/test_util.h"

namespace Vorn::Test {
namespace {

const std::string kBanner = "\nCriando o M\xF3" "dulo por Wexmoor\n\n";
const std::string kWindow =
    "<?xml version=\"1.0\"?>\n<glade-interface>\n"
    "  <widget class=\"GtkWindow\" id=\"window1\"/>\n</glade-interface>\n";

TEST(CommandLine, WrongArgumentCountPrintsUsageOnly) {
  struct Row {
    const char* name;
    std::vector<std::string> arguments;
  };
  const Row rows[] = {
      {"no argument", {"vorn-glade"}},
      {"two arguments", {"vorn-glade", "a.glade", "b.glade"}},
      {"odd argument zero", {"./bin/some name", "a.glade", "b", "c"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Scratch_Dir dir;
    Write_File(dir.File("a.glade"), kWindow);
    Run_Result run = Run_Program(row.arguments, dir.Path());
    EXPECT_EQ(run.Out, "\nUso: " + row.arguments[0] + " <nome_do_m\xF3" "dulo.glade>\n\n");
    EXPECT_EQ(run.Status, 255);
    EXPECT_EQ(List_Files(dir.Path()), std::vector<std::string>{"a.glade"});
  }
}

// Standard output keeps its one error line; standard error gets libxml2's reason on one line.
TEST(CommandLine, LoadFailuresAreReportedAfterTheBanner) {
  struct Row {
    const char* name;
    const char* glade;  // null: the file does not exist
    const char* error;
    const char* reason;
  };
  const Row rows[] = {
      {"missing file", nullptr, "Source document not parsed successfully.",
       "vorn-glade: error: Main.glade: failed to load external entity \"Main.glade\"\n"},
      {"not XML", "this is not <xml", "Source document not parsed successfully.",
       "vorn-glade: error: Main.glade:1:1: Start tag expected, '<' not found\n"},
      {"empty file", "", "Source document not parsed successfully.",
       "vorn-glade: error: Main.glade:1:1: Document is empty\n"},
      {"unclosed element", "<glade-interface>\n  <widget>\n</glade-interface>\n",
       "Source document not parsed successfully.",
       "vorn-glade: error: Main.glade:3:19: Opening and ending tag mismatch: widget line 2 and "
       "glade-interface\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Scratch_Dir dir;
    if (row.glade) Write_File(dir.File("Main.glade"), row.glade);
    Run_Result run = Run_Program({"vorn-glade", "Main.glade"}, dir.Path());
    EXPECT_EQ(run.Out, kBanner + "\nError: " + row.error + "\n\n");
    EXPECT_EQ(run.Err, row.reason);
    EXPECT_EQ(run.Status, 255);
  }
}

TEST(CommandLine, SuccessfulRunPrintsOnlyTheBanner) {
  Scratch_Dir dir;
  Write_File(dir.File("Main.glade"), kWindow);
  Run_Result run = Run_Program({"vorn-glade", "Main.glade"}, dir.Path());
  EXPECT_EQ(run.Out, kBanner);
  EXPECT_EQ(run.Err, "");
  EXPECT_EQ(run.Status, 0);
}

}  // namespace
}  // namespace Vorn::Test
