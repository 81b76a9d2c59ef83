// The command line as a user meets it: standard output byte for byte and the exit status.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <map>

#include "rules/built_in.h"
#include "rules/unpack_rules.h"
#include "tests/test_util.h"

namespace Vorn::Test {
namespace {

// The literal is split after \xF3 because a hex escape takes in every hex digit that follows, and
// the "d" of the next part is one. The byte is a single Latin-1 letter, so these strings are not
// UTF-8.
const std::string kBanner = "\nCriando o M\xF3" "dulo por Wexmoor\n\n";
// A Glade text that converts without a message, for tests where the input itself doesn't matter.
const std::string kWindow = Window("");

// The usage line repeats argument zero as it was given, and the banner is left out. The folder
// holds a valid a.glade, so the unchanged file list shows that a surplus argument stops the run
// before it converts anything.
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

// Standard output keeps its one error line; standard error gets libxml2's reason on one line,
// or, for a document that is no Glade-2 file, what it is; nothing is written.
TEST(CommandLine, LoadFailuresAreReportedAfterTheBanner) {
  struct Row {
    const char* name;
    const char* glade;  // null: the file does not exist
    const char* error;
    const char* reason;
  };
  const Row rows[] = {
      {"missing file", nullptr, "Source document not parsed successfully.",
       "vorn-glade: Main.glade: error: No such file or directory\n"},
      {"not XML", "this is not <xml", "Source document not parsed successfully.",
       "vorn-glade: Main.glade:1:1: error: Start tag expected, '<' not found\n"},
      {"empty file", "", "Source document not parsed successfully.",
       "vorn-glade: Main.glade:1:1: error: Document is empty\n"},
      {"unclosed element", "<glade-interface>\n  <widget>\n</glade-interface>\n",
       "Source document not parsed successfully.",
       "vorn-glade: Main.glade:3:19: error: Opening and ending tag mismatch: widget line 2 and "
       "glade-interface\n"},
      {"another root",
       "<?xml version=\"1.0\"?>\n<glade>\n  <widget class=\"GtkWindow\" id=\"w\"/>\n</glade>\n",
       "The source is not a Glade-2 interface.",
       "vorn-glade: Main.glade:2: error: the root element is <glade>; vorn-glade reads Glade-2 "
       "files, whose root is <glade-interface>, and GtkBuilder files, whose root is "
       "<interface>\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Scratch_Dir dir;
    // Without a text no file is made, so the folder must still be empty after the run.
    if (row.glade) Write_File(dir.File("Main.glade"), row.glade);
    Run_Result run = Run_Program({"vorn-glade", "Main.glade"}, dir.Path());
    EXPECT_EQ(run.Out, kBanner + "\nError: " + row.error + "\n\n");
    EXPECT_EQ(run.Err, row.reason);
    EXPECT_EQ(run.Status, 255);
    const std::vector<std::string> only_the_input = {"Main.glade"};
    EXPECT_EQ(List_Files(dir.Path()), row.glade ? only_the_input : std::vector<std::string>{});
  }
}

// The file list is not looked at here; what counts is that a clean conversion adds nothing to
// either stream beyond the banner.
TEST(CommandLine, SuccessfulRunPrintsOnlyTheBanner) {
  Scratch_Dir dir;
  Write_File(dir.File("Main.glade"), kWindow);
  Run_Result run = Run_Program({"vorn-glade", "Main.glade"}, dir.Path());
  EXPECT_EQ(run.Out, kBanner);
  EXPECT_EQ(run.Err, "");
  EXPECT_EQ(run.Status, 0);
}

// A run names each class outside GTK 2 once, at its first widget's file and line, and what
// stands in its place; the status stays 0.
TEST(CommandLine, NamesEachClassOutsideGtkOnceWhereItFirstStands) {
  Scratch_Dir dir;
  Write_File(dir.File("Main.glade"),
             "<?xml version=\"1.0\"?>\n"
             "<glade-interface>\n"
             "<widget class=\"GtkWindow\" id=\"janela\">\n"
             "  <child>\n"
             "    <widget class=\"GtkVBox\" id=\"caixa\">\n"
             "      <child><widget class=\"GnomeAppBar\" id=\"a\"/></child>\n"
             "      <child><widget class=\"MeuGrafico\" id=\"g1\"/></child>\n"
             "      <child><widget class=\"GnomeAppBar\" id=\"b\"/></child>\n"
             "      <child><widget class=\"MeuGrafico\" id=\"g2\"/></child>\n"
             "    </widget>\n"
             "  </child>\n"
             "</widget>\n"
             "</glade-interface>\n");
  Run_Result run = Run_Program({"vorn-glade", "Main.glade"}, dir.Path());
  EXPECT_EQ(run.Out, kBanner);
  EXPECT_EQ(run.Err,
            "vorn-glade: Main.glade:6: warning: GnomeAppBar is no GTK 2 class; it is built as a "
            "Gtk::Statusbar. Kept: the status line. Lost: the progress bar (has_progress, "
            "has_status), interactivity.\n"
            "vorn-glade: Main.glade:7: warning: MeuGrafico is no GTK 2 class and has no "
            "replacement; a label \"[a MeuGrafico]\" stands in its place, as libglade builds it\n");
  EXPECT_EQ(run.Status, 0);
}

// The text for a wrong command line, with the name the program was called by. The split inside the
// word is needed for the same reason as in the banner.
std::string Usage(const std::string& Program) {
  return "\nUso: " + Program +
         " <nome_do_m\xF3"
         "dulo.glade>\n\n";
}

// The full answer to --help, compared byte for byte. Its layout matters too: the last test in the
// file reads the option names from the first 22 columns of the list and takes the list to end at
// the first empty line.
const std::string kHelp =
    "Usage: vorn-glade [OPTION]... FILE.glade\n"
    "Turns the windows of a Glade-2 file into the source files of a Vorn module,\n"
    "a class for each toplevel. With the built-in rules they are FILE.h, FILE.cc,\n"
    "FILE.cpp, FILE.hh, FILE.members and FILE.mkf, beside the Glade file, where\n"
    "FILE is the argument without its last extension. A file whose text changes\n"
    "keeps its previous text in a .bak file beside it; FILE.cpp, FILE.hh and\n"
    "FILE.members keep what was written in them by hand and only gain what is new.\n"
    "\n"
    "Options, before the Glade file:\n"
    "  -h, --help          print this help and exit\n"
    "      --version       print the name and version and exit\n"
    "      --rules FILE    convert with the rule document in FILE, not the built-in\n"
    "      --print-rules   print the built-in rule document and exit\n"
    "      --check-rules FILE  check the rule document in FILE and exit\n"
    "  -n, --dry-run       write nothing; list each file a run would write\n"
    "      --              end the options: the next argument is the Glade file\n"
    "\n"
    "A dry run prints one line per file, \"new\", \"changed\" or \"merged\" and its name,\n"
    "and nothing for a file that stays as it is.\n"
    "Exit status: 0 on success; 255 after the usage text, an error, or a file that\n"
    "could not be written.\n"
    "\n"
    "Messages on standard error read \"vorn-glade: FILE:LINE: warning: ...\" (or\n"
    "\"error:\"), in the language that LC_MESSAGES asks for where there is a\n"
    "catalogue of it, else in English.\n";

// Every plain file of a folder with its bytes.
std::map<std::string, std::string> Snapshot(const std::string& Folder) {
  // A map compares by name and content, so two snapshots are equal only when the same files exist
  // with the same bytes, in whatever order the folder lists them.
  std::map<std::string, std::string> files;
  for (const std::string& name : List_Files(Folder)) files[name] = Read_File(Folder + "/" + name);
  return files;
}

// Each row checks both streams, the status and that the folder is untouched. That last part holds
// for every row: help, errors, rule checks and the dry run alike write no file.
TEST(CommandLine, OptionsAnswerOnTheirOwnStreamsWithTheirStatus) {
  struct Row {
    const char* name;
    std::vector<std::string> arguments;  // behind argument zero, "vorn-glade"
    std::string out;
    std::string err;
    int status;
  };
  const std::string refused_with_usage = Usage("vorn-glade");
  // Some rows pin down an order. An unknown option behind --help still wins, so the whole line is
  // read before help is answered. --check-rules with a Glade file reports on the rules and prints
  // no banner, so no conversion starts. Behind "--" the argument -n.glade is a file name, and the
  // run fails for want of that file rather than for an unknown option. In broken.xml the tag is 12
  // bytes long, so its end is found at column 13.
  const Row rows[] = {
      {"short help", {"-h"}, kHelp, "", 0},
      {"long help", {"--help"}, kHelp, "", 0},
      {"help wins over a conversion", {"--help", "a.glade"}, kHelp, "", 0},
      {"version", {"--version"}, "vorn-glade 1.0.0\n", "", 0},
      {"unknown long option",
       {"--bogus", "a.glade"},
       refused_with_usage,
       "vorn-glade: error: unknown option '--bogus'\n",
       255},
      {"unknown short option",
       {"-x"},
       refused_with_usage,
       "vorn-glade: error: unknown option '-x'\n",
       255},
      {"unknown option behind help",
       {"--help", "--bogus"},
       refused_with_usage,
       "vorn-glade: error: unknown option '--bogus'\n",
       255},
      {"rules without a file",
       {"--rules"},
       refused_with_usage,
       "vorn-glade: error: option '--rules' needs a file name\n",
       255},
      {"options and no Glade file",
       {"--dry-run"},
       refused_with_usage,
       "vorn-glade: error: expected one Glade file, got 0\n",
       255},
      {"an option behind the Glade file",
       {"a.glade", "--help"},
       refused_with_usage,
       "vorn-glade: error: option '--help' stands after the Glade file; options come before it\n",
       255},
      {"dry run of a first conversion",
       {"-n", "a.glade"},
       kBanner + "new a.mkf\nnew a.h\nnew a.cc\nnew a.cpp\nnew a.members\nnew a.hh\n",
       "",
       0},
      {"missing rule document",
       {"--rules", "none.xml", "a.glade"},
       kBanner + "\nError: Rules document not parsed successfully.\n\n",
       "vorn-glade: none.xml: error: No such file or directory\n",
       255},
      {"broken rule document",
       {"--rules=broken.xml", "a.glade"},
       kBanner + "\nError: Rules document not parsed successfully.\n\n",
       "vorn-glade: broken.xml:1:13: error: Premature end of data in tag vorn-glade line 1\n",
       255},
      {"check of a document with a fault",
       {"--check-rules", "faulty.xml", "a.glade"},
       "",
       "vorn-glade: faulty.xml:2: error: rule <widget> has no condition list\n",
       255},
      {"check of a document that is not well-formed",
       {"--check-rules=broken.xml"},
       "",
       "vorn-glade: broken.xml:1:13: error: Premature end of data in tag vorn-glade line 1\n",
       255},
      {"check of a document that nests deeper than a conversion takes",
       {"--check-rules", "deep.xml"},
       "",
       "vorn-glade: deep.xml:3: error: the block <h..01> of the rule <widget> (line 2): its "
       "conditionals nest more than 64 deep\n",
       255},
      {"a Glade file named like an option",
       {"--", "-n.glade"},
       kBanner + "\nError: Source document not parsed successfully.\n\n",
       "vorn-glade: -n.glade: error: No such file or directory\n",
       255},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Scratch_Dir dir;
    // Every row gets the same files, whether it names them or not, so a row's outcome depends on
    // its arguments alone.
    Write_File(dir.File("a.glade"), kWindow);
    Write_File(dir.File("broken.xml"), "<vorn-glade>");
    Write_File(dir.File("faulty.xml"), "<vorn-glade>\n<widget/>\n</vorn-glade>\n");
    std::string deep = "<vorn-glade>\n<widget>&lt;class&gt;=\"GtkWindow\"\n<h..01>";
    // Each turn opens one more conditional behind the ':' of the one before, and the 65 semicolons
    // below close them all. That is one level more than the 64 the message allows.
    for (int level = 0; level < 65; ++level) deep += "&lt;id&gt;=\"1\"?:";
    deep += std::string(65, ';') + "</h..01>\n</widget>\n</vorn-glade>\n";
    Write_File(dir.File("deep.xml"), deep);
    // Taken after the test's own files are written and before the run, so that any difference
    // later comes from the program.
    const std::map<std::string, std::string> before = Snapshot(dir.Path());
    std::vector<std::string> arguments = {"vorn-glade"};
    arguments.insert(arguments.end(), row.arguments.begin(), row.arguments.end());
    Run_Result run = Run_Program(arguments, dir.Path());
    EXPECT_EQ(run.Out, row.out);
    EXPECT_EQ(run.Err, row.err);
    EXPECT_EQ(run.Status, row.status);
    EXPECT_EQ(Snapshot(dir.Path()), before);
  }
}

// A real conversion sets up the files, then two dry runs follow: one with everything in place, one
// after three files were changed or removed.
TEST(CommandLine, DryRunNamesOnlyTheFilesThatWouldChange) {
  Scratch_Dir dir;
  Write_File(dir.File("a.glade"), kWindow);
  ASSERT_EQ(Run_Program({"vorn-glade", "a.glade"}, dir.Path()).Status, 0);
  for (const std::string& name : List_Files(dir.Path())) {
    // The backups are deleted to show that a lacking backup alone doesn't make a dry run list a
    // file. The length test comes first because size() - 4 would wrap around for a shorter name.
    if (name.size() > 4 && name.substr(name.size() - 4) == ".bak") unlink(dir.File(name).c_str());
  }
  Run_Result unchanged = Run_Program({"vorn-glade", "--dry-run", "a.glade"}, dir.Path());
  EXPECT_EQ(unchanged.Out, kBanner);
  EXPECT_EQ(unchanged.Status, 0);

  // Three edits for the three words of a dry run. a.h is simply regenerated and counts as changed,
  // a.cpp keeps what was written by hand and counts as merged, and a.mkf is gone and counts as
  // new. The three files left alone get no line.
  Write_File(dir.File("a.h"), "// edited by hand\n");
  Write_File(dir.File("a.cpp"), "// handlers by hand\n");
  unlink(dir.File("a.mkf").c_str());
  const std::map<std::string, std::string> before = Snapshot(dir.Path());
  Run_Result edited = Run_Program({"vorn-glade", "-n", "a.glade"}, dir.Path());
  EXPECT_EQ(edited.Out, kBanner + "new a.mkf\nchanged a.h\nmerged a.cpp\n");
  EXPECT_EQ(edited.Err, "");
  EXPECT_EQ(edited.Status, 0);
  // Besides the files themselves this covers the backups: a real run would have made .bak files
  // here.
  EXPECT_EQ(Snapshot(dir.Path()), before);
}

// A rule document of the test's own: a kind of its own, a section per widget, and a
// callbacks kind that is merged into.
const std::string kOwnRules =
    "<?xml version=\"1.0\"?>\n"
    "<vorn-glade>\n"
    "  <glade-interface>\n"
    "    <txt..00-Head>widgets of `|\xC2\xB4:\\n</txt..00-Head>\n"
    "  </glade-interface>\n"
    "  <widget>\n"
    "    <txt..01>  &lt;id&gt; is a &lt;class&gt;\\n</txt..01>\n"
    "    <lst..callbacks>&lt;id&gt;\\n</lst..callbacks>\n"
    "  </widget>\n"
    "</vorn-glade>\n";

// The button lies inside the window, so the output also shows that a nested widget's line comes
// after its parent's.
const std::string kWindowWithButton =
    "<?xml version=\"1.0\"?>\n<glade-interface>\n"
    "  <widget class=\"GtkWindow\" id=\"window1\">\n"
    "    <child>\n      <widget class=\"GtkButton\" id=\"ok\"/>\n    </child>\n"
    "  </widget>\n</glade-interface>\n";

// Only the kinds that the rule document names are written: txt and lst, each with a backup, and
// none of the built-in ones. Main.lst exists beforehand to show a merge.
TEST(CommandLine, ConvertsWithARuleDocumentOfOnesOwn) {
  Scratch_Dir dir;
  Write_File(dir.File("own.xml"), kOwnRules);
  Write_File(dir.File("Main.glade"), kWindowWithButton);
  Write_File(dir.File("Main.lst"), "mine\n");
  Run_Result run = Run_Program({"vorn-glade", "--rules", "own.xml", "Main.glade"}, dir.Path());
  EXPECT_EQ(run.Out, kBanner);
  EXPECT_EQ(run.Err, "");
  EXPECT_EQ(run.Status, 0);
  EXPECT_EQ(List_Files(dir.Path()),
            (std::vector<std::string>{"Main.glade", "Main.lst", "Main.lst.bak", "Main.txt",
                                      "Main.txt.bak", "own.xml"}));
  // The head section, key 00-Head, comes before the widget lines under 01. "Main" in its text is
  // the argument without its extension.
  EXPECT_EQ(Read_File(dir.File("Main.txt")),
            "widgets of Main:\n  window1 is a GtkWindow\n  ok is a GtkButton\n");
  // The kind is marked callbacks, so the line that was there stays first and the new units follow
  // after an empty line.
  EXPECT_EQ(Read_File(dir.File("Main.lst")), "mine\n\nwindow1\nok\n");
}

// The rule document packed into the program, unpacked.
std::string Built_In_Rules() {
  // Unpack_Rules returns false on success and hands back the text's length separately. The string
  // is made from that length, so it depends neither on the buffer's size nor on a closing zero
  // byte.
  std::vector<char> buffer;
  unsigned length = 0;
  EXPECT_FALSE(Unpack_Rules(Comprimido, Comprimido_Length, buffer, length));
  return std::string(buffer.data(), length);
}

// Goes through the printed document three ways: its bytes equal the unpacked built-in ones,
// --check-rules accepts it without a word, and a conversion with it writes the same files as one
// without --rules.
TEST(CommandLine, PrintedRulesConvertAsTheBuiltInOnes) {
  Scratch_Dir dir;
  Run_Result printed = Run_Program({"vorn-glade", "--print-rules"}, dir.Path());
  EXPECT_EQ(printed.Out, Built_In_Rules());
  EXPECT_EQ(printed.Err, "");
  EXPECT_EQ(printed.Status, 0);

  // The two conversions get a folder each, and rules.xml stays in a third, so the snapshots hold
  // nothing but the input and what a run wrote.
  Scratch_Dir built_in;
  Scratch_Dir printed_rules;
  const std::string window = Read_File(Source_Path("examples/window.glade"));
  Write_File(built_in.File("window.glade"), window);
  Write_File(printed_rules.File("window.glade"), window);
  Write_File(dir.File("rules.xml"), printed.Out);
  const Run_Result checked = Run_Program({"vorn-glade", "--check-rules", "rules.xml"}, dir.Path());
  EXPECT_EQ(checked.Out + checked.Err, "");
  EXPECT_EQ(checked.Status, 0);
  ASSERT_EQ(Run_Program({"vorn-glade", "window.glade"}, built_in.Path()).Status, 0);
  Run_Result run = Run_Program({"vorn-glade", "--rules", dir.File("rules.xml"), "window.glade"},
                               printed_rules.Path());
  EXPECT_EQ(run.Out, kBanner);
  EXPECT_EQ(run.Status, 0);
  EXPECT_EQ(Snapshot(printed_rules.Path()), Snapshot(built_in.Path()));
  // The input, six outputs and a backup for each output: 1 + 6 + 6 = 13. Without this the
  // comparison above would also pass if both runs wrote nothing.
  EXPECT_EQ(List_Files(built_in.Path()).size(), 13u);

  // The same through a pipe, as a shell user would write it.
  Scratch_Dir piped;
  // Bytes read from a pipe can't be read again, so this also shows that a conversion gets by with
  // reading its rule document once.
  Write_File(piped.File("window.glade"), window);
  const std::string program = std::string("'") + VORN_GLADE_BIN + "'";
  // The folder and the program are in single quotes so that spaces in a path don't split them. A
  // path with a single quote in it would still break the command.
  const std::string pipeline = "cd '" + piped.Path() + "' && " + program + " --print-rules | " +
                               program + " --rules /dev/stdin window.glade >/dev/null";
  // A shell gives a pipeline the status of its last command, so this speaks for the conversion
  // alone. If --print-rules failed, it would show in the snapshot comparison.
  EXPECT_EQ(std::system(pipeline.c_str()), 0);
  EXPECT_EQ(Snapshot(piped.Path()), Snapshot(built_in.Path()));
}

// Standard output goes to /dev/full, a Linux device where every write fails for lack of space. The
// program has to notice this for its answer as a whole and turn it into an error and status 255,
// since the reader of a cut-off rule document could not tell.
TEST(CommandLine, AnAnswerThatCannotBeWrittenFails) {
  Scratch_Dir dir;
  Run_Result run = Run_Program({"vorn-glade", "--print-rules"}, dir.Path(), "/dev/full");
  EXPECT_EQ(run.Err, "vorn-glade: error: standard output: No space left on device\n");
  EXPECT_EQ(run.Status, 255);
}

// An input that an output or a backup would replace is refused before anything is written,
// however its name reaches that file.
TEST(CommandLine, RefusesToReplaceItsOwnInput) {
  // prepare is a plain function pointer, which the lambdas in the table convert to because they
  // capture nothing. An ASSERT_EQ that fails inside one leaves that lambda only; the row then
  // still runs, with its files incomplete.
  struct Row {
    const char* name;
    void (*prepare)(const Scratch_Dir& Dir);
    std::vector<std::string> arguments;  // behind argument zero
    const char* error;
  };
  // The outputs take their names from the Glade argument without its extension, so an input called
  // window.h meets its own header. The rows then go from equal names to names that differ but
  // reach one file, to a backup, to the rule document, and to a rule set with a kind called glade.
  const Row rows[] = {
      {"the header itself",
       [](const Scratch_Dir& Dir) { Write_File(Dir.File("window.h"), kWindow); },
       {"window.h"},
       "Source document window.h would be replaced by the output window.h"},
      {"the constructor file",
       [](const Scratch_Dir& Dir) { Write_File(Dir.File("w.cc"), kWindow); },
       {"w.cc"},
       "Source document w.cc would be replaced by the output w.cc"},
      {"a callbacks file, in a dry run too",
       [](const Scratch_Dir& Dir) { Write_File(Dir.File("w.cpp"), kWindow); },
       {"-n", "w.cpp"},
       "Source document w.cpp would be replaced by the output w.cpp"},
      {"through a link",
       [](const Scratch_Dir& Dir) {
         // The argument is view.glade, so the header would be view.h, which is the very file the
         // link points to. Writing it would destroy the input under its other name.
         Write_File(Dir.File("view.h"), kWindow);
         ASSERT_EQ(symlink("view.h", Dir.File("view.glade").c_str()), 0);
       },
       {"view.glade"},
       "Source document view.glade would be replaced by the output view.h"},
      {"another spelling of the path",
       [](const Scratch_Dir& Dir) {
         // The folder must exist, or the path through sub/.. would not resolve. The message keeps
         // the spelling the user gave, for the output too.
         ASSERT_EQ(mkdir(Dir.File("sub").c_str(), 0700), 0);
         Write_File(Dir.File("window.h"), kWindow);
       },
       {"sub/../window.h"},
       "Source document sub/../window.h would be replaced by the output sub/../window.h"},
      {"a hard link that is a backup",
       [](const Scratch_Dir& Dir) {
         Write_File(Dir.File("Main.glade"), kWindow);
         // Main.cpp.bak and Main.glade are two names of one file with nothing in the paths to show
         // it, so comparing names is not enough to catch this one.
         ASSERT_EQ(link(Dir.File("Main.glade").c_str(), Dir.File("Main.cpp.bak").c_str()), 0);
       },
       {"Main.glade"},
       "Source document Main.glade would be replaced by the backup Main.cpp.bak"},
      {"the rule document",
       [](const Scratch_Dir& Dir) {
         Write_File(Dir.File("Main.glade"), kWindow);
         // The file holds a rule document that works, so the refusal is due to its name,
         // Main.members, and not to its content. The message speaks of the rules document here,
         // not the source.
         Write_File(Dir.File("Main.members"), Built_In_Rules());
       },
       {"--rules", "Main.members", "Main.glade"},
       "Rules document Main.members would be replaced by the output Main.members"},
      {"a kind of one's own rules",
       [](const Scratch_Dir& Dir) {
         Write_File(Dir.File("Main.glade"), kWindow);
         // With a kind called glade the output for Main.glade is Main.glade itself, which the
         // built-in kinds could not bring about.
         Write_File(Dir.File("own.xml"),
                    "<vorn-glade><widget><glade..01>&lt;id&gt;\\n</glade..01></widget>"
                    "</vorn-glade>\n");
       },
       {"--rules", "own.xml", "Main.glade"},
       "Source document Main.glade would be replaced by the output Main.glade"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Scratch_Dir dir;
    row.prepare(dir);
    Write_File(dir.File("window.cc"), "// by hand\n");  // an output that is there already
    const std::map<std::string, std::string> before = Snapshot(dir.Path());
    std::vector<std::string> arguments = {"vorn-glade"};
    arguments.insert(arguments.end(), row.arguments.begin(), row.arguments.end());
    Run_Result run = Run_Program(arguments, dir.Path());
    // The refusal comes after the banner on standard output, and standard error stays empty,
    // unlike the load failures above.
    EXPECT_EQ(run.Out, kBanner + "\nError: " + row.error + "; nothing is written.\n\n");
    EXPECT_EQ(run.Err, "");
    EXPECT_EQ(run.Status, 255);
    // window.cc is among the outputs of the rows that convert window.h, so its unchanged text
    // shows that the check comes before the first write and not when the clashing file's turn
    // comes.
    EXPECT_EQ(Snapshot(dir.Path()), before);
  }
}

// The words of Text that begin with '-', in order; a word ends at a space, a comma, a quote,
// a backquote or '='.
std::vector<std::string> Option_Words(const std::string& Text) {
  std::vector<std::string> words;
  std::string word;
  // The added space ends the last word, which would otherwise be dropped. From "-n, --dry-run"
  // come -n and --dry-run, and from "--rules=FILE" comes --rules; a bare "--" counts as a word
  // too.
  for (char byte : Text + " ") {
    if (std::string(" ,\"`=").find(byte) == std::string::npos) {
      word += byte;
      continue;
    }
    if (!word.empty() && word[0] == '-') words.push_back(word);
    word.clear();
  }
  return words;
}

// The lines of Text from the first that begins with Begin up to the next that begins with End.
std::vector<std::string> Lines_Between(const std::string& Text, const std::string& Begin,
                                       const std::string& End) {
  // The order of the three tests in the loop matters. The line that matches Begin may match End as
  // well, as ".SH OPTIONS" does with ".SH"; because End is looked at only once inside is set, that
  // line doesn't end the search. As inside is set last, the Begin line itself is not returned.
  // With no Begin line the result is empty, and with no End line it runs to the end of the text.
  std::vector<std::string> lines;
  bool inside = false;
  std::size_t start = 0;
  while (start < Text.size()) {
    std::size_t end = Text.find('\n', start);
    // A last line without a newline still counts; start then passes the end of the text and the
    // loop stops.
    if (end == std::string::npos) end = Text.size();
    std::string line = Text.substr(start, end - start);
    start = end + 1;
    if (inside && line.compare(0, End.size(), End) == 0) break;
    if (inside) lines.push_back(line);
    if (line.compare(0, Begin.size(), Begin) == 0) inside = true;
  }
  return lines;
}

// The option names in --help's list, the manual page's OPTIONS and the README's table.
TEST(CommandLine, HelpManualAndReadmeNameTheSameOptions) {
  Scratch_Dir dir;
  const std::string help = Run_Program({"vorn-glade", "--help"}, dir.Path()).Out;
  std::vector<std::string> in_help;
  for (const std::string& line : Lines_Between(help, "Options", "Exit status")) {
    // The option list ends at its first empty line; the paragraph on dry runs behind it still lies
    // before "Exit status".
    if (line.empty()) break;
    // The descriptions begin at column 22 or later, so the cut keeps words in them from being
    // taken for options. "--check-rules FILE" reaches past the cut, but its name fits.
    for (const std::string& word : Option_Words(line.substr(0, 22))) in_help.push_back(word);
  }

  std::vector<std::string> in_manual;
  const std::string manual = Read_File(Source_Path("docs/vorn-glade.1.in"));
  std::string previous;
  for (std::string line : Lines_Between(manual, ".SH OPTIONS", ".SH")) {
    // In man page source the line behind .TP is the tag, here the option with its argument; the
    // text after it may mention other options and is not read.
    if (previous == ".TP") {
      // Man pages write a dash as "\-". Erasing the backslash leaves the dash at the same place,
      // from where the next search goes on, so "\-\-help" becomes "--help". This is why the loop
      // takes each line by value.
      for (std::size_t at = line.find("\\-"); at != std::string::npos; at = line.find("\\-", at)) {
        line.erase(at, 1);
      }
      for (const std::string& word : Option_Words(line)) in_manual.push_back(word);
    }
    previous = line;
  }

  std::vector<std::string> in_readme;
  const std::string readme = Read_File(Source_Path("README.md"));
  for (const std::string& line : Lines_Between(readme, "### Options", "#")) {
    // Only the table rows that open with a backquoted name count, which leaves out the heading row
    // and the rule below it.
    if (line.compare(0, 3, "| `") != 0) continue;
    // The bar that opens the row has no space before it, so the first " | " is the end of the
    // first cell.
    for (const std::string& word : Option_Words(line.substr(0, line.find(" | ")))) {
      in_readme.push_back(word);
    }
  }

  // Compared as sequences, so the three places must list the options in this order as well as in
  // full. A new option has to be added to the help, the manual, the README and this list together.
  const std::vector<std::string> options = {
      "-h",          "--help",  "--version", "--rules", "--print-rules",
      "--check-rules", "-n",    "--dry-run", "--"};
  EXPECT_EQ(in_help, options);
  EXPECT_EQ(in_manual, options);
  EXPECT_EQ(in_readme, options);
}

}  // namespace
}  // namespace Vorn::Test
