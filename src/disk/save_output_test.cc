#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <map>

#include "disk/disk.h"
#include "disk/save_output.h"
#include "driver/diagnostics.h"
#include "tests/test_util.h"

// A seam below the disk interface: the test program's own fsync and fdatasync come before the C
// library's, so every sync that the disk layer really makes is seen here, and then made, as
// "data NAME" for a file and "folder" for a folder, a temporary's letters left out.
namespace {
std::vector<std::string>* Real_Syncs = nullptr;

void Note_Real_Sync(int Descriptor) {
  if (!Real_Syncs) return;
  char path[PATH_MAX];
  const std::string link = "/proc/self/fd/" + std::to_string(Descriptor);
  const ssize_t length = readlink(link.c_str(), path, sizeof path - 1);
  struct stat info;
  if (length <= 0 || fstat(Descriptor, &info) != 0) {
    Real_Syncs->push_back("unknown");
    return;
  }
  if (S_ISDIR(info.st_mode)) {
    Real_Syncs->push_back("folder");
    return;
  }
  std::string name(path, static_cast<std::size_t>(length));
  name = name.substr(name.rfind('/') + 1);
  const std::size_t marker = name.find(".vorn-glade-tmp-");
  if (marker != std::string::npos) name = "temporary of " + name.substr(0, marker);
  Real_Syncs->push_back("data " + name);
}
}  // namespace

extern "C" int fsync(int Descriptor) {
  Note_Real_Sync(Descriptor);
  return static_cast<int>(syscall(SYS_fsync, Descriptor));
}

extern "C" int fdatasync(int Descriptor) {
  Note_Real_Sync(Descriptor);
  return static_cast<int>(syscall(SYS_fdatasync, Descriptor));
}

namespace Vorn {
namespace {

using Block = Blocks_Structure;
using Test::File_Exists;
using Test::List_Files;
using Test::Read_File;
using Test::Scratch_Dir;
using Test::Write_File;

const std::string kPlaceholder = "`|\xC2\xB4";

std::vector<Block> Module_Blocks() {
  return {{"mkf", "Geral", "BIN=" + kPlaceholder + ".so.1\n"},
          {"h", "99-Class_End", "};\n"},
          {"h", "01", "class " + kPlaceholder + " {\n"},
          {"cc", "01", "// caf\xC3\xA9\n"},
          {"cpp", "callbacks", "\nvoid " + kPlaceholder + "::f()\n{\n}\n"},
          {"h", "50", "  void f();\n"}};
}

struct Saved {
  bool result;
  std::string errors;
};

// The run's lines as the program prints them.
Saved Save(const std::string& Module, std::vector<Block> Blocks,
           const Run_Environment& Environment = {}, Disk_Interface& Disk = Default_Disk()) {
  Kept_Diagnostics said;
  bool result = Save_Output(Module, Blocks, Environment, said, Disk);
  EXPECT_TRUE(Blocks.empty());
  std::string lines;
  for (const Diagnostic& line : said.All) lines += Diagnostic_Line(line);
  return {result, lines};
}

unsigned Mode_Of(const std::string& Path) {
  struct stat info;
  return stat(Path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

void Remove_Backups(const Scratch_Dir& Dir, const std::string& Sub) {
  for (const std::string& name : List_Files(Dir.File(Sub))) {
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".bak") == 0) {
      unlink(Dir.File(Sub + "/" + name).c_str());
    }
  }
}

TEST(SaveOutput, EmptyListTouchesNothing) {
  Scratch_Dir dir;
  Saved saved = Save(dir.File("Main"), {});
  EXPECT_TRUE(saved.result);
  EXPECT_EQ(saved.errors, "");
  EXPECT_EQ(List_Files(dir.Path()), std::vector<std::string>{});
}

TEST(SaveOutput, FirstRunWritesEveryFileAndAnUnchangedRerunWritesNothing) {
  Scratch_Dir dir;
  ASSERT_EQ(mkdir(dir.File("widgets").c_str(), 0777), 0);
  Saved first = Save(dir.File("widgets/Main"), Module_Blocks());
  EXPECT_TRUE(first.result);
  EXPECT_EQ(first.errors, "");
  EXPECT_EQ(List_Files(dir.File("widgets")),
            (std::vector<std::string>{"Main.cc", "Main.cc.bak", "Main.cpp", "Main.cpp.bak",
                                      "Main.h", "Main.h.bak", "Main.mkf", "Main.mkf.bak"}));
  EXPECT_EQ(Read_File(dir.File("widgets/Main.mkf")), "BIN=Main.so.1\n");
  EXPECT_EQ(Read_File(dir.File("widgets/Main.h")), "class Main {\n  void f();\n};\n");
  EXPECT_EQ(Read_File(dir.File("widgets/Main.cc")), "// caf\xE9\n");
  EXPECT_EQ(Read_File(dir.File("widgets/Main.cpp")), "\nvoid Main::f()\n{\n}\n");
  EXPECT_EQ(Read_File(dir.File("widgets/Main.h.bak")), "");

  Remove_Backups(dir, "widgets");
  Saved rerun = Save(dir.File("widgets/Main"), Module_Blocks());
  EXPECT_TRUE(rerun.result);
  EXPECT_EQ(List_Files(dir.File("widgets")),
            (std::vector<std::string>{"Main.cc", "Main.cpp", "Main.h", "Main.mkf"}));
}

TEST(SaveOutput, HandEditsAreReplacedInSectionedFilesAndKeptInCallbacksFiles) {
  Scratch_Dir dir;
  ASSERT_TRUE(Save(dir.File("Main"), Module_Blocks()).result);
  Write_File(dir.File("Main.h"), "class Main { int mine; };\n");
  Write_File(dir.File("Main.cpp"), "\nvoid Main::f()\n{\n  mine();\n}\n");
  Remove_Backups(dir, "");
  ASSERT_TRUE(Save(dir.File("Main"), Module_Blocks()).result);
  EXPECT_EQ(Read_File(dir.File("Main.h")), "class Main {\n  void f();\n};\n");
  EXPECT_EQ(Read_File(dir.File("Main.h.bak")), "class Main { int mine; };\n");
  EXPECT_EQ(Read_File(dir.File("Main.cpp")), "\nvoid Main::f()\n{\n  mine();\n}\n");
  EXPECT_FALSE(File_Exists(dir.File("Main.cpp.bak")));
}

TEST(SaveOutput, IsoLatin1BothWays) {
  Scratch_Dir dir;
  Write_File(dir.File("Main.cc"), "// caf\xE9\n");
  Write_File(dir.File("Main.cpp"), "// \xE9t\xE9\n");
  ASSERT_TRUE(Save(dir.File("Main"), {{"cc", "01", "// caf\xC3\xA9\n"},
                                      {"cpp", "callbacks", "// \xC3\xA9t\xC3\xA9\n}\n"}})
                  .result);
  EXPECT_EQ(List_Files(dir.Path()), (std::vector<std::string>{"Main.cc", "Main.cpp"}));
}

TEST(SaveOutput, CharactersBeyondIsoLatin1AreWrittenAsNamesAndStayUnchanged) {
  Scratch_Dir dir;
  const std::vector<Block> blocks = {
      {"h", "01", "TXT(\"5 \xE2\x82\xAC\");\nint x;\n"},
      {"cpp", "callbacks", "void f() // \xE2\x82\xAC\n{\n}\nvoid g()\n{\n}\n"}};
  ASSERT_TRUE(Save(dir.File("Main"), blocks).result);
  EXPECT_EQ(Read_File(dir.File("Main.h")), "TXT(\"5 \\u20AC\");\nint x;\n");
  EXPECT_EQ(Read_File(dir.File("Main.cpp")), "\nvoid f() // \\u20AC\n{\n}\n\nvoid g()\n{\n}\n");
  Remove_Backups(dir, "");
  ASSERT_TRUE(Save(dir.File("Main"), blocks).result);
  EXPECT_EQ(List_Files(dir.Path()), (std::vector<std::string>{"Main.cpp", "Main.h"}));
  EXPECT_EQ(Read_File(dir.File("Main.cpp")), "\nvoid f() // \\u20AC\n{\n}\n\nvoid g()\n{\n}\n");
}

TEST(SaveOutput, HomeInHandWrittenCodeIsExpandedOnTheNextRun) {
  Scratch_Dir dir;
  Write_File(dir.File("Main.cpp"), "// ~/notes\nvoid f()\n{\n}\n");
  Run_Environment environment;
  environment.Home = "/home/tester";
  bool result =
      Save(dir.File("Main"), {{"cpp", "callbacks", "void f()\n{\n}\n"}}, environment).result;
  EXPECT_TRUE(result);
  EXPECT_EQ(Read_File(dir.File("Main.cpp")), "// /home/tester/notes\nvoid f()\n{\n}\n");
  EXPECT_EQ(Read_File(dir.File("Main.cpp.bak")), "// ~/notes\nvoid f()\n{\n}\n");
}

TEST(SaveOutput, FilesThatMayNotBeReplacedAreLeftAloneWithAWarning) {
  Scratch_Dir dir;
  Write_File(dir.File("Main.h"), "read only\n");
  ASSERT_EQ(chmod(dir.File("Main.h").c_str(), 0444), 0);
  ASSERT_EQ(mkdir(dir.File("Main.cc").c_str(), 0777), 0);
  ASSERT_EQ(symlink("Main.mkf", dir.File("Main.mkf").c_str()), 0);
  Saved saved = Save(dir.File("Main"), Module_Blocks());
  EXPECT_TRUE(saved.result);
  EXPECT_EQ(saved.errors,
            "vorn-glade: warning: " + dir.File("Main.mkf") +
                " not written: it cannot be opened (Too many levels of symbolic links)\n"
                "vorn-glade: warning: " +
                dir.File("Main.h") +
                " not written: it is read-only\n"
                "vorn-glade: warning: " +
                dir.File("Main.cc") + " not written: it is not a regular file\n");
  EXPECT_EQ(Read_File(dir.File("Main.h")), "read only\n");
  EXPECT_EQ(Mode_Of(dir.File("Main.h")), 0444u);
  EXPECT_EQ(List_Files(dir.Path()),
            (std::vector<std::string>{"Main.cpp", "Main.cpp.bak", "Main.h"}));
}

TEST(SaveOutput, MissingDirectoryWarnsForEachFile) {
  Scratch_Dir dir;
  Saved saved = Save(dir.File("missing/Main"), {{"h", "01", "a\n"}, {"cc", "01", "b\n"}});
  EXPECT_TRUE(saved.result);
  EXPECT_EQ(saved.errors, "vorn-glade: warning: " + dir.File("missing/Main.h") +
                              " not written: No such file or directory\n"
                              "vorn-glade: warning: " +
                              dir.File("missing/Main.cc") +
                              " not written: No such file or directory\n");
  EXPECT_EQ(List_Files(dir.Path()), std::vector<std::string>{});
}

TEST(SaveOutput, ReadOnlyBackupIsSkippedAndTheFileStillWritten) {
  Scratch_Dir dir;
  Write_File(dir.File("Main.h"), "old\n");
  Write_File(dir.File("Main.h.bak"), "older\n");
  ASSERT_EQ(chmod(dir.File("Main.h.bak").c_str(), 0444), 0);
  Saved saved = Save(dir.File("Main"), {{"h", "01", "new\n"}});
  EXPECT_TRUE(saved.result);
  EXPECT_EQ(saved.errors, "vorn-glade: warning: " + dir.File("Main.h.bak") +
                              " not written: it is read-only; " + dir.File("Main.h") +
                              " is written without a backup\n");
  EXPECT_EQ(Read_File(dir.File("Main.h")), "new\n");
  EXPECT_EQ(Read_File(dir.File("Main.h.bak")), "older\n");
}

TEST(SaveOutput, SymbolicLinkStaysAndThePointedToFileIsReplaced) {
  Scratch_Dir dir;
  ASSERT_EQ(mkdir(dir.File("real").c_str(), 0777), 0);
  Write_File(dir.File("real/Main.h"), "old\n");
  ASSERT_EQ(symlink("real/Main.h", dir.File("Main.h").c_str()), 0);
  ASSERT_EQ(symlink("real/new.cc", dir.File("Main.cc").c_str()), 0);  // points to no file yet
  ASSERT_TRUE(Save(dir.File("Main"), {{"h", "01", "new\n"}, {"cc", "01", "cc\n"}}).result);
  struct stat info;
  ASSERT_EQ(lstat(dir.File("Main.h").c_str(), &info), 0);
  EXPECT_TRUE(S_ISLNK(info.st_mode));
  EXPECT_EQ(Read_File(dir.File("real/Main.h")), "new\n");
  EXPECT_EQ(Read_File(dir.File("Main.h.bak")), "old\n");
  EXPECT_EQ(Read_File(dir.File("real/new.cc")), "cc\n");
  EXPECT_EQ(List_Files(dir.File("real")), (std::vector<std::string>{"Main.h", "new.cc"}));
}

TEST(SaveOutput, ModeOfAReplacedFileIsKeptAndNewFilesFollowTheUmask) {
  Scratch_Dir dir;
  Write_File(dir.File("Main.h"), "old\n");
  ASSERT_EQ(chmod(dir.File("Main.h").c_str(), 0640), 0);
  mode_t saved_mask = umask(027);
  bool result = Save(dir.File("Main"), {{"h", "01", "new\n"}, {"cc", "01", "cc\n"}}).result;
  umask(0);
  bool open_result = Save(dir.File("Open"), {{"h", "01", "new\n"}}).result;
  umask(saved_mask);
  EXPECT_TRUE(result && open_result);
  EXPECT_EQ(Mode_Of(dir.File("Main.h")), 0640u);
  EXPECT_EQ(Mode_Of(dir.File("Main.cc")), 0640u);
  EXPECT_EQ(Mode_Of(dir.File("Open.h")), 0666u);
}

TEST(SaveOutput, NulBytesOfAnExistingFileAreKept) {
  Scratch_Dir dir;
  const std::string with_nul("a\0b\n", 4);
  Write_File(dir.File("Main.h"), with_nul);
  Write_File(dir.File("Main.cpp"), with_nul);
  ASSERT_TRUE(
      Save(dir.File("Main"), {{"h", "01", "new\n"}, {"cpp", "callbacks", "void f()\n}\n"}}).result);
  EXPECT_EQ(Read_File(dir.File("Main.h.bak")), with_nul);
  EXPECT_EQ(Read_File(dir.File("Main.cpp")), with_nul + "\nvoid f()\n}\n");
}

// Every plain file of a folder with its bytes.
std::map<std::string, std::string> Snapshot(const Scratch_Dir& Dir) {
  std::map<std::string, std::string> files;
  for (const std::string& name : List_Files(Dir.Path())) files[name] = Read_File(Dir.File(name));
  return files;
}

TEST(PreviewOutput, ListsTheFilesARunWouldWriteAndWritesNothing) {
  using Kind = File_Change::Kind;
  struct Row {
    const char* name;
    void (*prepare)(const Scratch_Dir& Dir);  // after a first run of Module_Blocks
    std::vector<std::pair<std::string, Kind>> changes;
  };
  const Row rows[] = {
      {"fresh folder",
       [](const Scratch_Dir& Dir) {
         for (const char* name : {"Main.mkf", "Main.h", "Main.cc", "Main.cpp"}) {
           unlink(Dir.File(name).c_str());
         }
       },
       {{"Main.mkf", Kind::kNew},
        {"Main.h", Kind::kNew},
        {"Main.cc", Kind::kNew},
        {"Main.cpp", Kind::kNew}}},
      {"nothing changed", [](const Scratch_Dir&) {}, {}},
      {"hand edits and a lost file",
       [](const Scratch_Dir& Dir) {
         Write_File(Dir.File("Main.h"), "class Main { int mine; };\n");
         Write_File(Dir.File("Main.cpp"), "// mine\n");
         unlink(Dir.File("Main.mkf").c_str());
       },
       {{"Main.mkf", Kind::kNew}, {"Main.h", Kind::kChanged}, {"Main.cpp", Kind::kMerged}}},
      // Only the texts are compared: whether a file may be replaced is the real run's to find.
      {"read-only file",
       [](const Scratch_Dir& Dir) {
         Write_File(Dir.File("Main.h"), "class Main { int mine; };\n");
         ASSERT_EQ(chmod(Dir.File("Main.h").c_str(), 0444), 0);
       },
       {{"Main.h", Kind::kChanged}}},
      // Writing through a link to nothing makes the file it points to.
      {"link to nothing",
       [](const Scratch_Dir& Dir) {
         unlink(Dir.File("Main.cc").c_str());
         ASSERT_EQ(symlink("gone.cc", Dir.File("Main.cc").c_str()), 0);
       },
       {{"Main.cc", Kind::kNew}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Scratch_Dir dir;
    ASSERT_TRUE(Save(dir.File("Main"), Module_Blocks()).result);
    Remove_Backups(dir, "");
    row.prepare(dir);
    const std::map<std::string, std::string> before = Snapshot(dir);
    std::vector<Block> blocks = Module_Blocks();
    std::vector<File_Change> changes;
    Kept_Diagnostics said;
    EXPECT_TRUE(Preview_Output(dir.File("Main"), blocks, changes, Run_Environment(), said));
    EXPECT_TRUE(said.All.empty());
    std::vector<std::pair<std::string, Kind>> found;
    for (const File_Change& change : changes) {
      found.emplace_back(change.Name.substr(dir.Path().size() + 1), change.What);
    }
    EXPECT_EQ(found, row.changes);
    EXPECT_TRUE(blocks.empty());
    EXPECT_EQ(Snapshot(dir), before);
  }
}

// The steps that a fake disk tells apart (note [disk interface]).
enum class Write_Step { kCreate, kWrite, kSync, kRename, kSyncFolder };

// The disk, on which Step on the temporary of Target fails with Error.
class Failing_Disk : public Real_Disk {
 public:
  Failing_Disk(Write_Step Step, std::string Target, int Error)
      : Step(Step), Target(std::move(Target)), Error(Error) {}

  int Create_Temporary(const std::string& Of, const std::string& Name) override {
    return Fails(Write_Step::kCreate, Of) ? -1 : Real_Disk::Create_Temporary(Of, Name);
  }
  int Write(const std::string& Of, int Descriptor, const std::string& Bytes) override {
    return Fails(Write_Step::kWrite, Of) ? -1 : Real_Disk::Write(Of, Descriptor, Bytes);
  }
  int Sync(const std::string& Of, int Descriptor) override {
    return Fails(Write_Step::kSync, Of) ? -1 : Real_Disk::Sync(Of, Descriptor);
  }
  int Rename(const std::string& Temporary, const std::string& Of) override {
    return Fails(Write_Step::kRename, Of) ? -1 : Real_Disk::Rename(Temporary, Of);
  }
  void Sync_Folder(const std::string& Folder, const std::string& Of) override {
    if (!Fails(Write_Step::kSyncFolder, Of)) Real_Disk::Sync_Folder(Folder, Of);
  }

 private:
  bool Fails(Write_Step Asked, const std::string& Of) {
    if (Asked != Step || Of != Target) return false;
    errno = Error;
    return true;
  }
  Write_Step Step;
  std::string Target;
  int Error;
};

// Every step of writing an output or its backup that fails is an error that names the file:
// the previous text stays, no temporary is left, and the run fails. Only refusals (read-only,
// not a regular file, a missing folder, an unreadable file) are warnings.
TEST(SaveOutput, EveryFailedStepOfAWriteIsAnErrorAndKeepsThePreviousText) {
  struct Row {
    const char* name;
    Write_Step step;
    const char* target;
    int error;
    std::string message;  // behind "<dir>/", with "%s" for the file that stays as it was
    std::vector<std::string> files_after;
  };
  const std::vector<std::string> only_file = {"Main.cpp"};
  const std::vector<std::string> with_backup = {"Main.cpp", "Main.cpp.bak"};
  const Row rows[] = {
      {"no room for the temporary", Write_Step::kCreate, "Main.cpp", ENOSPC,
       "Main.cpp not written: No space left on device; it is left as it was", only_file},
      {"no descriptor for the temporary", Write_Step::kCreate, "Main.cpp", EMFILE,
       "Main.cpp not written: Too many open files; it is left as it was", only_file},
      {"writing the temporary", Write_Step::kWrite, "Main.cpp", ENOSPC,
       "Main.cpp not written: No space left on device; it is left as it was", with_backup},
      {"syncing the temporary", Write_Step::kSync, "Main.cpp", EIO,
       "Main.cpp not written: Input/output error; it is left as it was", with_backup},
      {"renaming the temporary", Write_Step::kRename, "Main.cpp", EIO,
       "Main.cpp not written: Input/output error; it is left as it was", with_backup},
      {"no room for the backup's temporary", Write_Step::kCreate, "Main.cpp.bak", ENOSPC,
       "Main.cpp.bak not written: No space left on device; %s is left as it was", only_file},
      {"writing the backup", Write_Step::kWrite, "Main.cpp.bak", ENOSPC,
       "Main.cpp.bak not written: No space left on device; %s is left as it was", only_file},
      {"syncing the backup", Write_Step::kSync, "Main.cpp.bak", EIO,
       "Main.cpp.bak not written: Input/output error; %s is left as it was", only_file},
      {"renaming the backup", Write_Step::kRename, "Main.cpp.bak", EIO,
       "Main.cpp.bak not written: Input/output error; %s is left as it was", only_file},
  };
  const std::string hand_written = "\nvoid Main::f()\n{\n  mine();\n}\n";
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Scratch_Dir dir;
    Write_File(dir.File("Main.cpp"), hand_written);
    Failing_Disk disk(row.step, dir.File(row.target), row.error);
    Saved saved =
        Save(dir.File("Main"), {{"cpp", "callbacks", "void Main::g()\n{\n}\n"}}, {}, disk);
    EXPECT_FALSE(saved.result);
    std::string message = row.message;
    if (std::size_t at = message.find("%s"); at != std::string::npos) {
      message.replace(at, 2, dir.File("Main.cpp"));
    }
    EXPECT_EQ(saved.errors, "vorn-glade: error: " + dir.File(message) + "\n");
    EXPECT_EQ(Read_File(dir.File("Main.cpp")), hand_written);
    EXPECT_EQ(List_Files(dir.Path()), row.files_after);
  }
}

// The syncs a write asks for, as "STEP FILE" lines with the scratch folder left out.
std::vector<std::string> Synced;
std::string Synced_Folder;

// The disk, telling Synced of each sync asked of it.
class Recording_Disk : public Real_Disk {
 public:
  int Sync(const std::string& Target, int Descriptor) override {
    Synced.push_back("data " + Target.substr(Synced_Folder.size() + 1));
    return Real_Disk::Sync(Target, Descriptor);
  }
  void Sync_Folder(const std::string& Folder, const std::string& Target) override {
    Synced.push_back("folder " + Target.substr(Synced_Folder.size() + 1));
    Real_Disk::Sync_Folder(Folder, Target);
  }
};

// See note [syncs]: the data of a text that replaces a good one, or keeps it as a backup, is
// on disk before its rename, and the backup's name before the file is replaced; a new file
// and an empty text are not synced, and nothing is after the file's own rename. The disk is
// told of each sync and the real ones are counted apart: a sync dropped below it fails.
TEST(SaveOutput, SyncsOnlyWhatKeepsAGoodTextSafe) {
  struct Row {
    const char* name;
    std::map<std::string, std::string> before;  // files in the folder before the run
    std::string text;                           // the callbacks block
    std::vector<std::string> synced;            // as the hook is told
    std::vector<std::string> real;              // as the system is asked
  };
  const std::string stub = "\nvoid Main::f()\n{\n}\n";
  const std::vector<std::string> merged_real = {"data temporary of Main.cpp.bak", "folder",
                                                "data temporary of Main.cpp"};
  const Row rows[] = {
      {"a first run", {}, stub, {}, {}},
      {"an unchanged rerun", {{"Main.cpp", stub}}, stub, {}, {}},
      {"a handler merged into a file",
       {{"Main.cpp", stub}},
       stub + "\nvoid Main::g()\n{\n}\n",
       {"data Main.cpp.bak", "folder Main.cpp.bak", "data Main.cpp"},
       merged_real},
      {"an old backup replaced as well",
       {{"Main.cpp", stub}, {"Main.cpp.bak", "old"}},
       stub + "\nvoid Main::g()\n{\n}\n",
       {"data Main.cpp.bak", "folder Main.cpp.bak", "data Main.cpp"},
       merged_real},
      {"an empty file filled: nothing to keep",
       {{"Main.cpp", ""}},
       stub,
       {"data Main.cpp"},
       {"data temporary of Main.cpp"}},
      {"a file whose backup went: the empty backup", {{"Main.cpp.bak", "old"}}, stub, {}, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Scratch_Dir dir;
    for (const auto& [name, text] : row.before) Write_File(dir.File(name), text);
    Synced.clear();
    Synced_Folder = dir.Path();
    std::vector<std::string> real;
    Recording_Disk disk;
    Real_Syncs = &real;
    Saved saved = Save(dir.File("Main"), {{"cpp", "callbacks", row.text}}, {}, disk);
    Real_Syncs = nullptr;
    EXPECT_TRUE(saved.result);
    EXPECT_EQ(saved.errors, "");
    EXPECT_EQ(Synced, row.synced);
    EXPECT_EQ(real, row.real);
  }
}

// The letters that the next temporaries get, in turn; random ones once they run out.
std::vector<std::string> Next_Letters;

// The disk, whose temporaries take Next_Letters.
class Lettered_Disk : public Real_Disk {
 public:
  std::string Temporary_Letters() override {
    if (Next_Letters.empty()) return "zzzzzz";
    std::string letters = Next_Letters.front();
    Next_Letters.erase(Next_Letters.begin());
    return letters;
  }
};

// See note [temporaries]: whatever stands at the name drawn for a temporary, a link or a file
// of the user's, is neither opened nor followed nor removed; the temporary takes another name.
TEST(SaveOutput, WhatStandsAtATemporarysNameIsNeitherFollowedNorTouched) {
  struct Row {
    const char* name;
    void (*plant)(const Scratch_Dir& Dir, const std::string& At);
    const char* said;  // after the name, what the run says of it
  };
  const char* const link = ": a symbolic link stands at a temporary's name; it is left alone\n";
  const Row rows[] = {
      {"a link to a file elsewhere",
       [](const Scratch_Dir& Dir, const std::string& At) {
         ASSERT_EQ(symlink(Dir.File("elsewhere/victim").c_str(), At.c_str()), 0);
       },
       link},
      {"a link to a missing file elsewhere",
       [](const Scratch_Dir& Dir, const std::string& At) {
         ASSERT_EQ(symlink(Dir.File("elsewhere/new").c_str(), At.c_str()), 0);
       },
       link},
      // As a killed run's leftover would be, had it been drawn since the sweep: nothing to say.
      {"a file of the user's",
       [](const Scratch_Dir&, const std::string& At) { Write_File(At, "mine\n"); }, nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Scratch_Dir dir;
    ASSERT_EQ(mkdir(dir.File("elsewhere").c_str(), 0755), 0);
    Write_File(dir.File("elsewhere/victim"), "victim\n");
    Write_File(dir.File("Main.h"), "old\n");
    const std::string planted = dir.File("Main.h.vorn-glade-tmp-AAAAAA");
    row.plant(dir, planted);
    struct stat before;
    ASSERT_EQ(lstat(planted.c_str(), &before), 0);
    const std::string planted_text = Read_File(planted);

    Next_Letters = {"AAAAAA", "BBBBBB"};
    Lettered_Disk disk;
    File_Replacement file(disk);
    const Error begun = file.Begin(dir.File("Main.h"));
    const Error done = begun ? begun : file.Commit("new\n");
    EXPECT_FALSE(done) << done->Text;
    std::string said;
    for (const Diagnostic& notice : file.Notices()) said += Diagnostic_Line(notice);
    EXPECT_EQ(said, row.said ? "vorn-glade: warning: " + planted + row.said : "");
    EXPECT_TRUE(Next_Letters.empty());
    EXPECT_EQ(Read_File(dir.File("Main.h")), "new\n");
    struct stat after;
    ASSERT_EQ(lstat(planted.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(Read_File(planted), planted_text);
    EXPECT_EQ(Read_File(dir.File("elsewhere/victim")), "victim\n");
    EXPECT_EQ(List_Files(dir.File("elsewhere")), std::vector<std::string>{"victim"});
  }
}

// See note [links]: a backup's name is replaced, never followed, whatever stands there; and a
// backup is as private as the file whose text it keeps, whatever the mode of the one before.
TEST(SaveOutput, ABackupIsReplacedAsANameAndTakesTheModeOfItsFile) {
  struct Row {
    const char* name;
    void (*plant)(const Scratch_Dir& Dir);
    const char* said;  // after the backup's name, what the run says of what stood there
    bool needs_root;   // to give a file to another user
  };
  const char* const link =
      ": a symbolic link stood at this name; the backup replaced it as a name, and what it "
      "pointed to is untouched\n";
  const Row rows[] = {
      {"a link to a file elsewhere",
       [](const Scratch_Dir& Dir) {
         ASSERT_EQ(symlink(Dir.File("elsewhere/victim").c_str(), Dir.File("Main.cpp.bak").c_str()),
                   0);
       },
       link, false},
      {"a link to a missing file elsewhere",
       [](const Scratch_Dir& Dir) {
         ASSERT_EQ(symlink(Dir.File("elsewhere/new").c_str(), Dir.File("Main.cpp.bak").c_str()),
                   0);
       },
       link, false},
      // The user's old backup: the normal case, nothing to say.
      {"a backup open to all",
       [](const Scratch_Dir& Dir) {
         Write_File(Dir.File("Main.cpp.bak"), "older\n");
         ASSERT_EQ(chmod(Dir.File("Main.cpp.bak").c_str(), 0666), 0);
       },
       nullptr, false},
      {"a file of another user's open to all",
       [](const Scratch_Dir& Dir) {
         Write_File(Dir.File("Main.cpp.bak"), "theirs\n");
         ASSERT_EQ(chmod(Dir.File("Main.cpp.bak").c_str(), 0666), 0);
         ASSERT_EQ(chown(Dir.File("Main.cpp.bak").c_str(), Vorn::Test::kNobody, Vorn::Test::kNobody), 0);
       },
       ": a file of user 65534 stood at this name; the backup replaced it\n", true},
  };
  const std::string hand_written = "\nvoid Main::f()\n{\n  mine();\n}\n";
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    if (row.needs_root && geteuid() != 0) continue;
    Scratch_Dir dir;
    ASSERT_EQ(mkdir(dir.File("elsewhere").c_str(), 0755), 0);
    Write_File(dir.File("elsewhere/victim"), "victim\n");
    Write_File(dir.File("Main.cpp"), hand_written);
    ASSERT_EQ(chmod(dir.File("Main.cpp").c_str(), 0600), 0);
    row.plant(dir);
    Saved saved = Save(dir.File("Main"), {{"cpp", "callbacks", "\nvoid Main::g()\n{\n}\n"}});
    EXPECT_TRUE(saved.result);
    EXPECT_EQ(saved.errors,
              row.said ? "vorn-glade: warning: " + dir.File("Main.cpp.bak") + row.said : "");
    struct stat backup;
    ASSERT_EQ(lstat(dir.File("Main.cpp.bak").c_str(), &backup), 0);
    EXPECT_TRUE(S_ISREG(backup.st_mode));
    EXPECT_EQ(backup.st_mode & 07777, 0600u);
    EXPECT_EQ(backup.st_uid, geteuid());
    EXPECT_EQ(Read_File(dir.File("Main.cpp.bak")), hand_written);
    EXPECT_EQ(Read_File(dir.File("Main.cpp")), hand_written + "\nvoid Main::g()\n{\n}\n");
    EXPECT_EQ(Read_File(dir.File("elsewhere/victim")), "victim\n");
    EXPECT_EQ(List_Files(dir.File("elsewhere")), std::vector<std::string>{"victim"});
  }
}

// What a run asks of the disk: the names it creates and the targets it renames over.
class Counting_Disk : public Real_Disk {
 public:
  int Create_Temporary(const std::string& Target, const std::string& Name) override {
    Created.push_back(Name == Target ? "in place " + Base(Target) : "temporary of " + Base(Target));
    if (Fails_In_Place && Name == Target) {
      errno = ENOSPC;
      return -1;
    }
    return Real_Disk::Create_Temporary(Target, Name);
  }
  int Rename(const std::string& Temporary, const std::string& Target) override {
    Renamed.push_back(Base(Target));
    return Real_Disk::Rename(Temporary, Target);
  }
  static std::string Base(const std::string& Path) { return Path.substr(Path.rfind('/') + 1); }
  std::vector<std::string> Created;
  std::vector<std::string> Renamed;
  bool Fails_In_Place = false;
};

// See note [empty backups]: the empty backup of a first run is created in place, with no
// temporary and no rename, where nothing stands at its name; whatever stands there (an old
// backup, a link) is replaced as any backup's name is, never followed; a backup that cannot be
// made is an error that leaves nothing behind.
TEST(SaveOutput, AnEmptyBackupIsMadeInPlaceOnlyWhereNothingStands) {
  struct Row {
    const char* name;
    void (*plant)(const Scratch_Dir& Dir);
    std::vector<std::string> created;
    std::vector<std::string> renamed;
    bool link;  // the run says that the backup replaced a link
  };
  const Row rows[] = {
      {"nothing", [](const Scratch_Dir&) {}, {"temporary of Main.h", "in place Main.h.bak"},
       {"Main.h"}, false},
      {"an old backup",
       [](const Scratch_Dir& Dir) { Write_File(Dir.File("Main.h.bak"), "older\n"); },
       {"temporary of Main.h", "temporary of Main.h.bak"}, {"Main.h.bak", "Main.h"}, false},
      {"a link to a file elsewhere",
       [](const Scratch_Dir& Dir) {
         ASSERT_EQ(symlink(Dir.File("elsewhere/victim").c_str(), Dir.File("Main.h.bak").c_str()), 0);
       },
       {"temporary of Main.h", "temporary of Main.h.bak"}, {"Main.h.bak", "Main.h"}, true},
      {"a link to a missing file elsewhere",
       [](const Scratch_Dir& Dir) {
         ASSERT_EQ(symlink(Dir.File("elsewhere/new").c_str(), Dir.File("Main.h.bak").c_str()), 0);
       },
       {"temporary of Main.h", "temporary of Main.h.bak"}, {"Main.h.bak", "Main.h"}, true},
  };
  const mode_t mask = umask(022);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Scratch_Dir dir;
    ASSERT_EQ(mkdir(dir.File("elsewhere").c_str(), 0755), 0);
    Write_File(dir.File("elsewhere/victim"), "victim\n");
    row.plant(dir);
    Counting_Disk disk;
    Saved saved = Save(dir.File("Main"), {{"h", "01", "class Main;\n"}}, {}, disk);
    EXPECT_TRUE(saved.result);
    EXPECT_EQ(saved.errors, row.link ? "vorn-glade: warning: " + dir.File("Main.h.bak") +
                                           ": a symbolic link stood at this name; the backup "
                                           "replaced it as a name, and what it pointed to is "
                                           "untouched\n"
                                     : "");
    EXPECT_EQ(disk.Created, row.created);
    EXPECT_EQ(disk.Renamed, row.renamed);
    struct stat backup;
    ASSERT_EQ(lstat(dir.File("Main.h.bak").c_str(), &backup), 0);
    EXPECT_TRUE(S_ISREG(backup.st_mode));
    EXPECT_EQ(Read_File(dir.File("Main.h.bak")), "");
    EXPECT_EQ(Read_File(dir.File("Main.h")), "class Main;\n");
    EXPECT_EQ(List_Files(dir.Path()), (std::vector<std::string>{"Main.h", "Main.h.bak"}));
    EXPECT_EQ(Read_File(dir.File("elsewhere/victim")), "victim\n");
    EXPECT_EQ(List_Files(dir.File("elsewhere")), std::vector<std::string>{"victim"});
  }
  // Made in place, it takes a new file's mode, as the temporary would have.
  {
    Scratch_Dir dir;
    Counting_Disk disk;
    EXPECT_TRUE(Save(dir.File("Main"), {{"h", "01", "class Main;\n"}}, {}, disk).result);
    EXPECT_EQ(Mode_Of(dir.File("Main.h.bak")), 0644u);
  }
  {
    Scratch_Dir dir;
    Counting_Disk disk;
    disk.Fails_In_Place = true;
    Saved saved = Save(dir.File("Main"), {{"h", "01", "class Main;\n"}}, {}, disk);
    EXPECT_FALSE(saved.result);
    EXPECT_EQ(saved.errors, "vorn-glade: error: " + dir.File("Main.h.bak") +
                                " not written: No space left on device; " + dir.File("Main.h") +
                                " is left as it was\n");
    EXPECT_TRUE(List_Files(dir.Path()).empty());
  }
  umask(mask);
}

// See note [links]: a link that another user made is not followed, to read or to write; the
// file it leads to stays as it was and the run goes on with a warning.
TEST(SaveOutput, ALinkOfAnotherUserIsLeftAloneWithAWarning) {
  if (geteuid() != 0) GTEST_SKIP() << "only root may give a link to another user";
  Scratch_Dir dir;
  ASSERT_EQ(mkdir(dir.File("elsewhere").c_str(), 0755), 0);
  Write_File(dir.File("elsewhere/victim.h"), "victim\n");
  Write_File(dir.File("elsewhere/victim.cpp"), "victim\n");
  ASSERT_EQ(symlink("elsewhere/victim.h", dir.File("Main.h").c_str()), 0);
  ASSERT_EQ(symlink("elsewhere/victim.cpp", dir.File("Main.cpp").c_str()), 0);
  ASSERT_EQ(symlink("elsewhere/new.cc", dir.File("Main.cc").c_str()), 0);
  for (const char* name : {"Main.h", "Main.cpp", "Main.cc"}) {
    ASSERT_EQ(lchown(dir.File(name).c_str(), Vorn::Test::kNobody, Vorn::Test::kNobody), 0);
  }
  Saved saved = Save(dir.File("Main"), Module_Blocks());
  EXPECT_TRUE(saved.result);
  const std::string refused = " not written: it is a symbolic link of another user\n";
  EXPECT_EQ(saved.errors, "vorn-glade: warning: " + dir.File("Main.h") + refused +
                              "vorn-glade: warning: " + dir.File("Main.cc") + refused +
                              "vorn-glade: warning: " + dir.File("Main.cpp") + refused);
  EXPECT_EQ(Read_File(dir.File("elsewhere/victim.h")), "victim\n");
  EXPECT_EQ(Read_File(dir.File("elsewhere/victim.cpp")), "victim\n");
  EXPECT_EQ(List_Files(dir.File("elsewhere")),
            (std::vector<std::string>{"victim.cpp", "victim.h"}));
  // The links stay: the listing follows them.
  EXPECT_EQ(List_Files(dir.Path()),
            (std::vector<std::string>{"Main.cpp", "Main.h", "Main.mkf", "Main.mkf.bak"}));
}

// The folder's sync only hastens what the file system does by itself; one that cannot sync
// folders still gets its files.
TEST(SaveOutput, AFailedFolderSyncStillWritesTheFile) {
  Scratch_Dir dir;
  Write_File(dir.File("Main.cpp"), "\nvoid Main::f()\n{\n}\n");
  Failing_Disk disk(Write_Step::kSyncFolder, dir.File("Main.cpp.bak"), EINVAL);
  Saved saved =
      Save(dir.File("Main"), {{"cpp", "callbacks", "\nvoid Main::g()\n{\n}\n"}}, {}, disk);
  EXPECT_TRUE(saved.result);
  EXPECT_EQ(saved.errors, "");
  EXPECT_EQ(Read_File(dir.File("Main.cpp.bak")), "\nvoid Main::f()\n{\n}\n");
  EXPECT_EQ(Read_File(dir.File("Main.cpp")), "\nvoid Main::f()\n{\n}\n\nvoid Main::g()\n{\n}\n");
}

}  // namespace
}  // namespace Vorn
