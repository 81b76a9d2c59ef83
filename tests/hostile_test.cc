// Hostile and broken input, run through the built program as a user would meet it: every
// case ends with a clear error and status 255, or with a sound conversion; none crashes,
// hangs, loads what it must not, or costs a file that was already there.
#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/test_util.h"

namespace Vorn::Test {
namespace {

const std::string kBanner = "\nCriando o M\xF3" "dulo por Wexmoor\n\n";
const std::string kNotParsed = kBanner + "\nError: Source document not parsed successfully.\n\n";
const std::vector<std::string> kOutputKinds = {"cc", "cpp", "h", "hh", "members", "mkf"};

// The user that runs the program when a case needs file permissions to hold (root ignores them).
constexpr uid_t kNobody = 65534;
// Stops a runaway child instead of letting it hang the suite; no case needs a second of it.
constexpr rlim_t kCpuSecondsAllowed = 60;

std::string Window(const std::string& Inside, const std::string& Prolog = "") {
  return "<?xml version=\"1.0\"?>\n" + Prolog +
         "<glade-interface>\n"
         "<widget class=\"GtkWindow\" id=\"window1\">\n"
         "  <property name=\"visible\">True</property>\n" +
         Inside +
         "</widget>\n"
         "</glade-interface>\n";
}

std::string Button(const std::string& Id, const std::string& Handler) {
  return "  <child>\n"
         "    <widget class=\"GtkButton\" id=\"" + Id + "\">\n"
         "      <property name=\"label\">" + Id + "</property>\n"
         "      <signal name=\"clicked\" handler=\"" + Handler + "\"/>\n"
         "    </widget>\n"
         "  </child>\n";
}

struct Limits {
  rlim_t File_Size = RLIM_INFINITY;  // RLIMIT_FSIZE, with SIGXFSZ ignored
  bool Unprivileged = false;         // run as nobody when the suite runs as root
};

// Runs vorn-glade Main.glade in Folder under Limits. Standard output and error go to files
// outside Folder, so that Folder holds only what the program wrote.
Run_Result Run_Limited(const std::string& Folder, const Limits& Limit) {
  Scratch_Dir logs;
  const std::string out_path = logs.File("out");
  const std::string err_path = logs.File("err");
  Run_Result result;
  pid_t child = fork();
  if (child == 0) {
    int out = open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    int err = open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (out < 0 || err < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0) _exit(127);
    rlimit cpu = {kCpuSecondsAllowed, kCpuSecondsAllowed};
    setrlimit(RLIMIT_CPU, &cpu);
    if (Limit.File_Size != RLIM_INFINITY) {
      signal(SIGXFSZ, SIG_IGN);
      rlimit size = {Limit.File_Size, Limit.File_Size};
      if (setrlimit(RLIMIT_FSIZE, &size) != 0) _exit(127);
    }
    if (Limit.Unprivileged && geteuid() == 0) {
      if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(127);
    }
    if (chdir(Folder.c_str()) != 0) _exit(127);
    char program[] = "vorn-glade";
    char argument[] = "Main.glade";
    char* argv[] = {program, argument, nullptr};
    execv(VORN_GLADE_BIN, argv);
    _exit(127);
  }
  int status = 0;
  waitpid(child, &status, 0);
  result.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.Out = Read_File(out_path);
  result.Err = Read_File(err_path);
  return result;
}

Run_Result Run_Plain(const std::string& Folder) { return Run_Limited(Folder, Limits{}); }

// True once the built-in rules write the files of a plain window; until then the cases that
// need output have nothing to look at.
bool Rules_Write_Files() {
  static const bool writes = [] {
    Scratch_Dir dir;
    Write_File(dir.File("Main.glade"), Window(Button("button1", "on_button1_clicked")));
    return Run_Plain(dir.Path()).Status == 0 && File_Exists(dir.File("Main.h"));
  }();
  return writes;
}

#define SKIP_UNTIL_RULES_WRITE_FILES() \
  if (!Rules_Write_Files()) GTEST_SKIP() << "the built-in rules write no files yet"

// No sanitizer and no runtime check spoke.
void Expect_No_Report(const Run_Result& Result) {
  EXPECT_EQ(Result.Err.find("Sanitizer"), std::string::npos) << Result.Err;
  EXPECT_EQ(Result.Err.find("runtime error"), std::string::npos) << Result.Err;
}

// Bytes that no XML parser accepts, the same on every run.
std::string Garbage(std::size_t Size) {
  std::string bytes;
  std::uint32_t state = 12345;
  for (std::size_t i = 0; i < Size; ++i) {
    state = state * 1103515245u + 12345u;
    bytes.push_back(static_cast<char>(state >> 24));
  }
  bytes[3] = '\0';
  return bytes;
}

std::string Repeat(const std::string& Text, std::size_t Times) {
  std::string result;
  result.reserve(Text.size() * Times);
  for (std::size_t i = 0; i < Times; ++i) result += Text;
  return result;
}

// Nine levels of ten references each: a billion "lol"s if anything expanded them.
std::string Entity_Bomb() {
  std::string declarations = "<!ENTITY lol0 \"lol\">";
  for (int level = 1; level <= 9; ++level) {
    declarations += "<!ENTITY lol" + std::to_string(level) + " \"" +
                    Repeat("&lol" + std::to_string(level - 1) + ";", 10) + "\">";
  }
  return Window("  <property name=\"title\">&lol9;</property>\n",
                "<!DOCTYPE glade-interface [" + declarations + "]>\n");
}

TEST(Hostile, UnreadableInputEndsWithTheParseError) {
  struct Row {
    const char* name;
    std::string glade;
  };
  const Row rows[] = {
      {"empty file", ""},
      {"binary garbage", Garbage(4096)},
      {"byte-order mark alone", "\xEF\xBB\xBF"},
      {"truncated document", Window("").substr(0, 80)},
      {"nesting deeper than the parser allows",
       "<glade-interface>" + Repeat("<child>", 10000) + Repeat("</child>", 10000) +
           "</glade-interface>"},
      // libxml2 refuses the nested references outright; nothing may expand them.
      {"entity expansion bomb", Entity_Bomb()},
      {"entity that refers to itself",
       Window("  <property name=\"title\">&a;</property>\n",
              "<!DOCTYPE glade-interface [<!ENTITY a \"x&a;\">]>\n")},
      {"external entity in an attribute",
       Window("  <signal name=\"clicked\" handler=\"&p;\"/>\n",
              "<!DOCTYPE glade-interface [<!ENTITY p SYSTEM \"file:///etc/passwd\">]>\n")},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Scratch_Dir dir;
    Write_File(dir.File("Main.glade"), row.glade);
    Run_Result run = Run_Plain(dir.Path());
    EXPECT_EQ(run.Out, kNotParsed);
    EXPECT_EQ(run.Status, 255);
    Expect_No_Report(run);
    EXPECT_EQ(List_Files(dir.Path()), std::vector<std::string>{"Main.glade"});
  }
}

TEST(Hostile, SourceThatIsNoFileEndsWithTheParseError) {
  struct Row {
    const char* name;
    void (*make)(const std::string& Path);
  };
  const Row rows[] = {
      {"a folder", [](const std::string& Path) { mkdir(Path.c_str(), 0700); }},
      // An endless stream must not keep the parser reading.
      {"an endless stream of NUL bytes",
       [](const std::string& Path) { (void)!symlink("/dev/zero", Path.c_str()); }},
      {"a link to nothing",
       [](const std::string& Path) { (void)!symlink("missing.glade", Path.c_str()); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Scratch_Dir dir;
    row.make(dir.File("Main.glade"));
    Run_Result run = Run_Plain(dir.Path());
    EXPECT_EQ(run.Out, kNotParsed);
    EXPECT_EQ(run.Status, 255);
    EXPECT_EQ(List_Files(dir.Path()), std::vector<std::string>{});
  }
}

// Whatever the rules read of these windows, nothing from outside the Glade file may reach an
// output: no external entity, external DTD or XInclude is ever loaded.
TEST(Hostile, ExternalContentIsNeverLoaded) {
  const std::string secret = "root:x:0:0:secret-marker";
  struct Row {
    const char* name;
    std::string prolog;
    std::string inside;
  };
  const Row rows[] = {
      {"external entity /etc/passwd",
       "<!DOCTYPE glade-interface [<!ENTITY p SYSTEM \"file:///etc/passwd\">]>\n",
       "  <property name=\"title\">&p;</property>\n"},
      {"external entity beside the file",
       "<!DOCTYPE glade-interface [<!ENTITY p SYSTEM \"secret.txt\">]>\n",
       "  <property name=\"title\">&p;</property>\n" + Button("button1", "on_button1_clicked")},
      {"external parameter entity",
       "<!DOCTYPE glade-interface [<!ENTITY % p SYSTEM \"secret.dtd\"> %p;]>\n",
       "  <property name=\"title\">&q;</property>\n"},
      {"external DTD declaring an entity",
       "<!DOCTYPE glade-interface SYSTEM \"secret.dtd\">\n",
       "  <property name=\"title\">&q;</property>\n"},
      {"XInclude of a text file", "",
       "  <property name=\"title\"><xi:include xmlns:xi=\"http://www.w3.org/2001/XInclude\" "
       "href=\"secret.txt\" parse=\"text\"/></property>\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Scratch_Dir dir;
    Write_File(dir.File("secret.txt"), secret + "\n");
    Write_File(dir.File("secret.dtd"), "<!ENTITY q \"" + secret + "\">\n");
    Write_File(dir.File("Main.glade"), Window(row.inside, row.prolog));
    Run_Result run = Run_Plain(dir.Path());
    Expect_No_Report(run);
    // A document that leans on an undeclared entity may be refused; it may not be loaded.
    if (run.Status != 0) {
      EXPECT_EQ(run.Out, kNotParsed);
      EXPECT_EQ(run.Status, 255);
    } else if (Rules_Write_Files()) {
      EXPECT_TRUE(File_Exists(dir.File("Main.h")));
    }
    for (const std::string& name : List_Files(dir.Path())) {
      if (name == "secret.txt" || name == "secret.dtd" || name == "Main.glade") continue;
      SCOPED_TRACE(name);
      const std::string text = Read_File(dir.File(name));
      EXPECT_EQ(text.find("root:"), std::string::npos);
      EXPECT_EQ(text.find("secret-marker"), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace Vorn::Test
