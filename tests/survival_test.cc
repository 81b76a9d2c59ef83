// What real use does to a module and to the runs that write it, through the built program:
// closed and unread standard streams, odd module names, callbacks files saved on another
// system, permissions, files of another user, no descriptor left (runs side by side are in
// parallel_runs_test.cc). Each case is a situation, what the files hold
// after the run, standard output and error, and the status a build system goes by.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <string>
#include <vector>

#include "tests/module_fixture.h"

namespace Vorn::Test {
namespace {

// The sanitizers' runtimes open descriptors of their own (a pipe to probe memory with), which
// a limit on descriptors as tight as a test needs takes from them.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

const std::string kBanner =
    "\nCriando o M\xF3"
    "dulo por Wexmoor\n\n";
const std::string kFirstWindow = One_Button_Window();
const std::string kSecondWindow = Two_Button_Window();

Run_Setup Closing(std::vector<int> Descriptors) {
  Run_Setup setup;
  setup.Closed = std::move(Descriptors);
  return setup;
}

// The module to regenerate, without backups and with a folder in the place of the callbacks
// file's backup: the run has a warning to give while it writes the callbacks file.
void Module_With_A_Warning_To_Give(const Scratch_Dir& Dir) {
  ASSERT_NO_FATAL_FAILURE(Module_To_Regenerate(Dir));
  for (const std::string& name : List_Files(Dir.Path())) {
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".bak") == 0) {
      unlink(Dir.File(name).c_str());
    }
  }
  ASSERT_EQ(mkdir(Dir.File("Main.cpp.bak").c_str(), 0755), 0);
}

// A closed standard descriptor must not be taken by a file the run opens (a warning once went
// into the callbacks file being written), and a reader that goes away must not end the run:
// the files come out as with every stream open, and so does the status.
TEST(RealUse, ClosedOrUnreadStandardStreamsChangeNoFileAndNoStatus) {
  const std::string warning =
      "vorn-glade: warning: Main.cpp.bak not written: it is not a regular file; Main.cpp is "
      "written without a backup\n";
  Run_Setup unread;
  unread.Output_Nobody_Reads = true;
  struct Row {
    const char* name;
    Run_Setup setup;
    std::string out;
    std::string err;
  };
  const Row rows[] = {
      {"every stream open", Run_Setup(), kBanner, warning},
      {"standard input closed", Closing({0}), kBanner, warning},
      {"standard output closed", Closing({1}), "", warning},
      {"standard error closed", Closing({2}), kBanner, ""},
      {"all three closed", Closing({0, 1, 2}), "", ""},
      {"standard output read by nobody", unread, "", warning},
  };
  Scratch_Dir twin;
  ASSERT_NO_FATAL_FAILURE(Module_With_A_Warning_To_Give(twin));
  ASSERT_EQ(Run_Set_Up(twin.Path()).Status, 0);
  const std::map<std::string, std::string> expected = Folder_Texts(twin.Path());
  ASSERT_EQ(Occurrences(expected.at("Main.cpp"), "// written by hand\n"), 1u);
  ASSERT_EQ(Occurrences(expected.at("Main.cpp"), "::on_button2_clicked("), 1u);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Scratch_Dir dir;
    ASSERT_NO_FATAL_FAILURE(Module_With_A_Warning_To_Give(dir));
    Run_Result run = Run_Set_Up(dir.Path(), row.setup);
    Expect_Folder(dir.Path(), expected);
    EXPECT_EQ(run.Out, row.out);
    EXPECT_EQ(run.Err, row.err);
    EXPECT_EQ(run.Status, 0);
  }
}

// Names a makefile cannot hold are refused before anything is read or written.
TEST(RealUse, ModuleNamesTheMakefileCannotHoldAreRefusedAndNothingIsWritten) {
  struct Row {
    const char* name;
    std::string module;
    std::string holds;
  };
  const Row rows[] = {
      {"a space", "my window", "a space"}, {"a hash", "a#b", "'#'"},
      {"a colon", "a:b", "':'"},           {"a dollar", "a$b", "'$'"},
      {"a percent", "50%", "'%'"},         {"a line break", "a\nb", "a line break"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Scratch_Dir dir;
    const std::string glade = row.module + ".glade";
    Write_File(dir.File(glade), kFirstWindow);
    Run_Setup setup;
    setup.Arguments = {"vorn-glade", glade};
    Run_Result run = Run_Set_Up(dir.Path(), setup);
    std::string shown = row.module;
    if (shown == "a\nb") shown = "a\\x0Ab";
    EXPECT_EQ(run.Out, kBanner + "\nError: The module name \"" + shown + "\" holds " + row.holds +
                           ", which its makefile cannot hold; rename the Glade file.\n\n");
    EXPECT_EQ(run.Err, "");
    EXPECT_EQ(run.Status, 255);
    EXPECT_EQ(List_Files(dir.Path()), std::vector<std::string>{glade});
  }
}

bool Ends_With(const std::string& Text, const std::string& End) {
  return Text.size() >= End.size() && Text.compare(Text.size() - End.size(), End.size(), End) == 0;
}

// The parts of Text between the bytes of Separators.
std::vector<std::string> Split(const std::string& Text, const char* Separators) {
  std::vector<std::string> parts;
  for (std::size_t start = 0; start < Text.size();) {
    std::size_t end = Text.find_first_of(Separators, start);
    if (end == std::string::npos) end = Text.size();
    parts.push_back(Text.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

// The module files that the generated text names and that are not in Folder: quoted includes
// beside the file, and the words of the makefile that name a source or header.
std::vector<std::string> Named_But_Missing(const std::string& Folder, std::size_t& Named) {
  std::vector<std::string> missing;
  auto check = [&](const std::string& Name) {
    ++Named;
    if (!File_Exists(Folder + "/" + Name)) missing.push_back(Name);
  };
  for (const auto& [file, text] : Folder_Texts(Folder)) {
    if (Ends_With(file, ".mkf")) {
      for (std::string word : Split(text, " \t\n")) {
        if (!word.empty() && word.back() == ':') word.pop_back();
        if (word.compare(0, 2, "./") == 0) word.erase(0, 2);
        const bool source = Ends_With(word, ".cpp") || Ends_With(word, ".cc") ||
                            Ends_With(word, ".h") || Ends_With(word, ".hh") ||
                            Ends_With(word, ".members");
        if (source && word.find_first_of("/$") == std::string::npos) check(word);
      }
      continue;
    }
    const std::string include = "#include \"";
    for (std::size_t at = text.find(include); at != std::string::npos;
         at = text.find(include, at + 1)) {
      std::size_t begin = at + include.size();
      std::string name = text.substr(begin, text.find('"', begin) - begin);
      if (name.compare(0, 3, "../") != 0) check(name);
    }
  }
  return missing;
}

// The words of the makefile's recipes and variables that begin with the module's name when
// that begins with '-': the programs that the recipes run would read them as options.
std::vector<std::string> Recipe_Words_Read_As_Options(const std::string& Makefile,
                                                      const std::string& Base) {
  std::vector<std::string> options;
  if (Base[0] != '-') return options;
  for (const std::string& line : Split(Makefile, "\n")) {
    if (line.empty() || (line[0] != '\t' && line.find(" = ") == std::string::npos)) continue;
    for (const std::string& word : Split(line, " \t")) {
      if (word.compare(0, Base.size(), Base) == 0) options.push_back(word);
    }
  }
  return options;
}

// Any other name reaches the files as the bytes the file system names the files with, so each
// include and each makefile rule finds a file that was written.
TEST(RealUse, ModuleNamesReachTheFilesAsTheBytesThatNameThem) {
  struct Row {
    const char* name;
    std::string folder;  // where the Glade file is, below the scratch folder
    std::string base;
    std::string guard;  // the include guard: the name itself wherever a macro name may be
  };
  const Row rows[] = {
      {"beyond ASCII", "", "janela\xE2\x82\xAC\xC3\xA7\xC3\xA3o", "janela___o_h"},
      {"beginning with a dash", "", "-w", "_w_h"},
      {"in a folder whose name holds a space", "my dir", "Main", "Main_h"},
      {"a word that C++ reserves", "", "class", "class_h"},
      {"beginning with a digit", "", "2nd", "id_2nd_h"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Scratch_Dir dir;
    const std::string folder = row.folder.empty() ? dir.Path() : dir.File(row.folder);
    if (!row.folder.empty()) {
      ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    }
    Write_File(folder + "/" + row.base + ".glade", kFirstWindow);
    Run_Setup setup;
    // "./" keeps a dash in front from reading as an option.
    setup.Arguments = {"vorn-glade",
                       (row.folder.empty() ? "." : row.folder) + "/" + row.base + ".glade"};
    Run_Result run = Run_Set_Up(dir.Path(), setup);
    EXPECT_EQ(run.Out, kBanner);
    EXPECT_EQ(run.Err, "");
    EXPECT_EQ(run.Status, 0);
    std::size_t named = 0;
    EXPECT_EQ(Named_But_Missing(folder, named), std::vector<std::string>{});
    // Each of .cpp and .cc includes the .h; the .h the .hh and .members; the makefile names
    // .cpp, .cc, .h, .hh and .members in a rule each.
    EXPECT_EQ(named, 14u);
    const std::string makefile = Read_File(folder + "/" + row.base + ".mkf");
    EXPECT_EQ(
        Occurrences(makefile, "\n" + row.base + ".obj: " + row.base + ".cpp " + row.base + ".h "),
        1u);
    EXPECT_EQ(Recipe_Words_Read_As_Options(makefile, row.base), std::vector<std::string>{});
    const std::string header = Read_File(folder + "/" + row.base + ".h");
    EXPECT_EQ(Occurrences(header, "\n#ifndef " + row.guard + "\n#define " + row.guard + "\n"), 1u);
    EXPECT_EQ(header.substr(header.rfind("#endif")), "#endif // " + row.guard + "\n");
  }
}

// Root regenerating another user's module: a replaced file keeps its owner, group and mode, and
// a new backup takes those of the file whose text it keeps (a root-owned backup could not be
// replaced by the user's next run, and a private file's text would be readable by all).
TEST(RealUse, RootRegeneratingAnotherUsersModuleLeavesEveryFileTheirs) {
  if (geteuid() != 0) GTEST_SKIP() << "only root may give files to another user";
  Scratch_Dir dir;
  Write_File(dir.File("Main.glade"), kFirstWindow);
  ASSERT_EQ(Run_Set_Up(dir.Path()).Status, 0);
  struct Row {
    const char* file;
    mode_t mode_before;  // 0: a backup, which the run makes
    mode_t mode_after;
  };
  const Row rows[] = {
      {"Main.h", 0640, 0640},    {"Main.h.bak", 0, 0640}, {"Main.cpp", 0600, 0600},
      {"Main.cpp.bak", 0, 0600}, {"Main.cc", 0664, 0664}, {"Main.cc.bak", 0, 0664},
  };
  for (const Row& row : rows) {
    if (row.mode_before == 0) {
      ASSERT_EQ(unlink(dir.File(row.file).c_str()), 0) << row.file;
      continue;
    }
    ASSERT_EQ(chown(dir.File(row.file).c_str(), kNobody, kNobody), 0);
    ASSERT_EQ(chmod(dir.File(row.file).c_str(), row.mode_before), 0);
  }
  Write_File(dir.File("Main.glade"), kSecondWindow);
  Run_Result run = Run_Set_Up(dir.Path());
  EXPECT_EQ(run.Err, "");
  EXPECT_EQ(run.Status, 0);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.file);
    struct stat info;
    ASSERT_EQ(stat(dir.File(row.file).c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, kNobody);
    EXPECT_EQ(info.st_gid, kNobody);
    EXPECT_EQ(info.st_mode & 07777, row.mode_after);
  }
  EXPECT_EQ(Occurrences(Read_File(dir.File("Main.cpp")), "::on_button2_clicked("), 1u);
}

mode_t Mode_Of(const std::string& Path) {
  struct stat info;
  return stat(Path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// What the suite cannot see as root, which reads and writes whatever it likes: run as nobody,
// an output that may not be read or replaced is left exactly as it was, with a warning, and
// the run succeeds; the files that can be written are.
TEST(RealUse, PermissionsThatRefuseAnOutputLeaveItAsItWasWithAWarning) {
  if (!Runner_Reaches_Program()) GTEST_SKIP() << "user " << kNobody << " cannot run the program";
  Run_Setup nobody;
  nobody.Unprivileged = true;
  struct Row {
    const char* name;
    void (*arrange)(const Scratch_Dir& Dir);
    std::vector<std::string> untouched;  // as before the run, mode and all; the rest as converted
    std::string err;
  };
  const Row rows[] = {
      // Taken for missing, it would be replaced by stubs, hand-written code and all.
      {"an unreadable callbacks file",
       [](const Scratch_Dir& Dir) { chmod(Dir.File("Main.cpp").c_str(), 0200); },
       {"Main.cpp", "Main.cpp.bak"},
       "vorn-glade: warning: Main.cpp not written: it cannot be opened (Permission denied)\n"},
      {"a read-only folder",
       [](const Scratch_Dir& Dir) { chmod(Dir.Path().c_str(), 0555); },
       {"Main.h", "Main.h.bak", "Main.cc", "Main.cc.bak", "Main.cpp", "Main.cpp.bak"},
       "vorn-glade: warning: Main.h not written: Permission denied\n"
       "vorn-glade: warning: Main.cc not written: Permission denied\n"
       "vorn-glade: warning: Main.cpp not written: Permission denied\n"},
      {"a read-only backup",
       [](const Scratch_Dir& Dir) { chmod(Dir.File("Main.h.bak").c_str(), 0444); },
       {"Main.h.bak"},
       "vorn-glade: warning: Main.h.bak not written: it is read-only; Main.h is written without a "
       "backup\n"},
      {"a backup of another user",
       [](const Scratch_Dir& Dir) {
         if (geteuid() == 0) (void)!chown(Dir.File("Main.cc.bak").c_str(), 0, 0);
         chmod(Dir.File("Main.cc.bak").c_str(), 0644);
       },
       {"Main.cc.bak"},
       "vorn-glade: warning: Main.cc.bak not written: Permission denied; Main.cc is written "
       "without a backup\n"},
  };
  Scratch_Dir twin;
  Hand_To_Runner(twin);
  ASSERT_NO_FATAL_FAILURE(Module_To_Regenerate(twin, nobody));
  ASSERT_EQ(Run_Set_Up(twin.Path(), nobody).Status, 0);
  const std::map<std::string, std::string> converted = Folder_Texts(twin.Path());
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Scratch_Dir dir;
    Hand_To_Runner(dir);
    ASSERT_NO_FATAL_FAILURE(Module_To_Regenerate(dir, nobody));
    row.arrange(dir);
    const std::map<std::string, std::string> before = Folder_Texts(dir.Path());
    std::map<std::string, std::string> expected = converted;
    std::map<std::string, mode_t> modes;
    for (const std::string& name : row.untouched) {
      expected[name] = before.at(name);
      modes[name] = Mode_Of(dir.File(name));
    }
    Run_Result run = Run_Set_Up(dir.Path(), nobody);
    chmod(dir.Path().c_str(), 0755);
    Expect_Folder(dir.Path(), expected);
    for (const auto& [name, mode] : modes) EXPECT_EQ(Mode_Of(dir.File(name)), mode) << name;
    EXPECT_EQ(run.Out, kBanner);
    EXPECT_EQ(run.Err, row.err);
    EXPECT_EQ(run.Status, 0);
  }
}

// The text with "\r\n" for every "\n" that has no "\r" in front: a file as an editor on
// another system saves it.
std::string Crlf(const std::string& Text) {
  std::string result;
  for (std::size_t at = 0; at < Text.size(); ++at) {
    if (Text[at] == '\n' && (at == 0 || Text[at - 1] != '\r')) result += '\r';
    result += Text[at];
  }
  return result;
}

void Transform_File(const Scratch_Dir& Dir, const std::string& Name,
                    std::string (*Transform)(const std::string&)) {
  Write_File(Dir.File(Name), Transform(Read_File(Dir.File(Name))));
}

// A callbacks file saved with "\r\n" line ends holds every unit it held: none is added again,
// a new one comes in the file's own style, and no byte already in the file changes.
TEST(RealUse, CallbacksFilesSavedWithCrlfKeepTheirUnitsOnceAndTheirStyle) {
  struct Row {
    const char* name;
    void (*transform)(const Scratch_Dir& Dir);  // the callbacks files, after the first run
    bool crlf_units;                            // the style the new handler must come in
  };
  const Row rows[] = {
      {"CRLF throughout",
       [](const Scratch_Dir& Dir) {
         for (const char* name : {"Main.cpp", "Main.hh", "Main.members"}) {
           Transform_File(Dir, name, Crlf);
         }
       },
       true},
      {"mostly LF, the hand edit with CRLF",
       [](const Scratch_Dir& Dir) {
         Transform_File(Dir, "Main.cpp", [](const std::string& Text) {
           std::string text = Text;
           text.insert(text.size() - 1, "\r");
           return text;
         });
       },
       false},
      {"mostly CRLF, the hand edit with LF",
       [](const Scratch_Dir& Dir) {
         Transform_File(Dir, "Main.cpp", [](const std::string& Text) {
           return Crlf(Text.substr(0, Text.size() - 1)) + "\n";
         });
       },
       true},
  };
  Scratch_Dir twin;
  ASSERT_NO_FATAL_FAILURE(Module_To_Regenerate(twin));
  const std::string old_callbacks = Read_File(twin.File("Main.cpp"));
  ASSERT_EQ(Run_Set_Up(twin.Path()).Status, 0);
  const std::map<std::string, std::string> converted = Folder_Texts(twin.Path());
  const std::string& merged = converted.at("Main.cpp");
  ASSERT_EQ(merged.compare(0, old_callbacks.size(), old_callbacks), 0);
  const std::string added = merged.substr(old_callbacks.size());
  ASSERT_EQ(Occurrences(added, "::on_button2_clicked("), 1u);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Scratch_Dir dir;
    ASSERT_NO_FATAL_FAILURE(Module_To_Regenerate(dir));
    row.transform(dir);
    std::map<std::string, std::string> expected = converted;
    for (const char* name : {"Main.hh", "Main.members"}) expected[name] = Read_File(dir.File(name));
    expected["Main.cpp.bak"] = Read_File(dir.File("Main.cpp"));
    expected["Main.cpp"] = expected["Main.cpp.bak"] + (row.crlf_units ? Crlf(added) : added);

    Run_Result run = Run_Set_Up(dir.Path());
    Expect_Folder(dir.Path(), expected);
    EXPECT_EQ(run.Err, "");
    EXPECT_EQ(run.Status, 0);

    // And a run with nothing new writes nothing, not even a backup.
    for (const auto& [name, text] : expected) {
      if (Ends_With(name, ".bak")) unlink(dir.File(name).c_str());
    }
    const std::map<std::string, std::string> settled = Folder_Texts(dir.Path());
    EXPECT_EQ(Run_Set_Up(dir.Path()).Status, 0);
    Expect_Folder(dir.Path(), settled);
  }
}

// Out of descriptors, as a busy build machine may be: no output is taken for refused, and no
// file changes. The run holds the lock (descriptor 3) and then opens an old text to read it,
// or a file's temporary (4) and its backup's (5).
TEST(RealUse, RunningOutOfDescriptorsIsAnErrorThatChangesNoFile) {
  if (kSanitized) GTEST_SKIP() << "the sanitizers' runtimes need descriptors of their own";
  struct Row {
    const char* name;
    rlim_t descriptors;
    std::string err;
  };
  auto not_read = [](const std::vector<std::string>& Names) {
    std::string text;
    for (const std::string& name : Names) {
      text += "vorn-glade: error: " + name +
              " not read: it cannot be opened (Too many open files); it is left as it was\n";
    }
    return text;
  };
  auto no_backup = [](const std::vector<std::string>& Names) {
    std::string text;
    for (const std::string& name : Names) {
      text += "vorn-glade: error: " + name + ".bak not written: Too many open files; " + name +
              " is left as it was\n";
    }
    return text;
  };
  // Each output in turn; only those whose text changes need a temporary.
  const Row rows[] = {
      {"none left to read an old text", 4,
       not_read({"Main.mkf", "Main.h", "Main.cc", "Main.cpp", "Main.members", "Main.hh"})},
      {"none left for a backup's temporary", 5, no_backup({"Main.h", "Main.cc", "Main.cpp"})},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Scratch_Dir dir;
    ASSERT_NO_FATAL_FAILURE(Module_To_Regenerate(dir));
    const std::map<std::string, std::string> before = Folder_Texts(dir.Path());
    Run_Setup setup;
    setup.Descriptors = row.descriptors;
    Run_Result run = Run_Set_Up(dir.Path(), setup);
    Expect_Folder(dir.Path(), before);
    EXPECT_EQ(run.Out, kBanner);
    EXPECT_EQ(run.Err, row.err);
    EXPECT_EQ(run.Status, 255);
  }
}

}  // namespace
}  // namespace Vorn::Test
