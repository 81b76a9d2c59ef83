// Root regenerating a module in a folder that another user owns and can write, through the
// built program: whatever that user plants at a name the run touches, a link or a file, the
// run gives them no power they lack. No file of root's is written, created or read into a file
// they can read, nothing new appears outside their folder, their own files stay as they were,
// and the run says on standard error what it left alone.
#include <dirent.h>
#include <gtest/gtest.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <map>
#include <string>
#include <vector>

#include "tests/test_util.h"

namespace Vorn::Test {
namespace {

const std::string kBanner =
    "\nCriando o M\xF3"
    "dulo por Wexmoor\n\n";
const std::string kHandEdit = "// hand edit\n";

// What a folder holds, by name, without following links: a file's text, a link's target.
std::map<std::string, std::string> Entries(const std::string& Folder) {
  std::map<std::string, std::string> entries;
  if (DIR* dir = opendir(Folder.c_str())) {
    while (dirent* entry = readdir(dir)) {
      const std::string name = entry->d_name;
      if (name == "." || name == "..") continue;
      const std::string path = Folder + "/" + name;
      struct stat info;
      if (lstat(path.c_str(), &info) != 0) continue;
      if (S_ISLNK(info.st_mode)) {
        char target[PATH_MAX];
        const ssize_t length = readlink(path.c_str(), target, sizeof target);
        entries[name] = "link to " + std::string(target, length > 0 ? length : 0);
      } else if (S_ISDIR(info.st_mode)) {
        entries[name] = "folder";
      } else {
        entries[name] = "file " + Read_File(path);
      }
    }
    closedir(dir);
  }
  return entries;
}

// Entry by entry, so that a failure shows only the names that differ.
void Expect_Entries(const std::map<std::string, std::string>& Actual,
                    const std::map<std::string, std::string>& Expected) {
  for (const auto& [name, what] : Expected) {
    auto found = Actual.find(name);
    if (found == Actual.end()) {
      ADD_FAILURE() << name << " is missing";
    } else {
      EXPECT_EQ(found->second, what) << name;
    }
  }
  for (const auto& [name, what] : Actual) {
    if (Expected.count(name) == 0) ADD_FAILURE() << name << " is new: " << what;
  }
}

// The owners of everything in a folder that is not theirs.
std::vector<std::string> Not_Owned_By(const std::string& Folder, uid_t Owner) {
  std::vector<std::string> others;
  for (const auto& [name, what] : Entries(Folder)) {
    struct stat info;
    if (lstat((Folder + "/" + name).c_str(), &info) == 0 && info.st_uid != Owner) {
      others.push_back(name + " of " + std::to_string(info.st_uid));
    }
  }
  return others;
}

// A root file as the checks compare it: its identity, mode, owner and text.
struct Root_File {
  ino_t Inode = 0;
  mode_t Mode = 0;
  uid_t Owner = 0;
  std::string Text;
  bool operator==(const Root_File& Other) const {
    return Inode == Other.Inode && Mode == Other.Mode && Owner == Other.Owner &&
           Text == Other.Text;
  }
};

Root_File Root_File_At(const std::string& Path) {
  Root_File file;
  struct stat info;
  if (lstat(Path.c_str(), &info) == 0) file = {info.st_ino, info.st_mode, info.st_uid, ""};
  file.Text = Read_File(Path);
  return file;
}

// A scratch folder, open to all, holding root/ (root's, with a file all may read and one only
// root may) and user/ (the user's), where a first run has written the module and the user
// has since edited its callbacks and changed its window.
class Foreign_Folder {
 public:
  Foreign_Folder() {
    EXPECT_EQ(chmod(Top.Path().c_str(), 0755), 0);
    EXPECT_EQ(mkdir(Root().c_str(), 0755), 0);
    Write_File(Root() + "/owned", "root's file\n");
    EXPECT_EQ(chmod((Root() + "/owned").c_str(), 0644), 0);
    Write_File(Root() + "/secret", "root's secret\n");
    EXPECT_EQ(chmod((Root() + "/secret").c_str(), 0600), 0);
    EXPECT_EQ(mkdir(User().c_str(), 0755), 0);
    EXPECT_EQ(chown(User().c_str(), kNobody, kNobody), 0);
    Users_File("Main.glade", One_Button_Window());
    Run_Result first = Run_Set_Up(User());
    EXPECT_EQ(first.Status, 0) << first.Err;
    Users_File("Main.cpp", Read_File(User("Main.cpp")) + kHandEdit);
    Users_File("Main.glade", Two_Button_Window());
  }

  std::string Root() const { return Top.File("root"); }
  std::string User() const { return Top.File("user"); }
  std::string User(const std::string& Name) const { return User() + "/" + Name; }

  // Writes a file of the user's in their folder.
  void Users_File(const std::string& Name, const std::string& Text) const {
    Write_File(User(Name), Text);
    EXPECT_EQ(chown(User(Name).c_str(), kNobody, kNobody), 0);
  }
  // The user puts a link of theirs at Name, in place of what stood there.
  void Users_Link(const std::string& Name, const std::string& Target) const {
    unlink(User(Name).c_str());
    ASSERT_EQ(symlink(Target.c_str(), User(Name).c_str()), 0);
    ASSERT_EQ(lchown(User(Name).c_str(), kNobody, kNobody), 0);
  }

  std::map<std::string, Root_File> Root_Files() const {
    return {{"owned", Root_File_At(Root() + "/owned")},
            {"secret", Root_File_At(Root() + "/secret")}};
  }
  std::map<std::string, std::string> Outside() const { return Entries(Top.Path()); }

 private:
  Scratch_Dir Top;
};

const char* const kNeeds = "needs root, and a TMPDIR that user 65534 can reach";

// The checks need root, and a temporary folder that the user can reach (TMPDIR below /root
// is not).
bool Set_Up_As_Root() {
  if (geteuid() != 0) return false;
  Scratch_Dir probe;
  if (chmod(probe.Path().c_str(), 0755) != 0) return false;
  const pid_t child = fork();
  if (child == 0) {
    const bool nobody = setgroups(0, nullptr) == 0 && setgid(kNobody) == 0 && setuid(kNobody) == 0;
    _exit(nobody && access(probe.Path().c_str(), X_OK) == 0 ? 0 : 1);
  }
  int status = 0;
  return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

const std::vector<std::string> kOutputs = {"Main.h",   "Main.cc",      "Main.cpp",
                                           "Main.hh",  "Main.members", "Main.mkf"};

// A link of the user's at every name a run touches, to each of three targets: a file of root's
// that all may read, a missing file in root's folder and a file only root may read.
TEST(ForeignFolder, ALinkAtAnyNameTheRunTouchesGivesTheFoldersOwnerNothing) {
  if (!Set_Up_As_Root()) GTEST_SKIP() << kNeeds;
  // kEarlierName: a temporary's name of an earlier version, which this run has no use for.
  enum class Kind { kOutput, kBackup, kLock, kTemporary, kEarlierName };
  struct Name {
    std::string name;
    Kind kind;
  };
  std::vector<Name> names;
  for (const std::string& output : kOutputs) names.push_back({output, Kind::kOutput});
  for (const std::string& output : kOutputs) names.push_back({output + ".bak", Kind::kBackup});
  names.push_back({".Main.vorn-glade.lock", Kind::kLock});
  for (const char* temporary :
       {"Main.h.vorn-glade-tmp-Ab3xY9", "Main.cpp.bak.vorn-glade-tmp-Ab3xY9"}) {
    names.push_back({temporary, Kind::kTemporary});
  }
  for (const char* earlier : {"Main.h.tmp-abcdef", "Main.cpp.bak.tmp-Zz9912"}) {
    names.push_back({earlier, Kind::kEarlierName});
  }
  struct Target {
    const char* name;
    const char* path;   // under root/
    const char* cause;  // why an output is left alone
  };
  const Target targets[] = {
      {"a file of root's", "owned", "Permission denied"},
      {"a missing file in root's folder", "new", "Permission denied"},
      {"a file only root may read", "secret", "it cannot be opened (Permission denied)"},
  };

  // What the run writes with nothing planted.
  std::map<std::string, std::string> converted;
  {
    Foreign_Folder twin;
    ASSERT_EQ(Run_Set_Up(twin.User()).Status, 0);
    converted = Entries(twin.User());
  }
  ASSERT_NE(converted.at("Main.cpp").find(kHandEdit), std::string::npos);
  for (const Name& name : names) {
    for (const Target& target : targets) {
      SCOPED_TRACE(name.name + " to " + target.name);
      Foreign_Folder folder;
      const std::string pointed = folder.Root() + "/" + target.path;
      ASSERT_NO_FATAL_FAILURE(folder.Users_Link(name.name, pointed));
      const std::map<std::string, std::string> before = Entries(folder.User());
      const std::map<std::string, Root_File> root_files = folder.Root_Files();
      const std::map<std::string, std::string> outside = folder.Outside();

      Run_Result run = Run_Set_Up(folder.User());

      EXPECT_EQ(folder.Root_Files(), root_files);
      EXPECT_EQ(Entries(folder.Root()), (std::map<std::string, std::string>{
                                            {"owned", "file root's file\n"},
                                            {"secret", "file root's secret\n"}}));
      EXPECT_EQ(folder.Outside(), outside);
      EXPECT_EQ(Not_Owned_By(folder.User(), kNobody), std::vector<std::string>{});
      std::map<std::string, std::string> expected = converted;
      std::string err;
      int status = 0;
      switch (name.kind) {
        case Kind::kOutput:
          // The link stays and leads nowhere the run wrote; the backup keeps the text it had.
          expected[name.name] = "link to " + pointed;
          expected[name.name + ".bak"] = before.at(name.name + ".bak");
          err = "vorn-glade: warning: " + name.name + " not written: " + target.cause + "\n";
          break;
        case Kind::kBackup: {
          // Replaced as a name, when its file changes: the backup is where the link was.
          // An output that stays as it was keeps its backup's name untouched, and quiet.
          const std::string output = name.name.substr(0, name.name.size() - 4);
          if (before.at(output) == converted.at(output)) {
            expected[name.name] = "link to " + pointed;
          } else {
            err = "vorn-glade: warning: " + name.name +
                  ": a symbolic link stood at this name; the backup replaced it as a name, and "
                  "what it pointed to is untouched\n";
          }
          break;
        }
        case Kind::kLock:
          expected = before;
          err =
              "vorn-glade: error: Main not written: its lock .Main.vorn-glade.lock cannot be "
              "opened (Too many levels of symbolic links); none of its files is changed\n";
          status = 255;
          break;
        case Kind::kTemporary:
          expected[name.name] = "link to " + pointed;
          err = "vorn-glade: warning: " + name.name +
                ": a symbolic link stands at a temporary's name; it is left alone\n";
          break;
        case Kind::kEarlierName:
          expected[name.name] = "link to " + pointed;
          break;
      }
      Expect_Entries(Entries(folder.User()), expected);
      EXPECT_EQ(run.Out, kBanner);
      EXPECT_EQ(run.Err, err);
      EXPECT_EQ(run.Status, status);
    }
  }
}

// A file at a name the run makes for itself that no run of this program left there: the run
// sweeps its leftovers as the folder's owner, so a file of root's or of a third user's with a
// temporary's name is no leftover, and it says so; nor is a file of the user's with an earlier
// version's name, a name this run has no use for.
TEST(ForeignFolder, AFileAtANameTheRunMakesStaysWhenNoRunLeftIt) {
  if (!Set_Up_As_Root()) GTEST_SKIP() << kNeeds;
  struct Row {
    const char* name;
    const char* file;
    uid_t owner;
    const char* err;
  };
  const Row rows[] = {
      {"an earlier version's temporary name", "Main.h.tmp-abcdef", kNobody, ""},
      {"an earlier version's temporary name of a backup", "Main.cpp.bak.tmp-Zz9912", kNobody, ""},
      {"a temporary's name, root's file", "Main.h.vorn-glade-tmp-Ab3xY9", 0,
       "vorn-glade: warning: Main.h.vorn-glade-tmp-Ab3xY9: a file of user 0 stands at a "
       "temporary's name; it is left alone\n"},
      {"a temporary's name, a third user's file", "Main.cpp.vorn-glade-tmp-Ab3xY9", kNobody - 1,
       "vorn-glade: warning: Main.cpp.vorn-glade-tmp-Ab3xY9: a file of user 65533 stands at a "
       "temporary's name; it is left alone\n"},
      {"the lock's name, a file with text", ".Main.vorn-glade.lock", kNobody, ""},
  };
  std::map<std::string, std::string> converted;
  {
    Foreign_Folder twin;
    ASSERT_EQ(Run_Set_Up(twin.User()).Status, 0);
    converted = Entries(twin.User());
  }
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Foreign_Folder folder;
    folder.Users_File(row.file, "kept\n");
    ASSERT_EQ(chown(folder.User(row.file).c_str(), row.owner, row.owner), 0);
    Run_Result run = Run_Set_Up(folder.User());
    std::map<std::string, std::string> expected = converted;
    expected[row.file] = "file kept\n";
    Expect_Entries(Entries(folder.User()), expected);
    struct stat info;
    ASSERT_EQ(lstat(folder.User(row.file).c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, row.owner);
    EXPECT_EQ(run.Err, row.err);
    EXPECT_EQ(run.Status, 0);
  }
}

// Files the user plants beside links of theirs: a backup open to all, where the text of a file
// only root may read would land; and a callbacks file that leads to that file.
TEST(ForeignFolder, NoTextTheFoldersOwnerCannotReadReachesAFileTheyCan) {
  if (!Set_Up_As_Root()) GTEST_SKIP() << kNeeds;
  struct Row {
    const char* name;
    const char* link;  // at this output, to root/secret
    std::string err;
  };
  const Row rows[] = {
      {"callbacks", "Main.cpp",
       "vorn-glade: warning: Main.cpp not written: it cannot be opened (Permission denied)\n"},
      {"header", "Main.h",
       "vorn-glade: warning: Main.h not written: it cannot be opened (Permission denied)\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Foreign_Folder folder;
    const std::string backup = std::string(row.link) + ".bak";
    folder.Users_File(backup, "older\n");
    ASSERT_EQ(chmod(folder.User(backup).c_str(), 0666), 0);
    ASSERT_NO_FATAL_FAILURE(folder.Users_Link(row.link, folder.Root() + "/secret"));
    const std::map<std::string, Root_File> root_files = folder.Root_Files();
    Run_Result run = Run_Set_Up(folder.User());
    EXPECT_EQ(folder.Root_Files(), root_files);
    EXPECT_EQ(Read_File(folder.User(backup)), "older\n");
    for (const auto& [name, what] : Entries(folder.User())) {
      EXPECT_EQ(what.find("root's secret"), std::string::npos) << name;
    }
    EXPECT_EQ(run.Err, row.err);
    EXPECT_EQ(run.Status, 0);
  }
}

// The owners of the folders on the module's path count, not only the folder's own: the user
// who owns a folder above it can swap the folder for a link at any moment.
TEST(ForeignFolder, AFolderOnTheModulesPathThatAnotherUserOwnsCounts) {
  if (!Set_Up_As_Root()) GTEST_SKIP() << kNeeds;
  struct Row {
    const char* name;
    uid_t inner_owner;  // of user/inner, which holds the module
    std::string err;
    int status;
  };
  const std::string refused = " not written: Permission denied\n";
  const Row rows[] = {
      // Its owner can rename it away and put a folder of theirs, or a link, in its place.
      {"a folder of root's in the user's", 0,
       "vorn-glade: warning: inner/Main.mkf" + refused + "vorn-glade: warning: inner/Main.h" +
           refused + "vorn-glade: warning: inner/Main.cc" + refused +
           "vorn-glade: warning: inner/Main.cpp" + refused +
           "vorn-glade: warning: inner/Main.members" + refused +
           "vorn-glade: warning: inner/Main.hh" + refused,
       0},
      // The Glade file in it is not read: neither user's identity is enough.
      {"a folder of a third user's in the user's", kNobody - 1,
       "vorn-glade: inner/Main.glade: error: not read: the folders on its path belong to more "
       "than one other user (65533, 65534)\n",
       255},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Foreign_Folder folder;
    const std::string inner = folder.User("inner");
    ASSERT_EQ(mkdir(inner.c_str(), 0755), 0);
    ASSERT_EQ(chown(inner.c_str(), row.inner_owner, row.inner_owner), 0);
    Write_File(inner + "/Main.glade", One_Button_Window());
    const std::map<std::string, std::string> outside = folder.Outside();
    Run_Setup setup;
    setup.Arguments = {"vorn-glade", "inner/Main.glade"};
    Run_Result run = Run_Set_Up(folder.User(), setup);
    EXPECT_EQ(Entries(inner), (std::map<std::string, std::string>{
                                  {"Main.glade", "file " + One_Button_Window()}}));
    EXPECT_EQ(folder.Outside(), outside);
    EXPECT_EQ(run.Err, row.err);
    EXPECT_EQ(run.Status, row.status);
  }
}

// Every regular file below Folder, its path from there, whose text holds Text.
std::vector<std::string> Files_Holding(const std::string& Folder, const std::string& Text,
                                       const std::string& Prefix = "") {
  std::vector<std::string> found;
  for (const auto& [name, what] : Entries(Folder)) {
    if (what == "folder") {
      for (std::string& inner : Files_Holding(Folder + "/" + name, Text, Prefix + name + "/")) {
        found.push_back(std::move(inner));
      }
    } else if (what.rfind("file ", 0) == 0 && what.find(Text) != std::string::npos) {
      found.push_back(Prefix + name);
    }
  }
  return found;
}

// A link of Owner's at root/drop/Main.glade, root's folder that all may write, to Target.
void Drop_Link(const Foreign_Folder& Folder, const std::string& Target, uid_t Owner) {
  const std::string drop = Folder.Root() + "/drop";
  ASSERT_EQ(mkdir(drop.c_str(), 0777), 0);
  ASSERT_EQ(chmod(drop.c_str(), 0777), 0);
  ASSERT_EQ(symlink(Target.c_str(), (drop + "/Main.glade").c_str()), 0);
  ASSERT_EQ(lchown((drop + "/Main.glade").c_str(), Owner, Owner), 0);
}

// The inputs of a run: a Glade file or a rule document that the user leads to a file only
// root may read, or that pulls one in, is read with the user's identity, and none of its text
// reaches a file they can read. One that root names in its own folders is root's to give.
TEST(ForeignFolder, AnInputInTheUsersHandsIsReadAsThem) {
  if (!Set_Up_As_Root()) GTEST_SKIP() << kNeeds;
  const std::string secret = "root-secret-7f3a";
  const std::string secret_window =
      Window("  <property name=\"title\">" + secret + "</property>\n" +
             Button("button1", "on_button1_clicked"));
  const std::string secret_rules =
      "<vorn-glade><widget><txt..01>" + secret + " &lt;id&gt;\\n</txt..01></widget></vorn-glade>\n";
  const std::vector<std::string> root_only = {"root/secret-rules.xml", "root/secret.glade"};
  const std::string not_parsed = kBanner + "\nError: Source document not parsed successfully.\n\n";
  struct Row {
    const char* name;
    void (*prepare)(const Foreign_Folder& Folder);
    std::vector<std::string> arguments;
    bool unprivileged;
    std::string out;
    std::string err;
    int status;
    std::vector<std::string> holding;  // beside root_only, the files with the secret in them
  };
  const Row rows[] = {
      {"the source, a link of the user's to a file only root may read",
       [](const Foreign_Folder& Folder) {
         Folder.Users_Link("Main.glade", Folder.Root() + "/secret.glade");
       },
       {"vorn-glade", "Main.glade"},
       false,
       not_parsed,
       "vorn-glade: Main.glade: error: Permission denied\n"
       "vorn-glade: Main.glade: read as user 65534, who can change its folder or a "
       "link on its path\n",
       255,
       {}},
      // The user can rename a link of root's to any name in their folder.
      {"the source, a link of root's in the user's folder",
       [](const Foreign_Folder& Folder) {
         Folder.Users_Link("Main.glade", Folder.Root() + "/secret.glade");
         ASSERT_EQ(lchown(Folder.User("Main.glade").c_str(), 0, 0), 0);
       },
       {"vorn-glade", "Main.glade"},
       false,
       not_parsed,
       "vorn-glade: Main.glade: error: Permission denied\n"
       "vorn-glade: Main.glade: read as user 65534, who can change its folder or a "
       "link on its path\n",
       255,
       {}},
      // Missing for them is missing for root as well: no line says it was read as them.
      {"the source, missing in the user's folder",
       [](const Foreign_Folder&) {},
       {"vorn-glade", "Gone.glade"},
       false,
       not_parsed,
       "vorn-glade: Gone.glade: error: No such file or directory\n",
       255,
       {}},
      {"the rule document, a link of the user's to one only root may read",
       [](const Foreign_Folder& Folder) {
         Folder.Users_Link("rules.xml", Folder.Root() + "/secret-rules.xml");
       },
       {"vorn-glade", "--rules", "rules.xml", "Main.glade"},
       false,
       kBanner + "\nError: Rules document not parsed successfully.\n\n",
       "vorn-glade: rules.xml: error: Permission denied\n"
       "vorn-glade: rules.xml: read as user 65534, who can change its folder or a "
       "link on its path\n",
       255,
       {}},
      {"the source, a link of the user's in a folder of root's that all may write",
       [](const Foreign_Folder& Folder) {
         Drop_Link(Folder, Folder.Root() + "/secret.glade", kNobody);
       },
       {"vorn-glade", "../root/drop/Main.glade"},
       false,
       not_parsed,
       "vorn-glade: ../root/drop/Main.glade: error: Permission denied\n"
       "vorn-glade: ../root/drop/Main.glade: read as user 65534, who can change its folder or a "
       "link on its path\n",
       255,
       {}},
      {"an external entity of the source's to a file only root may read",
       [](const Foreign_Folder& Folder) {
         Folder.Users_File("Main.glade", Window("  <property name=\"title\">&p;</property>\n",
                                                "<!DOCTYPE glade-interface [<!ENTITY p SYSTEM \"" +
                                                    Folder.Root() + "/secret.glade\">]>\n"));
       },
       {"vorn-glade", "Main.glade"},
       false,
       kBanner,
       "",
       0,
       {}},
      {"an XInclude of a file only root may read",
       [](const Foreign_Folder& Folder) {
         Folder.Users_File("Main.glade",
                           Window("  <property name=\"title\"><xi:include "
                                  "xmlns:xi=\"http://www.w3.org/2001/XInclude\" href=\"" +
                                  Folder.Root() + "/secret.glade\" parse=\"text\"/></property>\n"));
       },
       {"vorn-glade", "Main.glade"},
       false,
       kBanner,
       "",
       0,
       {}},
      // A run of the user's own follows no link of a third user's to a file of theirs.
      {"a run of the user's, the source a link of another user's in a folder all may write",
       [](const Foreign_Folder& Folder) {
         Folder.Users_File("private.glade", Read_File(Folder.Root() + "/secret.glade"));
         ASSERT_EQ(chmod(Folder.User("private.glade").c_str(), 0600), 0);
         Drop_Link(Folder, Folder.User("private.glade"), kNobody - 1);
       },
       {"vorn-glade", "../root/drop/Main.glade"},
       true,
       not_parsed,
       "vorn-glade: ../root/drop/Main.glade: error: not read: it is a symbolic link of another "
       "user\n",
       255,
       {"user/private.glade"}},
      // Root names a rule document of its own: its text is root's to give, as a copy would be.
      {"a rule document only root may read, in a folder of root's",
       [](const Foreign_Folder&) {},
       {"vorn-glade", "--rules", "../root/secret-rules.xml", "Main.glade"},
       false,
       kBanner,
       "",
       0,
       {"user/Main.txt"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Foreign_Folder folder;
    Write_File(folder.Root() + "/secret.glade", secret_window);
    Write_File(folder.Root() + "/secret-rules.xml", secret_rules);
    const std::string top = folder.Root() + "/..";
    for (const std::string& name : root_only) {
      ASSERT_EQ(chmod((top + "/" + name).c_str(), 0600), 0);
    }
    ASSERT_NO_FATAL_FAILURE(row.prepare(folder));
    const std::map<std::string, Root_File> root_files = folder.Root_Files();
    const std::map<std::string, std::string> before = Entries(folder.User());
    const std::vector<std::string> not_theirs = Not_Owned_By(folder.User(), kNobody);
    Run_Setup setup;
    setup.Arguments = row.arguments;
    setup.Unprivileged = row.unprivileged;
    Run_Result run = Run_Set_Up(folder.User(), setup);
    std::vector<std::string> holding = root_only;
    holding.insert(holding.end(), row.holding.begin(), row.holding.end());
    std::sort(holding.begin(), holding.end());
    EXPECT_EQ(Files_Holding(top, secret), holding);
    EXPECT_EQ(folder.Root_Files(), root_files);
    EXPECT_EQ(Not_Owned_By(folder.User(), kNobody), not_theirs);
    if (row.status != 0) Expect_Entries(Entries(folder.User()), before);
    EXPECT_EQ(run.Out, row.out);
    EXPECT_EQ(run.Err, row.err);
    EXPECT_EQ(run.Status, row.status);
  }
}

}  // namespace
}  // namespace Vorn::Test
