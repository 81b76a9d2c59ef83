// Hostile and broken input, run through the built program as a user would meet it: every
// case ends with a clear error and status 255, or with a sound conversion; none crashes,
// hangs, loads what it must not, or costs a file that was already there.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tests/test_util.h"

namespace Vorn::Test {
namespace {

const std::string kBanner =
    "\nCriando o M\xF3"
    "dulo por Wexmoor\n\n";
const std::string kNotParsed = kBanner + "\nError: Source document not parsed successfully.\n\n";
const std::vector<std::string> kOutputKinds = {"cc", "cpp", "h", "hh", "members", "mkf"};

Run_Result Run_Plain(const std::string& Folder) { return Run_Set_Up(Folder); }

Run_Setup Unprivileged() {
  Run_Setup setup;
  setup.Unprivileged = true;
  return setup;
}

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
      {"nesting deeper than the parser allows", "<glade-interface>" + Repeat("<child>", 10000) +
                                                    Repeat("</child>", 10000) +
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
      {"external DTD declaring an entity", "<!DOCTYPE glade-interface SYSTEM \"secret.dtd\">\n",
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
    } else {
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

std::map<std::string, std::string> Outputs_Of(const Scratch_Dir& Dir) {
  std::map<std::string, std::string> texts;
  for (const std::string& name : List_Files(Dir.Path())) {
    if (name != "Main.glade") texts[name] = Read_File(Dir.File(name));
  }
  return texts;
}

void Remove_Backups(const Scratch_Dir& Dir) {
  for (const std::string& name : List_Files(Dir.Path())) {
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".bak") == 0) {
      unlink(Dir.File(name).c_str());
    }
  }
}

// A sound conversion: status 0, every kind of file written, and a rerun on the unchanged
// file writes nothing, not even a backup.
void Expect_Sound_Conversion(const Scratch_Dir& Dir) {
  Run_Result first = Run_Plain(Dir.Path());
  EXPECT_EQ(first.Out, kBanner);
  EXPECT_EQ(first.Status, 0) << first.Err;
  Expect_No_Report(first);
  for (const std::string& kind : kOutputKinds) {
    EXPECT_TRUE(File_Exists(Dir.File("Main." + kind))) << kind;
  }
  Remove_Backups(Dir);
  const std::map<std::string, std::string> written = Outputs_Of(Dir);
  Run_Result again = Run_Plain(Dir.Path());
  EXPECT_EQ(again.Status, 0) << again.Err;
  EXPECT_EQ(Outputs_Of(Dir), written);
}

std::string Nested_Boxes(int Depth) {
  std::string inside = "  <property name=\"title\">deep</property>\n";
  for (int level = Depth; level >= 1; --level) {
    inside = "<child>\n<widget class=\"GtkVBox\" id=\"box" + std::to_string(level) + "\">\n" +
             inside + "</widget>\n</child>\n";
  }
  return inside;
}

// Values of any size and number, at any depth the parser takes, and texts in any script
// convert whole: nothing is cut off, and the files come out the same on every run.
TEST(Hostile, LargeAndForeignWindowsConvertSoundly) {
  const std::string big(200 * 1024, 'x');
  struct Row {
    const char* name;
    std::string glade;
    std::string file;      // a file that must hold
    std::string expected;  // this text (ISO-8859-1, as on disk)
  };
  const Row rows[] = {
      {"attribute of 200 kB", Window(Button("b" + big, "on_" + big + "_clicked")), "Main.cpp",
       "::on_" + big + "_clicked("},
      {"text of 200 kB", Window("  <property name=\"title\">T" + big + "E</property>\n"), "Main.cc",
       "TXT(\"T" + big + "E\")"},
      {"300,000 siblings",
       Window("  <child>\n" + Repeat("<placeholder/>\n", 300000) + "  </child>\n" +
              Button("last", "on_last_clicked")),
       "Main.cpp", "::on_last_clicked("},
      // The parser takes 255 levels; two per box.
      {"nesting just inside the parser's limit", Window(Nested_Boxes(120)), "Main.h",
       "VBox box120;"},
      {"characters outside ISO-8859-1",
       Window("  <property name=\"title\">Pre\xC3\xA7o \xE2\x82\xAC \xE6\xBC\xA2\xE5\xAD\x97 "
              "\xF0\x9F\x98\x80 fim</property>\n" +
              Button("button1", "on_button1_clicked")),
       // The text macro takes ISO-8859-1, which cannot hold this title: it goes as UTF-8.
       "Main.cc",
       "TXT8(\"Pre\\303\\247o \\342\\202\\254 \\346\\274\\242\\345\\255\\227 "
       "\\360\\237\\230\\200 fim\")"},
      {"a document in ISO-8859-1",
       "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<glade-interface>\n"
       "<widget class=\"GtkWindow\" id=\"window1\">\n"
       "  <property name=\"title\">Sauda\xE7\xE3o</property>\n</widget>\n</glade-interface>\n",
       "Main.cc", "TXT(\"Sauda\xE7\xE3o\")"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Scratch_Dir dir;
    Write_File(dir.File("Main.glade"), row.glade);
    Expect_Sound_Conversion(dir);
    EXPECT_NE(Read_File(dir.File(row.file)).find(row.expected), std::string::npos);
  }
}

// The state of a path that a run must not touch: its kind, mode and content.
std::string Snapshot(const std::string& Path) {
  struct stat info;
  if (lstat(Path.c_str(), &info) != 0) return "absent";
  std::string state =
      (S_ISDIR(info.st_mode) ? "folder " : "file ") + std::to_string(info.st_mode & 07777) + " ";
  if (S_ISDIR(info.st_mode)) {
    for (const std::string& name : List_Files(Path)) state += name + ",";
    return state;
  }
  return state + Read_File(Path);
}

const std::string kFirstWindow = Window(Button("button1", "on_button1_clicked"));
const std::string kSecondWindow =
    Window(Button("button1", "on_button1_clicked") + Button("button2", "on_button2_clicked"));

// An output that has to change but is refused (not a regular file, read-only, in a folder that
// cannot be written) is left exactly as it was with a warning that names it, and the run still
// succeeds; the files that can be written are.
TEST(Hostile, UnwritableOutputsAreLeftAsTheyWere) {
  if (!Runner_Reaches_Program()) GTEST_SKIP() << "user " << kNobody << " cannot run the program";
  struct Row {
    const char* name;
    void (*block)(const Scratch_Dir& Dir);  // after a first run, before the second
    std::vector<std::string> untouched;
    std::string updated;  // a file that the second run must still rewrite; empty for none
    int status;
  };
  const Row rows[] = {
      {"output path is a folder",
       [](const Scratch_Dir& Dir) {
         unlink(Dir.File("Main.h").c_str());
         mkdir(Dir.File("Main.h").c_str(), 0755);
       },
       {"Main.h"},
       "Main.cpp",
       0},
      {"read-only output",
       [](const Scratch_Dir& Dir) { chmod(Dir.File("Main.cc").c_str(), 0444); },
       {"Main.cc"},
       "Main.cpp",
       0},
      {"read-only callbacks file",
       [](const Scratch_Dir& Dir) { chmod(Dir.File("Main.cpp").c_str(), 0444); },
       {"Main.cpp"},
       "Main.cc",
       0},
      {"read-only folder",
       [](const Scratch_Dir& Dir) { chmod(Dir.Path().c_str(), 0555); },
       {"Main.h", "Main.cc", "Main.cpp"},
       "",
       0},
      // The backup is refused, so the file is written without one; the folder stays.
      {"backup path is a folder",
       [](const Scratch_Dir& Dir) {
         unlink(Dir.File("Main.h.bak").c_str());
         mkdir(Dir.File("Main.h.bak").c_str(), 0755);
       },
       {"Main.h.bak"},
       "Main.h",
       0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Scratch_Dir dir;
    Hand_To_Runner(dir);
    Write_File(dir.File("Main.glade"), kFirstWindow);
    ASSERT_EQ(Run_Set_Up(dir.Path(), Unprivileged()).Status, 0);
    Write_File(dir.File("Main.glade"), kSecondWindow);
    row.block(dir);
    std::map<std::string, std::string> before;
    for (const std::string& name : row.untouched) before[name] = Snapshot(dir.File(name));

    Run_Result run = Run_Set_Up(dir.Path(), Unprivileged());
    EXPECT_EQ(run.Out, kBanner);
    EXPECT_EQ(run.Status, row.status);
    Expect_No_Report(run);
    for (const std::string& name : row.untouched) {
      EXPECT_EQ(Snapshot(dir.File(name)), before[name]) << name;
      EXPECT_NE(run.Err.find(name), std::string::npos) << "no word on " << name;
    }
    if (!row.updated.empty()) {
      EXPECT_NE(Read_File(dir.File(row.updated)).find("button2"), std::string::npos);
    }
    chmod(dir.Path().c_str(), 0755);
  }
}

// The disk fills up in the middle of writing a callbacks file that holds hand-written code:
// that file stays whole, no half-written file is left behind, and the run ends with 255.
// Once there is room again the next run adds the new handlers behind the hand-written code.
TEST(Hostile, FullDiskInTheMiddleOfACallbacksFileKeepsTheOldOne) {
  Scratch_Dir dir;
  Write_File(dir.File("Main.glade"), kFirstWindow);
  ASSERT_EQ(Run_Plain(dir.Path()).Status, 0);
  const std::string hand_written =
      Read_File(dir.File("Main.cpp")) + "\n// written by hand\n" + Repeat("int kept;\n", 2000);
  Write_File(dir.File("Main.cpp"), hand_written);
  // Many new handlers make the new callbacks text far larger than the limit, while the old
  // one (and so its backup) and every other file stay below it.
  std::string buttons;
  for (int i = 0; i < 2000; ++i) {
    buttons += Button("extra" + std::to_string(i), "on_extra" + std::to_string(i) + "_clicked");
  }
  Write_File(dir.File("Main.glade"), Window(buttons));
  const rlim_t limit = hand_written.size() + 4096;

  Run_Setup limited;
  limited.File_Size = limit;
  Run_Result full = Run_Set_Up(dir.Path(), limited);
  EXPECT_EQ(full.Status, 255);
  Expect_No_Report(full);
  EXPECT_NE(full.Err.find("Main.cpp"), std::string::npos) << full.Err;
  EXPECT_EQ(Read_File(dir.File("Main.cpp")), hand_written);
  // A backup, where one was made, holds the whole old text too.
  if (File_Exists(dir.File("Main.cpp.bak"))) {
    EXPECT_EQ(Read_File(dir.File("Main.cpp.bak")), hand_written);
  }
  for (const std::string& name : List_Files(dir.Path())) {
    const bool known = name == "Main.glade" || name.rfind("Main.", 0) == 0;
    const std::string kind = name.substr(
        5, name.find('.', 5) == std::string::npos ? std::string::npos : name.find('.', 5) - 5);
    EXPECT_TRUE(known &&
                (name == "Main.glade" ||
                 std::find(kOutputKinds.begin(), kOutputKinds.end(), kind) != kOutputKinds.end()))
        << "left behind: " << name;
  }

  Run_Result roomy = Run_Plain(dir.Path());
  EXPECT_EQ(roomy.Status, 0) << roomy.Err;
  const std::string merged = Read_File(dir.File("Main.cpp"));
  EXPECT_EQ(merged.compare(0, hand_written.size(), hand_written), 0);
  EXPECT_NE(merged.find("::on_extra1999_clicked("), std::string::npos);
}

}  // namespace
}  // namespace Vorn::Test
