// A team that moves its windows from Glade-2 to GtkBuilder keeps its module: the same window
// in either file gives the same class, members and handlers, and the callbacks file that the
// Glade-2 file's module holds, hand-written code and all, takes the GtkBuilder file's run
// without losing or gaining a unit. A GtkBuilder file that GtkBuilder 2.24 refuses writes
// nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/test_util.h"

namespace Vorn::Test {
namespace {

const char* const kFixtures = "tests/fixtures/builder/";

// The one line of same_window.cpp's handler stub that a developer replaces.
const std::string kStubLine =
    "  // Insira aqui seu c\xF3"
    "digo\n";

TEST(Builder_Module, SameWindowGivesTheSameClassMembersAndHandlers) {
  Scratch_Dir glade;
  Scratch_Dir builder;
  Write_File(glade.File("same_window.glade"),
             Read_File(Source_Path(std::string(kFixtures) + "same_window.glade")));
  Write_File(builder.File("same_window.ui"),
             Read_File(Source_Path(std::string(kFixtures) + "same_window.ui")));
  ASSERT_EQ(Run_Program({"vorn-glade", "same_window.glade"}, glade.Path()).Status, 0);
  const Run_Result run = Run_Program({"vorn-glade", "same_window.ui"}, builder.Path());
  ASSERT_EQ(run.Status, 0) << run.Out << run.Err;
  EXPECT_EQ(run.Err, "");
  // The header is the classes: their bases, members and handler methods.
  for (const char* kind : {".h", ".cpp", ".hh", ".members", ".mkf"}) {
    SCOPED_TRACE(kind);
    EXPECT_EQ(Read_File(builder.File(std::string("same_window") + kind)),
              Read_File(glade.File(std::string("same_window") + kind)));
  }
}

TEST(Builder_Module, CallbacksOfTheGladeModuleTakeTheBuilderFile) {
  Scratch_Dir dir;
  Write_File(dir.File("same_window.glade"),
             Read_File(Source_Path(std::string(kFixtures) + "same_window.glade")));
  Write_File(dir.File("same_window.ui"),
             Read_File(Source_Path(std::string(kFixtures) + "same_window.ui")));
  ASSERT_EQ(Run_Program({"vorn-glade", "same_window.glade"}, dir.Path()).Status, 0);
  std::string edited = Read_File(dir.File("same_window.cpp"));
  const std::size_t stub = edited.find(kStubLine, edited.find("on_salvar_clicked"));
  ASSERT_NE(stub, std::string::npos);
  edited.replace(stub, kStubLine.size(), "  Salvar(); // escrito \xE0 m\xE3o\n");
  edited += "\nvoid principal::Salvar(){\n}\n";
  Write_File(dir.File("same_window.cpp"), edited);
  const std::string header = Read_File(dir.File("same_window.h"));

  ASSERT_EQ(Run_Program({"vorn-glade", "same_window.ui"}, dir.Path()).Status, 0);
  EXPECT_EQ(Read_File(dir.File("same_window.cpp")), edited);
  EXPECT_EQ(Read_File(dir.File("same_window.h")), header);
}

// What a run does with a GtkBuilder file that GtkBuilder refuses, or that makes no class: the
// same as with a Glade-2 file of that kind, the line on standard error, the status and the files
// written.
struct Process_Case {
  const char* Name;
  const char* File;
  const char* Text;
  int Status;
  const char* Err;
  std::vector<std::string> Files;
};

// A first run writes each file beside an empty backup.
const std::vector<std::string> kWholeModule = {
    "w.cc",     "w.cc.bak",  "w.cpp",         "w.cpp.bak", "w.h",       "w.h.bak", "w.hh",
    "w.hh.bak", "w.members", "w.members.bak", "w.mkf",     "w.mkf.bak", "w.ui"};

const Process_Case kProcessCases[] = {
    {"a file for GTK 3",
     "w.ui",
     "<interface>\n  <requires lib=\"gtk+\" version=\"3.0\"/>\n  <object class=\"GtkWindow\" "
     "id=\"w\"/>\n</interface>\n",
     255,
     "vorn-glade: w.ui:2: error: the file is for GTK 3.0; vorn-glade reads GtkBuilder files for "
     "GTK 2\n",
     {"w.ui"}},
    {"an id used twice",
     "w.ui",
     "<interface>\n  <object class=\"GtkWindow\" id=\"w\">\n    <child>\n      <object "
     "class=\"GtkLabel\" id=\"w\"/>\n    </child>\n  </object>\n</interface>\n",
     255,
     "vorn-glade: w.ui:4: error: the id \"w\" is used twice (first on line 2)\n",
     {"w.ui"}},
    {"a UI definition GtkUIManager refuses",
     "w.ui",
     "<interface>\n  <object class=\"GtkUIManager\" id=\"m\">\n    <ui>\n      <menuitem "
     "action=\"a\"/>\n    </ui>\n  </object>\n</interface>\n",
     255,
     "vorn-glade: w.ui:4: error: the UI definition has no place for <menuitem> in <ui>\n",
     {"w.ui"}},
    {"an application's own widget class, which GtkBuilder refuses", "w.ui",
     "<interface>\n  <object class=\"GtkWindow\" id=\"w\">\n    <child>\n      <object "
     "class=\"MeuGrafico\" id=\"g\"/>\n    </child>\n  </object>\n</interface>\n",
     0,
     "vorn-glade: w.ui:4: warning: MeuGrafico is no GTK 2 class and has no replacement; a label "
     "\"[a MeuGrafico]\" stands in its place, where GtkBuilder refuses the file\n",
     kWholeModule},
    {"objects and no widget",
     "w.ui",
     "<interface>\n  <object class=\"GtkAdjustment\" id=\"a\"/>\n  <object "
     "class=\"GtkListStore\" id=\"m\"/>\n</interface>\n",
     0,
     "vorn-glade: w.ui:1: warning: the file holds no toplevel widget; the module has no class\n",
     {"w.h", "w.h.bak", "w.mkf", "w.mkf.bak", "w.ui"}},
    {"a Glade-2 file without a widget",
     "w.glade",
     "<glade-interface>\n</glade-interface>\n",
     0,
     "vorn-glade: w.glade:1: warning: the file holds no toplevel widget; the module has no "
     "class\n",
     {"w.glade", "w.h", "w.h.bak", "w.mkf", "w.mkf.bak"}},
};

TEST(Builder_Module, RefusedOrClasslessFileAsAGladeFileOfItsKind) {
  for (const Process_Case& row : kProcessCases) {
    SCOPED_TRACE(row.Name);
    Scratch_Dir dir;
    Write_File(dir.File(row.File), row.Text);
    const Run_Result run = Run_Program({"vorn-glade", row.File}, dir.Path());
    EXPECT_EQ(run.Status, row.Status);
    EXPECT_EQ(run.Err, row.Err);
    if (row.Status == 255) {
      EXPECT_NE(run.Out.find("\nError: Source document not parsed successfully.\n\n"),
                std::string::npos);
    }
    EXPECT_EQ(List_Files(dir.Path()), row.Files);
  }
}

}  // namespace
}  // namespace Vorn::Test
