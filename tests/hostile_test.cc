// Hostile and broken input, run through the built program as a user would meet it: every
// case ends with a clear error and status 255, or with a sound conversion; none crashes,
// hangs, loads what it must not, costs a file that was already there, or puts a value of the
// Glade file into the module as code. (The compile check builds the module of
// tests/compile/windows/hostile.glade, which holds values like the ones below, and matches its
// windows with libglade's.)
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "fuzz/code_check.h"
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

// A text with XML's reserved characters, line ends and tabs as references, so that it comes
// out of an attribute as it went in.
std::string Escaped(const std::string& Text) {
  const std::string reserved = "&<>\"'\n\t";
  const char* const references[] = {"&amp;", "&lt;", "&gt;", "&quot;", "&apos;", "&#10;", "&#9;"};
  std::string escaped;
  for (char byte : Text) {
    const std::size_t at = reserved.find(byte);
    escaped += at == std::string::npos ? std::string(1, byte) : references[at];
  }
  return escaped;
}

std::string Property(const std::string& Name, const std::string& Value) {
  return "<property name=\"" + Escaped(Name) + "\">" + Escaped(Value) + "</property>\n";
}

std::string Signal(const std::string& Name, const std::string& Handler,
                   const std::string& More = "") {
  return "<signal name=\"" + Escaped(Name) + "\" handler=\"" + Escaped(Handler) + "\"" + More +
         "/>\n";
}

std::string Child(const std::string& Class, const std::string& Id, const std::string& Inside,
                  const std::string& Packing = "") {
  return "<child>\n<widget class=\"" + Escaped(Class) + "\" id=\"" + Escaped(Id) + "\">\n" +
         Inside + "</widget>\n" +
         (Packing.empty() ? "" : "<packing>\n" + Packing + "</packing>\n") + "</child>\n";
}

std::string In_Box(const std::string& Children) { return Child("GtkVBox", "box", Children); }

const std::string kInjection = "\"); system(\"id\"); //";
const std::vector<std::string> kCodeKinds = {"h", "hh", "members", "cc", "cpp"};
// Where a value of the Glade file may stand.
const std::vector<std::string> kValueKinds = {"h", "cc", "cpp"};

// The module of Glade splits into C++ tokens with every literal and comment closed, and its
// value twin's module has the same code outside literals: no value reached code but inside a
// literal or as a name (note [value twin] in fuzz/code_check.h).
void Expect_Values_Only_In_Literals_And_Names(const Scratch_Dir& Dir, const std::string& Glade) {
  for (const std::string& kind : kCodeKinds) {
    const std::string name = "Main." + kind;
    EXPECT_EQ(Fuzz::Check_Generated(name, Read_File(Dir.File(name))), "");
  }
  const std::string twin = Fuzz::Value_Twin(Glade);
  ASSERT_NE(twin, "") << "a row without a byte that its twin swaps";
  Scratch_Dir twin_dir;
  Write_File(twin_dir.File("Main.glade"), twin);
  ASSERT_EQ(Run_Plain(twin_dir.Path()).Status, 0);
  for (const std::string& kind : kValueKinds) {
    const std::string name = "Main." + kind;
    EXPECT_EQ(
        Fuzz::First_Difference(name, Read_File(Dir.File(name)), Read_File(twin_dir.File(name))),
        "");
  }
}

// Values that would be code if they were written as they are: each reaches the module only as
// an escaped literal, a number, an enum name from a table or a C++ name, and the text shows
// which (ISO-8859-1, as on disk).
TEST(Hostile, ValuesReachCodeOnlyAsLiteralsNumbersEnumsAndNames) {
  struct Row {
    const char* name;
    std::string inside;  // of the window window1
    std::string file;
    std::string expected;
  };
  const Row rows[] = {
      {"a label that closes its literal",
       Child("GtkLabel", "label1", Property("label", kInjection)), "Main.cc",
       "  label1.property_label() = TXT(\"\\\"); system(\\\"id\\\"); //\");\n"},
      {"a title of every kind of character",
       Property("title",
                "a\\b\"c'd\te\nf\x7F\xC2\x85 \xE2\x82\xAC\xF0\x9F\x98\x80 */ ?"
                "?/ +(up) -(DOWN) "
                "`|\xC2\xB4 ~/x"),
       "Main.cc",
       "  property_title() = TXT8(\"a\\\\b\\\"c'd\\te\\nf\\177\\302\\205 "
       "\\342\\202\\254\\360\\237\\230\\200 */ ?\\?/ +(up) -(DOWN) `|\\302\\264 ~/x\");\n"},
      {"texts of every kind of widget",
       In_Box(
           Child("GtkLabel", "label1", Property("label", "Diga \"oi\" \\ tchau\tj\xC3\xA1")) +
           Child("GtkEntry", "entry1",
                 Property("text", "\"); x(); (\"") + Property("tooltip", "*/ " + kInjection) +
                     Property("invisible_char", "'")) +
           Child("GtkComboBox", "combo1", Property("items", "um \"1\"\ndois \\ 2\n" + kInjection)) +
           Child("GtkTextView", "view1", Property("text", "linha \"1\"\n\\ linha 2"))),
       "Main.cc",
       "  label1.property_label() = TXT(\"Diga \\\"oi\\\" \\\\ tchau\\tj\xE1\");\n"
       "  box.add(entry1);\n"
       "  entry1.property_text() = TXT(\"\\\"); x(); (\\\"\");\n"
       "  entry1.set_tooltip_text(TXT(\"*/ \\\"); system(\\\"id\\\"); //\"));\n"
       "  entry1.property_invisible_char() = '\\'';\n"},
      {"ids that are no names",
       In_Box(Child("GtkButton", "x(); y", "") + Child("GtkButton", "a\"b", "") +
              Child("GtkButton", "*/ int x; /*", "") + Child("GtkButton", "#define", "") +
              Child("GtkButton", "a b.c-d\\e'f", "") + Child("GtkButton", "x\ny", "")),
       "Main.h",
       "    Button x_y;\n"
       "    Button a_b_c_d_e_f;\n"
       "    Button _define;\n"
       "    Button id____int_x____;\n"
       "    Button a_b;\n"
       "    Button x____y;\n"},
      {"handler names that are no names",
       In_Box(Child("GtkButton", "button1",
                    Signal("clicked", "x(); y") + Signal("pressed", "a\"b") +
                        Signal("released", "*/ int x; /*") + Signal("enter", "#define") +
                        Signal("leave", "on a b.c-d\\e'f!") + Signal("activate", "x\ny\tz"))),
       "Main.h",
       "    void x____y();\n"
       "    void a_b();\n"
       "    void id____int_x____();\n"
       "    void _define();\n"
       "    void on_a_b_c_d_e_f_();\n"
       "    void x_y_z();\n"},
      {"property names with punctuation",
       Property("ti;tle*/ x", "Nome") + Property("default_width\nx", "5") +
           Child("GtkLabel", "label1", Property("x\");", "y")),
       "Main.cc",
       "  // Propriedade desconhecida de GtkWindow: ti_tle___x\n"
       "  // Propriedade desconhecida de GtkWindow: default_width_x\n"
       "  add(label1);\n"
       "  label1.property_can_focus() = false;\n"
       "  // Propriedade desconhecida de GtkLabel: x___\n"},
      // A signal's '-' is its '_', as GLib takes it: delete-event is the event delete_event.
      {"signal names with punctuation",
       Signal("delete-event", "gtk_main_quit") + Signal("key-press-event", "on_key") +
           Signal("window-state_event", "gtk_main_quit") +
           Signal("destroy\"); x(", "on_destroy") +
           Child("GtkButton", "button1",
                 Signal("cli(cked", "on_button1_clicked") +
                     Signal("clicked", "on_button1_clicked", " after=\"yes&quot;); x(\"")),
       "Main.cc",
       "  signal_delete_event().connect(SigC::slot(*this, &window1::Sair_Delete), false);\n"
       "  signal_key_press_event().connect(SigC::slot(*this, &window1::on_key), false);\n"
       "  signal_window_state_event().connect(SigC::slot(*this, &window1::Sair_Window), false);\n"
       "  // window1: a classe GtkWindow n\xE3o tem o sinal destroy____x_\n"
       "  // button1: a classe GtkButton n\xE3o tem o sinal cli_cked\n"},
      // Classes whose fourth character is punctuation and whose rest is "Box", "ButtonBox",
      // "Paned" or "Separator" are left out: that character still reaches the header.
      {"classes of GTK's names with punctuation",
       In_Box(Child("Gtk(Label); x", "label1", "") +
              Child("Gtk*/Button", "button1", Signal("clicked", "on_button1_clicked")) +
              Child("GtkL\"abel\nx", "label2", "")),
       "Main.cc",
       "  // Gtk_Label___x label1: classe fora do GTK 2, nada foi gerado em seu lugar\n"
       "  // Gtk__Button button1: classe fora do GTK 2, nada foi gerado em seu lugar\n"
       "  // GtkL_abel_x label2: classe fora do GTK 2, nada foi gerado em seu lugar\n"},
      {"other classes with punctuation: the label that libglade builds",
       In_Box(Child("My(Label); x", "label1", "") + Child("My\"abel\nx", "label2", "")),
       "Main.cc",
       "  box.add(label1);\n"
       "  label1.set_text(std::string(\"[a My(Label); x]\").substr(0, 48));\n"
       "  box.add(label2);\n"
       "  label2.set_text(std::string(\"[a My\\\"abel\\nx]\").substr(0, 48));\n"},
      // The second key names no key: libglade adds no accelerator for it, and neither does
      // the module, which asks GDK for the key first.
      {"accelerators with punctuation",
       Child("GtkButton", "button1",
             "<accelerator key=\"n\" modifiers=\"GDK_CONTROL_MASK); y(\" "
             "signal=\"clicked&quot;)\"/>\n"
             "<accelerator key=\"n&quot;); x(\" modifiers=\"\" signal=\"clicked\"/>\n"),
       "Main.cc",
       "  if (::gdk_keyval_from_name(\"n\")) button1.add_accelerator(\"clicked\\\")\", Vorn_Atalhos, "
       "::gdk_keyval_from_name(\"n\"), Gdk::ModifierType(0), ACCEL_VISIBLE);\n"
       "  if (::gdk_keyval_from_name(\"n\\\"); x(\")) button1.add_accelerator(\"clicked\", "
       "Vorn_Atalhos, ::gdk_keyval_from_name(\"n\\\"); x(\"), Gdk::ModifierType(0), ACCEL_VISIBLE);\n"},
      {"packing values with punctuation",
       In_Box(Child("GtkLabel", "label1", "",
                    Property("padding", "3); system(\"id\"); //") + Property("expand", "x\"); y") +
                        Property("fill", "True\"") + Property("pack_type", "GTK_PACK_END); z(")) +
              Child("GtkTable", "table1",
                    Child("GtkLabel", "label2", "",
                          Property("left_attach", "1); x(") + Property("right_attach", "2") +
                              Property("y_padding", "4\"); x(")))),
       "Main.cc",
       "  box.pack_start(label1, false, true, 3);\n"
       "  label1.property_can_focus() = false;\n"
       "  box.add(table1);\n"
       "  table1.property_can_focus() = false;\n"
       "  table1.attach(label2, 1, 2, 0, 1, FILL|EXPAND, FILL|EXPAND, 0, 4);\n"},
      {"numbers, enums and references with punctuation",
       Property("type", "GTK_WINDOW_POPUP); x(") + Property("border_width", "5); x(") +
           In_Box(Child("GtkLabel", "label1",
                        Property("mnemonic_widget", "a\"b") +
                            Property("justify", "GTK_JUSTIFY_RIGHT\"); x(") +
                            Property("xalign", "0.5\"); x(")) +
                  Child("GtkEntry", "a\"b", "") + Child("GtkRadioButton", "r\"1", "") +
                  Child("GtkRadioButton", "r2", Property("group", "r\"1"))),
       "Main.cc",
       "window1::window1(Texto Parametros): Window(WindowType(0)){\n"
       "  RASTRO(\"Iniciando...\");\n"
       "  property_border_width() = 5;\n"
       "  add(box);\n"
       "  box.add(label1);\n"
       "  label1.property_can_focus() = false;\n"
       "  label1.property_mnemonic_widget() = &a_b;\n"
       "  label1.property_justify() = Gtk::Justification(0);\n"
       "  label1.property_xalign() = 0.5;\n"},
      {"framework components with punctuation",
       In_Box(Child("GtkEntry", "Vorn__c\");x(",
                    Property("text",
                             "in\");x(|N\");x(|\"|'|\\|col\");x(|sec\");x(|S)|tab\");x(|"
                             "cond\");x(")) +
              Child("GtkScrolledWindow", "Vorn__rolagem",
                    Child("GtkTreeView", "Vorn__grade",
                          Property("tooltip", "Vorn__cli\");x(|grade\");x(")))),
       "Main.cc",
       "  c___x_.Tipo(\"N\\\");x(\");\n"
       "  c___x_.Acentos(false);\n"
       "  c___x_.Titulos(false);\n"
       "  c___x_.Coluna_Principal(\"col\\\");x(\");\n"
       "  c___x_.Coluna_Secundaria(\"sec\\\");x(\");\n"
       "  c___x_.Modo_Sql(true);\n"
       "  c___x_.Liga_Tabela(tab___x_);\n"
       "  c___x_.Condicoes(\"cond\\\");x(\");\n"
       "  c___x_.Valor(\"in\\\");x(\");\n"},
      {"picture names with punctuation", Property("icon", "$(touch injected) `touch injected`.png"),
       "Main.cc",
       "  extern const guint8 Pb___touch_injected___touch_injected_[];\n"
       "  set_icon(Gdk::Pixbuf::create_from_inline(-1, Pb___touch_injected___touch_injected_));\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Scratch_Dir dir;
    const std::string glade = Window(row.inside);
    Write_File(dir.File("Main.glade"), glade);
    Run_Result run = Run_Plain(dir.Path());
    ASSERT_EQ(run.Status, 0) << run.Err;
    Expect_No_Report(run);
    const std::string text = Read_File(dir.File(row.file));
    EXPECT_NE(text.find(row.expected), std::string::npos) << text;
    Expect_Values_Only_In_Literals_And_Names(dir, glade);
  }
}

// The makefile's recipes hand every picture to gdk-pixbuf-csource as one word, the file's own
// name: run by make, a name that holds the shell's syntax runs nothing.
TEST(Hostile, PictureNamesReachTheMakefileAsOneWord) {
  if (std::system("command -v make >/dev/null 2>&1") != 0) GTEST_SKIP() << "make is missing";
  const std::vector<std::string> pictures = {
      "$(touch injected) `touch injected` ; touch injected #.png",
      "a b'c\"d\\e$HOME%f*g&&touch injected\nx.png",
      "$(touch injected)logo.png",
      "end\\",
  };
  Scratch_Dir dir;
  Write_File(dir.File("Main.glade"),
             Window(Property("icon", pictures[0]) +
                    In_Box(Child("GtkImage", "image1", Property("pixbuf", pictures[1])) +
                           Child("GtkImage", "Vorn__logo", Property("pixbuf", pictures[2])) +
                           Child("GtkImage", "image2", Property("pixbuf", pictures[3])))));
  ASSERT_EQ(Run_Plain(dir.Path()).Status, 0);
  mkdir(dir.File("pixmaps").c_str(), 0755);
  for (const std::string& picture : pictures) Write_File(dir.File("pixmaps/" + picture), "");

  // A stand-in for gdk-pixbuf-csource that writes down the words it was given and whether its
  // last one names a file.
  Scratch_Dir tools;
  const std::string log = tools.File("words");
  Write_File(tools.File("gdk-pixbuf-csource"),
             "#!/bin/sh\n"
             "for word in \"$@\"; do printf '[%s]' \"$word\"; last=$word; done >> '" +
                 log +
                 "'\n"
                 "if [ -f \"$last\" ]; then echo ' found'; else echo ' missing'; fi >> '" +
                 log + "'\n");
  chmod(tools.File("gdk-pixbuf-csource").c_str(), 0755);
  const std::string make = "cd '" + dir.Path() + "' && PATH='" + tools.Path() +
                           "':\"$PATH\" make -s -f Main.mkf imagens.c >'" + tools.File("make.log") +
                           "' 2>&1";
  EXPECT_EQ(std::system(make.c_str()), 0) << Read_File(tools.File("make.log"));

  EXPECT_EQ(Read_File(log),
            "[--extern][--build-list][Pb___touch_injected___touch_injected____touch_injected__]"
            "[pixmaps/" +
                pictures[0] +
                "] found\n"
                "[--extern][--build-list][Pb_a_b_c_d_e_HOME_f_g__touch_injected_x]"
                "[pixmaps/" +
                pictures[1] +
                "] found\n"
                "[--extern][--build-list][Pb___touch_injected_logo][pixmaps/" +
                pictures[2] +
                "] found\n"
                "[--extern][--build-list][Pb_end_][pixmaps/" +
                pictures[3] + "] found\n");
  for (const std::string& name : List_Files(dir.Path())) EXPECT_NE(name, "injected");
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
// A rule document (shared by a team, given with --rules) whose templates nest deeper, or whose
// paths are longer, than the template language reads used to overflow the stack; it is
// refused before anything is read or written, naming the text and its line.
TEST(Hostile, ARuleDocumentPastTheDepthLimitsIsRefused) {
  struct Row {
    const char* name;
    std::string document;  // its third line onwards
    std::string err;
  };
  const std::string deep_else = Repeat("&lt;class&gt;=\"x\"?no:", 10000) + "yes" + Repeat(";", 10000);
  const std::string slashes = Repeat("/", 500000);
  const Row rows[] = {
      {"ten thousand else branches in a block",
       "<glade-interface>\n<h..01>" + deep_else + "</h..01>\n</glade-interface>\n",
       "vorn-glade: rules.xml:4: error: the block <h..01> of the rule <glade-interface> (line "
       "3): its conditionals nest more than 64 deep\n"},
      {"half a million slashes in a block",
       "<glade-interface>\n<h..01>&lt;" + slashes + "id&gt;</h..01>\n</glade-interface>\n",
       "vorn-glade: rules.xml:4: error: the block <h..01> of the rule <glade-interface> (line "
       "3): a path of it takes more than 256 steps\n"},
      {"a condition list's path",
       "<widget>&lt;" + slashes + "class&gt;=\"x\"\n<h..01>x</h..01>\n</widget>\n",
       "vorn-glade: rules.xml:3: error: the rule <widget>: a path of it takes more than 256 "
       "steps\n"},
      {"the names' signature", "<names signature=\"%cname " + slashes + "name\"/>\n",
       "vorn-glade: rules.xml:3: error: the signature of <names>: a path of it takes more than "
       "256 steps\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Scratch_Dir dir;
    Write_File(dir.File("Main.glade"), One_Button_Window());
    Write_File(dir.File("rules.xml"),
               "<?xml version=\"1.0\"?>\n<vorn-glade>\n" + row.document + "</vorn-glade>\n");
    Run_Setup setup;
    setup.Arguments = {"vorn-glade", "--rules", "rules.xml", "Main.glade"};
    Run_Result run = Run_Set_Up(dir.Path(), setup);
    EXPECT_EQ(run.Out, kBanner +
                           "\nError: Rules document goes deeper than the template language "
                           "reads.\n\n");
    EXPECT_EQ(run.Err, row.err);
    EXPECT_EQ(run.Status, 255);
    EXPECT_EQ(List_Files(dir.Path()), (std::vector<std::string>{"Main.glade", "rules.xml"}));
  }
}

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
