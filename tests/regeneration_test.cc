// Regenerating a module the way a developer does it many times a day: hand-written
// handler bodies survive, new handlers arrive once, and an unchanged window writes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/test_util.h"

namespace Vorn::Test {
namespace {

// The window before and after the developer connects its close box and the cancel button in
// Glade.
std::string Window_Glade(const std::string& Window_Signal, const std::string& Cancel_Signal) {
  // Each argument must be empty or whole lines ending in a line break, as it is spliced in
  // unchanged: Window_Signal between the window's properties and its child, Cancel_Signal after
  // the button's last property. Two empty strings give the window before any connection; "ok" has
  // its signal in both states.
  return "<?xml version=\"1.0\" standalone=\"no\"?> <!--*- mode: xml -*-->\n"
         "<glade-interface>\n"
         "<widget class=\"GtkWindow\" id=\"janela\">\n"
         "  <property name=\"visible\">True</property>\n"
         "  <property name=\"type\">GTK_WINDOW_TOPLEVEL</property>\n" +
         Window_Signal +
         "  <child>\n"
         "    <widget class=\"GtkHBox\" id=\"caixa\">\n"
         "      <property name=\"visible\">True</property>\n"
         "      <child>\n"
         "        <widget class=\"GtkButton\" id=\"ok\">\n"
         "          <property name=\"visible\">True</property>\n"
         "          <property name=\"label\">OK</property>\n"
         "          <signal name=\"clicked\" handler=\"on_ok_clicked\"/>\n"
         "        </widget>\n"
         "        <packing>\n"
         "          <property name=\"padding\">0</property>\n"
         "          <property name=\"expand\">False</property>\n"
         "          <property name=\"fill\">False</property>\n"
         "        </packing>\n"
         "      </child>\n"
         "      <child>\n"
         "        <widget class=\"GtkButton\" id=\"cancelar\">\n"
         "          <property name=\"visible\">True</property>\n"
         "          <property name=\"label\">Cancelar</property>\n" +
         Cancel_Signal +
         "        </widget>\n"
         "        <packing>\n"
         "          <property name=\"padding\">0</property>\n"
         "          <property name=\"expand\">False</property>\n"
         "          <property name=\"fill\">False</property>\n"
         "        </packing>\n"
         "      </child>\n"
         "    </widget>\n"
         "  </child>\n"
         "</widget>\n"
         "</glade-interface>\n";
}

// The handler is a GTK function rather than a method named for the window, so it comes out under
// another name: kQuitOnClose is the text expected for it.
const std::string kCloseSignal = "  <signal name=\"delete_event\" handler=\"gtk_main_quit\"/>\n";
const std::string kCancelSignal =
    "          <signal name=\"clicked\" handler=\"on_cancelar_clicked\"/>\n";

// Files on disk are ISO-8859-1: "código" holds the byte F3, "à mão" the bytes E0 and E3.
const std::string kStubOk =
    "void janela::on_ok_clicked(){\n"
    "  RASTRO(\"Iniciando...\");\n"
    "  // Insira aqui seu c\xF3"
    "digo\n"
    "  Gtk::MessageDialog Dialogo(*this, TXT(\"Fun\xE7\xE3o ainda n\xE3o implementada!\"), false, "
    "MESSAGE_WARNING, BUTTONS_CLOSE, true);\n"
    "  Dialogo.run();\n"
    "}\n";
// Keeps the signature line of kStubOk and changes only the body, so a rerun can only tell the
// handler is there by its head. The bytes E0 and E3 are not valid UTF-8 here, which also shows
// that the merge keeps hand-written bytes as they are. No literal is split after \xE3, since "o"
// is no hex digit; after \xF3 the "d" of "digo" would be read into the escape.
const std::string kEditedOk =
    "void janela::on_ok_clicked(){\n"
    "  RASTRO(\"Iniciando...\");\n"
    "  Salvar_Cadastro(); // escrito \xE0 m\xE3o\n"
    "}\n";
// Needed only once Main::quit is used, so the first conversion must do without it.
const std::string kMainInclude = "#include <gtkmm/main.h>\n";
// The leading line break is the empty line between this function and the one before it in the
// merged file. kStubOk has none, because it is searched for and replaced in place, not appended.
const std::string kQuitOnClose =
    "\nbool janela::Sair_Delete(GdkEventAny *event){\n"
    "  RASTRO(\"Iniciando...\");\n"
    "  Main::quit();\n"
    "  return false;\n"
    "}\n";
// The same body as kStubOk under another handler name, with the separating empty line in front,
// since it is compared as appended text.
const std::string kStubCancel =
    "\nvoid janela::on_cancelar_clicked(){\n"
    "  RASTRO(\"Iniciando...\");\n"
    "  // Insira aqui seu c\xF3"
    "digo\n"
    "  Gtk::MessageDialog Dialogo(*this, TXT(\"Fun\xE7\xE3o ainda n\xE3o implementada!\"), false, "
    "MESSAGE_WARNING, BUTTONS_CLOSE, true);\n"
    "  Dialogo.run();\n"
    "}\n";

// What one conversion writes, without the input file and the backups. The list gives both the
// reading order of Read_Module and the base of the expected directory listing, so a new output
// file must be added here.
const std::vector<std::string> kModuleFiles = {"janela.cc", "janela.cpp",     "janela.h",
                                               "janela.hh", "janela.members", "janela.mkf"};

// Counts overlapping matches too, because the search goes on one byte after the last match: "aa"
// in "aaa" is found at 0 and 1, which gives 2. Part must not be empty, or it would match at every
// position.
size_t Count(const std::string& Text, const std::string& Part) {
  size_t found = 0;
  for (size_t at = Text.find(Part); at != std::string::npos; at = Text.find(Part, at + 1)) ++found;
  return found;
}

// An ASSERT leaves only the function it stands in, and needs that function to return void. Callers
// therefore wrap the call in ASSERT_NO_FATAL_FAILURE, or the test would run on after a failed
// conversion.
void Convert_In(const Scratch_Dir& Dir) {
  Run_Result run = Run_Program({"vorn-glade", "janela.glade"}, Dir.Path());
  ASSERT_EQ(run.Status, 0) << run.Out << run.Err;
}

void Remove_Backups(const Scratch_Dir& Dir) {
  // The length test comes first so that size() - 4 cannot wrap round. For "janela.cpp.bak", 14
  // bytes long, the comparison starts at byte 10. The result of std::remove is not looked at; a
  // backup left behind would show in the directory listing compared later.
  for (const std::string& name : List_Files(Dir.Path()))
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".bak") == 0)
      std::remove(Dir.File(name).c_str());
}

std::vector<std::string> Read_Module(const Scratch_Dir& Dir) {
  std::vector<std::string> texts;
  // The texts stand in the order of kModuleFiles, so two readings can be compared as whole
  // vectors.
  for (const std::string& name : kModuleFiles) texts.push_back(Read_File(Dir.File(name)));
  return texts;
}

// Three conversions in one directory: the first gives the stub, the second merges new handlers
// into an edited file, the third meets input and output that already agree. Each step builds on
// the files the one before it left.
TEST(Regeneration, KeepsHandEditsAddsNewHandlersOnceAndLeavesUnchangedFilesAlone) {
  Scratch_Dir dir;
  Write_File(dir.File("janela.glade"), Window_Glade("", ""));
  ASSERT_NO_FATAL_FAILURE(Convert_In(dir));
  std::string generated = Read_File(dir.File("janela.cpp"));
  size_t stub = generated.find(kStubOk);
  // Must be fatal: replacing at npos further down would throw instead of reporting the generated
  // text.
  ASSERT_NE(stub, std::string::npos) << generated;
  // Shows that neither handler is there before its signal is connected, so that finding them later
  // means the second run added them.
  EXPECT_EQ(Count(generated, "on_cancelar_clicked"), 0u);
  EXPECT_EQ(Count(generated, "Main::quit"), 0u);

  // The developer completes the handler, then connects the close box and the cancel button.
  std::string edited = generated;
  // The position was found in the generated text and still holds, because edited is an unchanged
  // copy of it up to here.
  edited.replace(stub, kStubOk.size(), kEditedOk);
  Write_File(dir.File("janela.cpp"), edited);
  Write_File(dir.File("janela.glade"), Window_Glade(kCloseSignal, kCancelSignal));
  ASSERT_NO_FATAL_FAILURE(Convert_In(dir));

  std::string merged = Read_File(dir.File("janela.cpp"));
  // The new include goes to the top, since the file opens with an empty line; the new
  // handlers follow the old text in the order of the window.
  EXPECT_EQ(merged, kMainInclude + edited + kQuitOnClose + kStubCancel);
  // The backup holds the developer's text as it stood before the merge, not the first generated
  // one.
  EXPECT_EQ(Read_File(dir.File("janela.cpp.bak")), edited);
  // The indent and the line break are part of the search, so that only a full declaration line
  // counts.
  EXPECT_EQ(Count(Read_File(dir.File("janela.h")), "    void on_cancelar_clicked();\n"), 1u);
  // The final false asks gtkmm to connect the handler before the signal's default handler.
  EXPECT_EQ(Count(Read_File(dir.File("janela.cc")),
                  "  cancelar.signal_clicked().connect(SigC::slot(*this, "
                  "&janela::on_cancelar_clicked), false);\n"),
            1u);

  // Nothing changed since: no file is rewritten, so no backup comes back.
  std::vector<std::string> before = Read_Module(dir);
  // The second run left janela.cpp.bak. With the backups gone, one found after the next run can
  // only come from that run.
  Remove_Backups(dir);
  ASSERT_NO_FATAL_FAILURE(Convert_In(dir));
  // Equal texts alone would not reveal a file rewritten with the same bytes; the listing below
  // covers that through the backups.
  EXPECT_EQ(Read_Module(dir), before);
  std::vector<std::string> expected_files = kModuleFiles;
  expected_files.push_back("janela.glade");
  // The input file was appended last, but the vectors are compared in order: sorted,
  // "janela.glade" stands between "janela.cpp" and "janela.h".
  std::sort(expected_files.begin(), expected_files.end());
  EXPECT_EQ(List_Files(dir.Path()), expected_files);
}

// A window and a dialog in one file, before and after the developer adds buttons to the dialog
// in Glade. The dialog's close button calls a handler of the window's name: only its class
// tells the two stubs apart.
std::string Two_Toplevels_Glade(const std::string& Dialog_Buttons) {
  // Dialog_Buttons must be empty or whole child elements, since it lands inside the dialog's
  // button box, right after the child that holds "aplicar". The window's part is the same for
  // every argument.
  return "<?xml version=\"1.0\" standalone=\"no\"?> <!--*- mode: xml -*-->\n"
         "<glade-interface>\n"
         "<widget class=\"GtkWindow\" id=\"janela\">\n"
         "  <property name=\"visible\">True</property>\n"
         "  <child>\n"
         "    <widget class=\"GtkButton\" id=\"fechar\">\n"
         "      <property name=\"visible\">True</property>\n"
         "      <property name=\"label\">Fechar</property>\n"
         "      <signal name=\"clicked\" handler=\"on_fechar_clicked\"/>\n"
         "    </widget>\n"
         "  </child>\n"
         "</widget>\n"
         "<widget class=\"GtkDialog\" id=\"confirmacao\">\n"
         "  <child internal-child=\"vbox\">\n"
         "    <widget class=\"GtkVBox\" id=\"dialog-vbox1\">\n"
         "      <property name=\"visible\">True</property>\n"
         "      <child internal-child=\"action_area\">\n"
         "        <widget class=\"GtkHButtonBox\" id=\"dialog-action_area1\">\n"
         "          <property name=\"visible\">True</property>\n"
         "          <child>\n"
         "            <widget class=\"GtkButton\" id=\"aplicar\">\n"
         "              <property name=\"visible\">True</property>\n"
         "              <property name=\"label\">Aplicar</property>\n"
         "              <property name=\"response_id\">-10</property>\n"
         "              <signal name=\"clicked\" handler=\"on_aplicar_clicked\"/>\n"
         "            </widget>\n"
         "          </child>\n" +
         Dialog_Buttons +
         "        </widget>\n"
         "        <packing>\n"
         "          <property name=\"expand\">False</property>\n"
         "          <property name=\"pack_type\">GTK_PACK_END</property>\n"
         "        </packing>\n"
         "      </child>\n"
         "    </widget>\n"
         "  </child>\n"
         "</widget>\n"
         "</glade-interface>\n";
}

// Gives one complete child element, indented for its place in Two_Toplevels_Glade, so several can
// be joined with + to add several buttons.
std::string Dialog_Button(const std::string& Id, const std::string& Handler) {
  return "          <child>\n"
         "            <widget class=\"GtkButton\" id=\"" +
         Id +
         "\">\n"
         "              <property name=\"visible\">True</property>\n"
         "              <property name=\"response_id\">-7</property>\n"
         "              <signal name=\"clicked\" handler=\"" +
         Handler +
         "\"/>\n"
         "            </widget>\n"
         "          </child>\n";
}

// Builds the stub without an empty line in front, so the same text serves to find a stub in the
// file and, with "\n" added by the caller, to expect one appended. For "janela" and
// "on_ok_clicked" it equals kStubOk.
std::string Stub(const std::string& Class, const std::string& Handler) {
  return "void " + Class + "::" + Handler +
         "(){\n"
         "  RASTRO(\"Iniciando...\");\n"
         "  // Insira aqui seu c\xF3"
         "digo\n"
         "  Gtk::MessageDialog Dialogo(*this, TXT(\"Fun\xE7\xE3o ainda n\xE3o implementada!\"), "
         "false, MESSAGE_WARNING, BUTTONS_CLOSE, true);\n"
         "  Dialogo.run();\n"
         "}\n";
}

// The body of one class in a header: from its head to the "};" that ends it.
std::string Class_Body(const std::string& Header, const std::string& Class) {
  // The line break in front ties the match to the start of a line, and the " : " behind the name
  // passes over a forward declaration or a longer class name that begins alike.
  const size_t head = Header.find("\nclass " + Class + " : ");
  if (head == std::string::npos) return "";
  // The first "};" alone on a line start ends the body, so an indented one inside does not. Should
  // none follow, the length is so large that substr stops at the end of the header.
  return Header.substr(head, Header.find("\n};\n", head) - head);
}

// The body of one class's constructor in the constructors file.
std::string Constructor_Body(const std::string& Constructors, const std::string& Class) {
  // The name on both sides of "::" picks the constructor out from the class's other methods. The
  // slice ends at the first "}" at the start of a line, so indented braces in the body do not cut
  // it short.
  const size_t head = Constructors.find("\n" + Class + "::" + Class + "(");
  if (head == std::string::npos) return "";
  return Constructors.substr(head, Constructors.find("\n}\n", head) - head);
}

// Changes the first match in place and does not look for a second. If Old is absent, Text stays as
// it was and the failure is fatal, so callers need ASSERT_NO_FATAL_FAILURE here too.
void Replace_Once(std::string& Text, const std::string& Old, const std::string& New) {
  const size_t at = Text.find(Old);
  ASSERT_NE(at, std::string::npos) << Old;
  Text.replace(at, Old.size(), New);
}

// Both classes share the one janela.cpp, so the test follows hand edits in two classes through
// three reruns and looks at each class's part of the header and constructors separately.
TEST(Regeneration, EachToplevelKeepsItsHandEditsAndGetsItsOwnNewHandlersOnce) {
  Scratch_Dir dir;
  Write_File(dir.File("janela.glade"), Two_Toplevels_Glade(""));
  ASSERT_NO_FATAL_FAILURE(Convert_In(dir));

  // The developer writes a body in each class's callbacks.
  std::string edited = Read_File(dir.File("janela.cpp"));
  // Stub puts the class name into the searched text, so the right class's function is replaced.
  // Each call searches afresh, so the changed length of the first body does not disturb the second
  // replacement.
  ASSERT_NO_FATAL_FAILURE(Replace_Once(edited, Stub("janela", "on_fechar_clicked"),
                                       "void janela::on_fechar_clicked(){\n"
                                       "  hide(); // escrito \xE0 m\xE3o\n"
                                       "}\n"));
  ASSERT_NO_FATAL_FAILURE(Replace_Once(edited, Stub("confirmacao", "on_aplicar_clicked"),
                                       "void confirmacao::on_aplicar_clicked(){\n"
                                       "  Aplicar(); // escrito \xE0 m\xE3o\n"
                                       "}\n"));
  Write_File(dir.File("janela.cpp"), edited);

  // A close button in the dialog, with the handler name that the window's button has: one
  // rerun adds its stub, another one on the unchanged file adds nothing.
  Write_File(dir.File("janela.glade"),
             Two_Toplevels_Glade(Dialog_Button("fechar_dialogo", "on_fechar_clicked")));
  // Built once, before the loop, so that both reruns are held to the same bytes: the edited text
  // untouched, an empty line, then the new stub.
  const std::string with_close = edited + "\n" + Stub("confirmacao", "on_fechar_clicked");
  // The input file is not written again between the passes, so the second one meets a janela.cpp
  // that already has the stub.
  for (int rerun = 1; rerun <= 2; ++rerun) {
    SCOPED_TRACE("rerun " + std::to_string(rerun));
    ASSERT_NO_FATAL_FAILURE(Convert_In(dir));
    EXPECT_EQ(Read_File(dir.File("janela.cpp")), with_close);
    const std::string header = Read_File(dir.File("janela.h"));
    // Both classes declare a method of this name, so a count over the whole header could not tell
    // one in each from two in the same class.
    EXPECT_EQ(Count(Class_Body(header, "janela"), "    void on_fechar_clicked();\n"), 1u);
    EXPECT_EQ(Count(Class_Body(header, "confirmacao"), "    void on_fechar_clicked();\n"), 1u);
    const std::string constructors = Read_File(dir.File("janela.cc"));
    EXPECT_EQ(Count(Constructor_Body(constructors, "confirmacao"),
                    "  fechar_dialogo.signal_clicked().connect(SigC::slot(*this, "
                    "&confirmacao::on_fechar_clicked), false);\n"),
              1u);
    // The button belongs to the dialog, so the window's constructor must not mention it at all.
    EXPECT_EQ(Count(Constructor_Body(constructors, "janela"), "fechar_dialogo"), 0u);
  }

  // A second button in the dialog, on the next rerun: its stub follows the first one.
  Write_File(dir.File("janela.glade"),
             Two_Toplevels_Glade(Dialog_Button("fechar_dialogo", "on_fechar_clicked") +
                                 Dialog_Button("ajuda", "on_ajuda_clicked")));
  ASSERT_NO_FATAL_FAILURE(Convert_In(dir));
  // The stub added earlier keeps its place and the new one goes to the end, so the file grows only
  // at its tail.
  EXPECT_EQ(Read_File(dir.File("janela.cpp")),
            with_close + "\n" + Stub("confirmacao", "on_ajuda_clicked"));
  // The backup is of the text this last run replaced, not of the one an earlier rerun replaced.
  EXPECT_EQ(Read_File(dir.File("janela.cpp.bak")), with_close);
  EXPECT_EQ(Count(Class_Body(Read_File(dir.File("janela.h")), "janela"), "on_ajuda_clicked"), 0u);
}


// A window of Custom widgets before and after the developer adds a second one, of a function
// of its own, in Glade.
std::string Custom_Glade(const std::string& More) {
  // More takes whole child elements, or nothing, and puts them after "grafico" in the same box.
  // Only int1 is set here, which lets the test see what the generated call passes for the
  // properties left out.
  return "<?xml version=\"1.0\" standalone=\"no\"?> <!--*- mode: xml -*-->\n"
         "<glade-interface>\n"
         "<widget class=\"GtkWindow\" id=\"janela\">\n"
         "  <child>\n"
         "    <widget class=\"GtkVBox\" id=\"caixa\">\n"
         "      <child>\n"
         "        <widget class=\"Custom\" id=\"grafico\">\n"
         "          <property name=\"creation_function\">cria_grafico</property>\n"
         "          <property name=\"int1\">3</property>\n"
         "        </widget>\n"
         "      </child>\n" +
         More +
         "    </widget>\n"
         "  </child>\n"
         "</widget>\n"
         "</glade-interface>\n";
}

// Files on disk are ISO-8859-1: "código" holds the byte F3.
const std::string kCreationStub =
    "Gtk::Widget* janela::cria_grafico(Texto Nome, Texto Texto1, Texto Texto2, int Inteiro1, "
    "int Inteiro2){\n"
    "  RASTRO(\"Iniciando...\");\n"
    "  // Insira aqui seu c\xF3"
    "digo\n"
    "  return Gtk::manage(new Gtk::Label(\"[custom widget creation failed]\"));\n"
    "}\n";
// Keeps the full signature of kCreationStub but drops its trace line and its fallback label, so
// nothing of the stub's body is left for a rerun to recognise.
const std::string kCreationFilled =
    "Gtk::Widget* janela::cria_grafico(Texto Nome, Texto Texto1, Texto Texto2, int Inteiro1, "
    "int Inteiro2){\n"
    "  return Gtk::manage(new Grafico(Inteiro1));\n"
    "}\n";

// A creation method returns a widget and takes parameters, unlike the void signal handlers above,
// yet must survive edits in the same way. The second half separates two cases: a second widget
// that shares a function, and one with a function of its own.
TEST(Regeneration, ACreationMethodIsAHandWrittenStubOfItsOwn) {
  Scratch_Dir dir;
  Write_File(dir.File("janela.glade"), Custom_Glade(""));
  ASSERT_NO_FATAL_FAILURE(Convert_In(dir));
  std::string generated = Read_File(dir.File("janela.cpp"));
  const size_t stub = generated.find(kCreationStub);
  ASSERT_NE(stub, std::string::npos) << generated;
  // The member is initialised from the widget that cria_grafico returns. A lambda called on the
  // spot puts a label in place of a null result, so the dereference in front has something to work
  // on. The arguments are the widget's name, two empty texts and 3 for int1; int2 is not set and
  // becomes 0.
  EXPECT_NE(Read_File(dir.File("janela.cc")).find("grafico(*[](Gtk::Widget* Criado) { return "
                                                  "Criado ? Criado : Gtk::manage(new "
                                                  "Gtk::Label(\"[custom widget creation "
                                                  "failed]\")); }(cria_grafico(\"grafico\", "
                                                  "\"\", \"\", 3, 0)))"),
            std::string::npos);

  // The developer fills the method in, then adds a widget of the same function and one of
  // another.
  std::string edited = generated;
  edited.replace(stub, kCreationStub.size(), kCreationFilled);
  Write_File(dir.File("janela.cpp"), edited);
  // "outro" names the function already filled in and must bring no stub, while "medidor" names a
  // new one and must bring exactly one.
  Write_File(dir.File("janela.glade"),
             Custom_Glade("      <child>\n"
                          "        <widget class=\"Custom\" id=\"outro\">\n"
                          "          <property name=\"creation_function\">cria_grafico</property>\n"
                          "        </widget>\n"
                          "      </child>\n"
                          "      <child>\n"
                          "        <widget class=\"Custom\" id=\"medidor\">\n"
                          "          <property name=\"creation_function\">cria_medidor</property>\n"
                          "        </widget>\n"
                          "      </child>\n"));
  ASSERT_NO_FATAL_FAILURE(Convert_In(dir));
  const std::string merged = Read_File(dir.File("janela.cpp"));
  std::string second_stub = kCreationStub;
  // 12 is the length of "cria_grafico", which occurs once in the stub, in its signature. The body
  // is the same for every creation method, so nothing else changes.
  second_stub.replace(second_stub.find("cria_grafico"), 12, "cria_medidor");
  // A second stub for cria_grafico, or a lost hand edit, would break this equality.
  EXPECT_EQ(merged, edited + "\n" + second_stub);
  // Two widgets use the function, but the class may declare it only once.
  EXPECT_EQ(Count(Read_File(dir.File("janela.h")), "Gtk::Widget* cria_grafico("), 1u);
}

}  // namespace
}  // namespace Vorn::Test
