// The program's messages as a user meets them: each case's exact line on standard error and its
// status, in the C locale and in Portuguese (pt_BR), from the build tree's catalogue.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "rules/message_templates.h"
#include "template/form_check.h"
#include "tests/test_util.h"

namespace Vorn::Test {
namespace {

// The environment that asks for the C locale: LANGUAGE empty, so that a user's own does not
// count.
const std::vector<std::string> kEnglish = {"LC_ALL=C", "LANGUAGE=",
                                           "VORN_GLADE_LOCALEDIR=" VORN_LOCALE_BUILD_DIR};

// The environment that asks for Portuguese through the locale alone: the system's pt_BR.UTF-8
// where it has one, else one made with localedef in the build tree (LOCPATH); none when the
// locale cannot be made (no localedef or no pt_BR source), and the Portuguese cases skip.
std::optional<std::vector<std::string>> Portuguese() {
  // The lambda runs at the first call and its result is kept, so the shell commands below run at
  // most once in a test process; later calls return a copy of what it found.
  static const std::optional<std::vector<std::string>> made = []()
      -> std::optional<std::vector<std::string>> {
    std::vector<std::string> settings = {"LC_ALL=pt_BR.UTF-8", "LANGUAGE=",
                                         "VORN_GLADE_LOCALEDIR=" VORN_LOCALE_BUILD_DIR};
    // The pattern must match a whole line, in either case and with the hyphen optional, so both
    // pt_BR.utf8 and pt_BR.UTF-8 count. A match returns the settings without LOCPATH, which leaves
    // the system's own locale in use.
    if (std::system("locale -a 2>/dev/null | grep -qix 'pt_BR.utf-\\?8'") == 0) return settings;
    const std::string folder = VORN_LOCALE_BUILD_DIR "/../test-locales";
    // mkdir -p also succeeds on a folder that an earlier run left, and the && lets a failure of
    // either command reach the status tested below.
    const std::string make = "mkdir -p '" + folder + "' && localedef -i pt_BR -f UTF-8 '" +
                             folder + "/pt_BR.UTF-8' >/dev/null 2>&1";
    if (std::system(make.c_str()) != 0) return std::nullopt;
    // Added to the returned settings, not set in this process; it tells the C library where the
    // locale made above lies.
    settings.push_back("LOCPATH=" + folder);
    return settings;
  }();
  return made;
}

// One run of the program and what it must say. Both texts are compared with the whole of standard
// error, final newline included, so an extra or a missing line fails the case.
struct Message_Case {
  const char* name;
  std::vector<std::string> arguments;  // behind argument zero, "vorn-glade"
  std::string glade;                   // Main.glade's text; empty: none
  std::string english;
  std::string portuguese;
  // 255 in the rows that end in an error, 0 in those that only warn.
  int status;
};

const std::string kPicture =
    "  <child>\n    <widget class=\"GtkImage\" id=\"image1\">\n"
    "      <property name=\"pixbuf\">trayicon.png</property>\n    </widget>\n  </child>\n";
const std::string kColorPicker =
    "  <child>\n    <widget class=\"GnomeColorPicker\" id=\"picker1\"/>\n  </child>\n";

// Line numbers in the texts follow from the Glade text of the row, so a line added to a fragment
// or to Window moves them. In the Portuguese texts the XML parser's message and the notes on what
// a replaced class keeps and loses stay in English, while the system's error texts are translated.
const Message_Case kCases[] = {
    {"no argument", {}, "", "vorn-glade: error: expected one Glade file, got 0\n",
     "vorn-glade: erro: esperava um arquivo do Glade, recebeu 0\n", 255},
    {"two arguments", {"Main.glade", "Other.glade"}, Window(""),
     "vorn-glade: error: expected one Glade file, got 2\n",
     "vorn-glade: erro: esperava um arquivo do Glade, recebeu 2\n", 255},
    {"an option after the file", {"Main.glade", "-n"}, Window(""),
     "vorn-glade: error: option '-n' stands after the Glade file; options come before it\n",
     "vorn-glade: erro: a opção '-n' está depois do arquivo do Glade; as opções vêm antes dele\n",
     255},
    {"an unknown option", {"--bogus", "Main.glade"}, Window(""),
     "vorn-glade: error: unknown option '--bogus'\n",
     "vorn-glade: erro: opção desconhecida '--bogus'\n", 255},
    {"a missing file", {"none.glade"}, "",
     "vorn-glade: none.glade: error: No such file or directory\n",
     "vorn-glade: none.glade: erro: Arquivo ou diretório inexistente\n", 255},
    {"a folder", {"pixmaps"}, "", "vorn-glade: pixmaps: error: Is a directory\n",
     "vorn-glade: pixmaps: erro: É um diretório\n", 255},
    {"broken XML", {"Main.glade"}, "<glade-interface>\n  <widget>\n</glade-interface>\n",
     "vorn-glade: Main.glade:3:19: error: Opening and ending tag mismatch: widget line 2 and "
     "glade-interface\n",
     "vorn-glade: Main.glade:3:19: erro: Opening and ending tag mismatch: widget line 2 and "
     "glade-interface\n",
     255},
    {"an unknown property", {"Main.glade"},
     Window("  <property name=\"bogus\">1</property>\n"),
     "vorn-glade: Main.glade:5: warning: GtkWindow window1 has no property bogus; it is left "
     "out\n",
     "vorn-glade: Main.glade:5: aviso: GtkWindow window1 não tem a propriedade bogus; ela fica "
     "de fora\n",
     0},
    {"a replaced class", {"Main.glade"}, Window(kColorPicker),
     "vorn-glade: Main.glade:6: warning: GnomeColorPicker is no GTK 2 class; it is built as a "
     "Gtk::ColorButton. Kept: the colour it picks, its dialog's title and alpha (title, "
     "use_alpha), color_set. Lost: the dithering (dither); the colour's components that "
     "color_set passed.\n",
     "vorn-glade: Main.glade:6: aviso: GnomeColorPicker não é uma classe do GTK 2; é construída "
     "como um Gtk::ColorButton. Mantém-se: the colour it picks, its dialog's title and alpha "
     "(title, use_alpha), color_set. Perde-se: the dithering (dither); the colour's components "
     "that color_set passed.\n",
     0},
    {"an accessible property that is no text", {"Main.glade"},
     Window("  <accessibility>\n    <atkproperty name=\"AtkObject::accessible_role\">frame"
            "</atkproperty>\n  </accessibility>\n"),
     "vorn-glade: Main.glade:6: warning: the accessible property AtkObject::accessible_role of "
     "GtkWindow window1 is left out; only the name and the description are built\n",
     "vorn-glade: Main.glade:6: aviso: a propriedade acessível AtkObject::accessible_role de "
     "GtkWindow window1 fica de fora; só o nome e a descrição são construídos\n",
     0},
    {"an accessible relation to no widget of the class", {"Main.glade"},
     Window("  <accessibility>\n    <atkrelation target=\"label9\" type=\"labelled-by\"/>\n"
            "  </accessibility>\n"),
     "vorn-glade: Main.glade:6: warning: GtkWindow window1 has no widget label9 in its class for "
     "its accessible relation labelled-by; the relation is left out\n",
     "vorn-glade: Main.glade:6: aviso: GtkWindow window1 não tem o widget label9 em sua classe "
     "para a relação acessível labelled-by; a relação fica de fora\n",
     0},
    {"a GtkBuilder menu that is a plain child of a menu item, in a file named .glade",
     {"Main.glade"},
     "<interface>\n  <object class=\"GtkWindow\" id=\"w\">\n    <child>\n      <object "
     "class=\"GtkMenuBar\" id=\"b\">\n        <child>\n          <object class=\"GtkMenuItem\" "
     "id=\"i\">\n            <child>\n              <object class=\"GtkMenu\" id=\"m\"/>\n"
     "            </child>\n          </object>\n        </child>\n      </object>\n    "
     "</child>\n  </object>\n</interface>\n",
     "vorn-glade: Main.glade:7: warning: the GtkMenu m is a plain child of the GtkMenuItem i, "
     "which GtkBuilder does not take; a submenu is a <child type=\"submenu\">, and the menu is "
     "left out of the item\n",
     "vorn-glade: Main.glade:7: aviso: o GtkMenu m é um filho simples do GtkMenuItem i, que o "
     "GtkBuilder não aceita; um submenu é um <child type=\"submenu\">, e o menu fica fora do "
     "item\n",
     0},
    {"a missing picture", {"Main.glade"}, Window(kPicture),
     "vorn-glade: Main.glade:7: warning: pixmaps/trayicon.png: No such file or directory; the "
     "makefile needs this picture for imagens.c\n",
     "vorn-glade: Main.glade:7: aviso: pixmaps/trayicon.png: Arquivo ou diretório inexistente; "
     "o makefile precisa desta imagem para o imagens.c\n",
     0},
};

Run_Result Run_Case(const Message_Case& Case, const std::vector<std::string>& Environment) {
  Scratch_Dir dir;
  // An empty text means no file at all, so a row cannot ask for an empty Main.glade.
  if (!Case.glade.empty()) Write_File(dir.File("Main.glade"), Case.glade);
  // Written for every row, though it is there for the one with two arguments: both files exist, so
  // the count is the only thing wrong.
  Write_File(dir.File("Other.glade"), Window(""));
  // Serves two rows: as the folder given in place of a Glade file, and as the folder that exists
  // but lacks trayicon.png.
  mkdir(dir.File("pixmaps").c_str(), 0755);
  Run_Setup setup;
  // Assigning replaces any arguments the setup starts with, so the row without arguments passes
  // nothing behind argument zero.
  setup.Arguments = {"vorn-glade"};
  setup.Arguments.insert(setup.Arguments.end(), Case.arguments.begin(), Case.arguments.end());
  setup.Environment = Environment;
  return Run_Set_Up(dir.Path(), setup);
}

TEST(Messages, EachCaseSaysItsLineInEnglishInTheCLocale) {
  for (const Message_Case& row : kCases) {
    SCOPED_TRACE(row.name);
    const Run_Result run = Run_Case(row, kEnglish);
    EXPECT_EQ(run.Err, row.english);
    EXPECT_EQ(run.Status, row.status);
  }
}

// Standard output, the seed's own texts, is the same in every language.
TEST(Messages, EachCaseSaysItsLineInPortugueseWhereTheLocaleAsksForIt) {
  const std::optional<std::vector<std::string>> portuguese = Portuguese();
  // Skips before any row has run; without the locale the rows would fail for a reason that lies
  // outside the program.
  if (!portuguese) GTEST_SKIP() << "no pt_BR locale here, and localedef cannot make one";
  for (const Message_Case& row : kCases) {
    SCOPED_TRACE(row.name);
    const Run_Result run = Run_Case(row, *portuguese);
    EXPECT_EQ(run.Err, row.portuguese);
    EXPECT_EQ(run.Status, row.status);
    // A second run, in a fresh folder and in English, gives the text to compare with, so the rows
    // need not spell out standard output.
    EXPECT_EQ(run.Out, Run_Case(row, kEnglish).Out);
  }
}

// A catalogue's msgids and msgstrs, read as msgfmt reads them (one string may go on over lines).
std::map<std::string, std::string> Read_Catalogue(const std::string& Path) {
  // A file that cannot be opened yields no lines and so an empty map, which the caller meets as a
  // missing translation.
  std::ifstream in(Path);
  std::map<std::string, std::string> entries;
  std::string line;
  std::string id;
  std::string text;
  // Points at the string that a continuation line adds to, id or text; null while no such string
  // is open.
  std::string* into = nullptr;
  // Drops the first and last characters, the quotes, and resolves escapes: backslash n and
  // backslash t become a newline and a tab, and any other escaped character stands for itself, as
  // a quote or a backslash does.
  auto unquote = [](const std::string& Quoted) {
    std::string out;
    // Written as i + 1 < size, not i < size - 1, so that an empty string does not wrap around.
    for (std::size_t i = 1; i + 1 < Quoted.size(); ++i) {
      if (Quoted[i] != '\\') {
        out += Quoted[i];
        continue;
      }
      const char escaped = Quoted[++i];
      out += escaped == 'n' ? '\n' : escaped == 't' ? '\t' : escaped;
    }
    return out;
  };
  // Stores the entry read so far. An empty id is dropped, which covers both the call before the
  // first msgid and the catalogue's header, whose msgid is empty. A repeated id keeps the later
  // text.
  auto finish = [&]() {
    if (!id.empty()) entries[id] = text;
    id.clear();
    text.clear();
  };
  while (std::getline(in, line)) {
    // The space in the prefix keeps msgid_plural out, and a line that opens with # does not match
    // either.
    if (line.rfind("msgid ", 0) == 0) {
      // The previous entry must be stored before its id is overwritten.
      finish();
      into = &id;
      *into = unquote(line.substr(6));
    } else if (line.rfind("msgstr ", 0) == 0) {
      into = &text;
      *into = unquote(line.substr(7));
    } else if (!line.empty() && line[0] == '"' && into) {
      *into += unquote(line);
    } else {
      // A blank line, a comment or another keyword closes the string, so quoted lines behind it
      // are not added to the wrong entry.
      into = nullptr;
    }
  }
  // No msgid follows the last entry, so it would be lost without this call.
  finish();
  return entries;
}

// The expressions of a template (from each '<' that no backslash escapes to its '>'), sorted.
std::multiset<std::string> Expressions(const std::string& Template) {
  // A multiset counts repeats: an expression used twice in English must be used twice in the
  // translation, while their order may differ.
  std::multiset<std::string> found;
  for (std::size_t i = 0; i < Template.size(); ++i) {
    if (Template[i] == '\\') {
      // Skips the escaped character, so an escaped '<' opens no expression and an escaped
      // backslash does not escape what follows it.
      ++i;
    } else if (Template[i] == '<') {
      const std::size_t close = Template.find('>', i);
      found.insert(Template.substr(i, close - i + 1));
      // Without this, i would become npos, the loop's increment would wrap it to 0 and the scan
      // would start over without end.
      if (close == std::string::npos) break;
      // Goes on behind the '>', so a '<' inside an expression does not start another.
      i = close;
    }
  }
  return found;
}

// A translation of a rule document's message stands in for its template, so it must be in
// form and name what the English names.
TEST(Messages, EveryRuleMessageHasAPortugueseTemplateInFormWithTheSameExpressions) {
  Parsed_Xml rules(Read_File(VORN_BUILT_RULES));
  ASSERT_TRUE(rules);
  const std::map<std::string, std::string> portuguese =
      Read_Catalogue(Source_Path("po/pt_BR.po"));
  const std::vector<Message_Template> messages = Message_Templates(rules.Root());
  // With no messages the loop below would check nothing and the test would pass.
  ASSERT_FALSE(messages.empty());
  for (const Message_Template& message : messages) {
    SCOPED_TRACE(message.Text);
    const auto found = portuguese.find(message.Text);
    // Must be an ASSERT, since the lines below dereference found; the test therefore stops at the
    // first message without a translation.
    ASSERT_NE(found, portuguese.end()) << "no translation";
    EXPECT_EQ(Check_Template_Form(found->second).Fault_Text(), "");
    EXPECT_EQ(Expressions(found->second), Expressions(message.Text));
  }
}

}  // namespace
}  // namespace Vorn::Test
