/*
 * Checks Parse_Options against tables of command lines. Each row holds the arguments behind the
 * program name and the expected outcome; the loop below a table builds an argv from them, parses
 * it and compares the refusal text first, then the parsed fields if the line was accepted. Refusal
 * turns the returned Error into plain text, so that an empty string stands for success in both
 * tables. A last test covers an argument count of zero, which the tables cannot express because
 * their loops put a program name in front.
 */
#include <gtest/gtest.h>

#include "driver/diagnostics.h"
#include "driver/options.h"

namespace Vorn {
namespace {

// What the command line is refused for, as the printer words it; empty when it is not.
std::string Refusal(const Error& Refused) {
  // The format is filled in without passing through Translated, so the rows expect the English
  // wording.
  return Refused ? Formatted(Refused->Text, Refused->Arguments) : "";
}

TEST(ParseOptions, ReadsGnuStyleOptionsInFrontOfTheGladeFile) {
  struct Row {
    std::vector<const char*> arguments;  // behind argument zero
    // Empty when the line is accepted. On a refused row this is the one column compared.
    const char* error;
    Request what;
    // Empty for the requests that convert nothing, since Source is set only when a conversion is
    // chosen.
    const char* source;
    const char* rules;
    // Can be true beside another request: in "-nh" the 'n' is stored at once, while the help
    // request is weighed after all options are read.
    bool dry_run;
  };
  // Two rows worth tracing: in "--rules --dry-run a.glade" the second argument is taken as the
  // file name of the first, so no dry run is asked for. In "-n -- --" the first "--" ends the
  // options and the second is the one argument left, hence the source.
  const Row rows[] = {
      {{"a.glade"}, "", Request::kConvert, "a.glade", "", false},
      {{""}, "", Request::kConvert, "", "", false},
      {{}, "expected one Glade file, got 0", Request::kUsage, "", "", false},
      {{"a.glade", "b.glade"}, "expected one Glade file, got 2", Request::kUsage, "", "", false},
      // Options end at the Glade file: one behind it is named as such, wherever it stands.
      {{"a.glade", "-n"},
       "option '-n' stands after the Glade file; options come before it",
       Request::kUsage,
       "",
       "",
       false},
      {{"a.glade", "b.glade", "--rules=r.xml"},
       "option '--rules=r.xml' stands after the Glade file; options come before it",
       Request::kUsage,
       "",
       "",
       false},
      {{"a.glade", "-"}, "expected one Glade file, got 2", Request::kUsage, "", "", false},
      {{"--", "a.glade", "-n"}, "expected one Glade file, got 2", Request::kUsage, "", "", false},
      {{"-n", "a.glade"}, "", Request::kConvert, "a.glade", "", true},
      {{"--dry-run", "a.glade"}, "", Request::kConvert, "a.glade", "", true},
      {{"-n"}, "expected one Glade file, got 0", Request::kUsage, "", "", true},
      {{"--rules", "r.xml", "a.glade"}, "", Request::kConvert, "a.glade", "r.xml", false},
      {{"--rules=r.xml", "-n", "a.glade"}, "", Request::kConvert, "a.glade", "r.xml", true},
      {{"--rules", "--dry-run", "a.glade"}, "", Request::kConvert, "a.glade", "--dry-run", false},
      {{"--rules"}, "option '--rules' needs a file name", Request::kUsage, "", "", false},
      {{"--rules=", "a.glade"},
       "option '--rules' needs a file name",
       Request::kUsage,
       "",
       "",
       false},
      {{"--", "-n"}, "", Request::kConvert, "-n", "", false},
      {{"-n", "--", "--"}, "", Request::kConvert, "--", "", true},
      {{"--"}, "expected one Glade file, got 0", Request::kUsage, "", "", false},
      {{"-h"}, "", Request::kHelp, "", "", false},
      {{"--help", "a.glade", "b.glade"}, "", Request::kHelp, "", "", false},
      {{"-nh"}, "", Request::kHelp, "", "", true},
      {{"--version"}, "", Request::kVersion, "", "", false},
      {{"--print-rules"}, "", Request::kPrintRules, "", "", false},
      {{"--print-rules", "--version", "--help"}, "", Request::kHelp, "", "", false},
      {{"--print-rules", "--version"}, "", Request::kVersion, "", "", false},
      {{"--bogus", "a.glade"}, "unknown option '--bogus'", Request::kUsage, "", "", false},
      {{"--help", "--bogus"}, "unknown option '--bogus'", Request::kUsage, "", "", false},
      {{"--hel"}, "unknown option '--hel'", Request::kUsage, "", "", false},
      {{"--help=yes"}, "unknown option '--help=yes'", Request::kUsage, "", "", false},
      {{"-nx", "a.glade"}, "unknown option '-x'", Request::kUsage, "", "", false},
      {{"-"}, "unknown option '-'", Request::kUsage, "", "", false},
  };
  for (const Row& row : rows) {
    // Parsing starts at index 1, so this entry only fills the place of argument zero.
    std::vector<const char*> argv = {"vorn-glade"};
    argv.insert(argv.end(), row.arguments.begin(), row.arguments.end());
    std::string trace;
    // The brackets make an empty argument visible: the row with "" traces as " []", the row
    // without arguments as nothing.
    for (const char* argument : row.arguments) trace += std::string(" [") + argument + "]";
    SCOPED_TRACE(trace);
    Options parsed;
    // Parse_Options must reset what it is given. Without that reset, the "-h" row would find
    // "stale" where it expects an empty source.
    parsed.Source = "stale";
    std::string error = Refusal(Parse_Options(static_cast<int>(argv.size()), argv.data(), parsed));
    EXPECT_EQ(error, row.error);
    // A refused line may leave some options already applied, so the fields are compared only after
    // success.
    if (!error.empty()) continue;
    EXPECT_EQ(parsed.What, row.what);
    EXPECT_EQ(parsed.Source, row.source);
    EXPECT_EQ(parsed.Rules_File, row.rules);
    EXPECT_EQ(parsed.Dry_Run, row.dry_run);
  }
}

// The check is chosen before the arguments behind the options are counted, so it is accepted with
// a Glade file behind it or with none. Help and --print-rules still win over it, yet the file name
// stays in Checked_File because it is stored as soon as the option is read.
TEST(ParseOptions, CheckRulesTakesItsFileAndConvertsNothing) {
  struct Row {
    std::vector<const char*> arguments;  // behind argument zero
    const char* error;
    Request what;
    const char* checked;
  };
  // The last two rows reach the same error by different ways: one has no next argument to take,
  // the other has nothing behind its '='. Both leave the value empty.
  const Row rows[] = {
      {{"--check-rules", "own.xml"}, "", Request::kCheckRules, "own.xml"},
      {{"--check-rules=own.xml"}, "", Request::kCheckRules, "own.xml"},
      {{"--check-rules", "own.xml", "a.glade"}, "", Request::kCheckRules, "own.xml"},
      {{"--rules", "r.xml", "--check-rules", "own.xml"}, "", Request::kCheckRules, "own.xml"},
      {{"--check-rules", "own.xml", "--print-rules"}, "", Request::kPrintRules, "own.xml"},
      {{"--check-rules", "own.xml", "--help"}, "", Request::kHelp, "own.xml"},
      {{"--check-rules"}, "option '--check-rules' needs a file name", Request::kUsage, ""},
      {{"--check-rules="}, "option '--check-rules' needs a file name", Request::kUsage, ""},
  };
  for (const Row& row : rows) {
    std::vector<const char*> argv = {"vorn-glade"};
    argv.insert(argv.end(), row.arguments.begin(), row.arguments.end());
    std::string trace;
    for (const char* argument : row.arguments) trace += std::string(" [") + argument + "]";
    SCOPED_TRACE(trace);
    Options parsed;
    EXPECT_EQ(Refusal(Parse_Options(static_cast<int>(argv.size()), argv.data(), parsed)),
              row.error);
    if (*row.error != '\0') continue;
    EXPECT_EQ(parsed.What, row.what);
    EXPECT_EQ(parsed.Checked_File, row.checked);
  }
}

// The count of files is clamped: parsing starts at 1, so 0 - 1 gives -1, which is reported as 0.
// The null array is not read, because both loops over the arguments compare their index with the
// count first.
TEST(ParseOptions, NoArgumentsAtAllAskForTheUsage) {
  Options parsed;
  EXPECT_EQ(Refusal(Parse_Options(0, nullptr, parsed)), "expected one Glade file, got 0");
  EXPECT_EQ(parsed.What, Request::kUsage);
}

}  // namespace
}  // namespace Vorn
