// Pictures that the module's makefile reads from pixmaps/: one that is not there is named on
// standard error with the Glade file's line, before make stops at it, and changes nothing that
// is written.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "tests/test_util.h"

namespace Vorn::Test {
namespace {

const std::string kIcon = "  <property name=\"icon\">trayicon.png</property>\n";
std::string Image(const std::string& Id, const std::string& File) {
  return "  <child>\n    <widget class=\"GtkImage\" id=\"" + Id +
         "\">\n      <property name=\"pixbuf\">" + File + "</property>\n    </widget>\n  </child>\n";
}
// A tool button's icon is loaded when the window is built, not by the makefile.
const std::string kToolButton =
    "  <child>\n    <widget class=\"GtkToolbar\" id=\"bar\">\n      <child>\n"
    "        <widget class=\"GtkToolButton\" id=\"tool\">\n"
    "          <property name=\"icon\">tool.png</property>\n"
    "        </widget>\n      </child>\n    </widget>\n  </child>\n";

TEST(Pictures, OneTheMakefileReadsAndPixmapsLacksIsWarnedAboutOnItsLine) {
  struct Row {
    const char* name;
    std::string glade;  // Main.glade, in the folder "sub" when Folder is set
    std::vector<std::string> present;  // files made under pixmaps/ ("name/" a folder)
    std::string err;
    // The default lets a row leave this out; the last row alone sets it.
    bool in_folder = false;
  };
  const std::string missing =
      ": No such file or directory; the makefile needs this picture for imagens.c\n";
  const Row rows[] = {
      {"the window's icon", Window(kIcon), {},
       "vorn-glade: Main.glade:5: warning: pixmaps/trayicon.png" + missing},
      {"present", Window(kIcon), {"trayicon.png"}, ""},
      {"one file named twice counts once, at its first line",
       Window(kIcon + Image("a", "logo.png") + Image("b", "trayicon.png")), {"logo.png"},
       "vorn-glade: Main.glade:5: warning: pixmaps/trayicon.png" + missing},
      {"each missing file in the file's order",
       Window(Image("a", "sub/logo.png") + Image("b", "my icon.png")), {},
       "vorn-glade: Main.glade:7: warning: pixmaps/sub/logo.png" + missing +
           "vorn-glade: Main.glade:12: warning: pixmaps/my icon.png" + missing},
      {"a folder is no picture", Window(kIcon), {"trayicon.png/"},
       "vorn-glade: Main.glade:5: warning: pixmaps/trayicon.png: Is a directory; the makefile "
       "needs this picture for imagens.c\n"},
      {"a picture that the makefile does not read", Window(kToolButton), {}, ""},
      {"a line past the 65,535th", Window(std::string(70000, '\n') + kIcon), {},
       "vorn-glade: Main.glade:70005: warning: pixmaps/trayicon.png" + missing},
      {"a module in a folder of its own", Window(kIcon), {},
       "vorn-glade: sub/Main.glade:5: warning: sub/pixmaps/trayicon.png" + missing, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Scratch_Dir dir;
    const std::string folder = row.in_folder ? dir.File("sub") : dir.Path();
    // For a row without a folder of its own this path is the scratch folder itself; mkdir then
    // fails because it exists, and the result is ignored.
    mkdir(folder.c_str(), 0755);
    mkdir((folder + "/pixmaps").c_str(), 0755);
    for (const std::string& file : row.present) {
      const std::string path = folder + "/pixmaps/" + file;
      if (path.back() == '/') {
        mkdir(path.c_str(), 0755);
      } else {
        // An empty file is enough: the rows ask whether the picture is there, not whether it can
        // be decoded.
        Write_File(path, "");
      }
    }
    Write_File(folder + "/Main.glade", row.glade);
    // Run from the scratch folder even when the module is in sub, so the messages must carry sub/
    // before both the Glade file and pixmaps.
    const Run_Result run = Run_Program(
        {"vorn-glade", row.in_folder ? "sub/Main.glade" : "Main.glade"}, dir.Path());
    EXPECT_EQ(run.Err, row.err);
    EXPECT_EQ(run.Status, 0);
  }
}

// Converts the same Glade text in two folders, one with both pictures and one without pixmaps, and
// compares what was written.
TEST(Pictures, AMissingPictureChangesNoWrittenByte) {
  Scratch_Dir without;
  Scratch_Dir with;
  const std::string glade = Window(kIcon + Image("logo", "logo.png"));
  Write_File(without.File("Main.glade"), glade);
  Write_File(with.File("Main.glade"), glade);
  mkdir(with.File("pixmaps").c_str(), 0755);
  Write_File(with.File("pixmaps/trayicon.png"), "");
  Write_File(with.File("pixmaps/logo.png"), "");
  // These two checks prove that the runs really differ, one warning and the other silent;
  // otherwise the comparison below would show nothing.
  ASSERT_NE(Run_Program({"vorn-glade", "Main.glade"}, without.Path()).Err, "");
  ASSERT_EQ(Run_Program({"vorn-glade", "Main.glade"}, with.Path()).Err, "");
  std::map<std::string, std::string> written = Folder_Texts(with.Path());
  // The test made this entry in one folder only, so it is taken out before the folders are
  // compared.
  written.erase("pixmaps");
  EXPECT_EQ(Folder_Texts(without.Path()), written);
}

}  // namespace
}  // namespace Vorn::Test
