/*
 * Runs whole conversions on small Glade files in a scratch directory and checks what a caller can
 * see: the error text, the written files, the kept diagnostics and the process's locale. A test
 * that converts writes its inputs, builds a Converter, calls Save_Convertion and only then looks
 * at the results, since that call produces them. Tables of cases build a new converter for each
 * row, so no state passes from one row to the next. The tests that change an environment variable
 * put it back at their end, because the whole process shares it.
 */
#include "driver/converter.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>

#include "tests/test_util.h"

namespace Vorn {
namespace {

using Test::Scratch_Dir;
using Test::Read_File;
using Test::Write_File;

// Rules without a rule and a Glade tree without a widget: both parse, so a conversion of the pair
// succeeds and files no block.
const std::string kRules = "<?xml version=\"1.0\"?>\n<vorn-glade/>\n";
const std::string kGlade = "<?xml version=\"1.0\"?>\n<glade-interface/>\n";

TEST(Converter, ReportsEachLoadFailureInOrder) {
  Scratch_Dir dir;
  Write_File(dir.File("rules.xml"), kRules);
  Write_File(dir.File("bad.xml"), "<unclosed>");
  Write_File(dir.File("win.glade"), kGlade);
  Write_File(dir.File("bad.glade"), "<<<");
  // A declaration without a root element is not a well-formed document, so this file fails with
  // the same text as a malformed one.
  Write_File(dir.File("empty.glade"), "<?xml version=\"1.0\"?>\n");
  struct Row {
    const char* name;
    std::string source;
    std::string rules;
    const char* error;
  };
  // The row without either name expects the source's message, which pins the order: the source
  // name is checked before the rules. The other failing rows have one input at fault each.
  const Row rows[] = {
      {"no source", "", dir.File("rules.xml"), "No XML source file defined."},
      {"no source and no rules", "", "", "No XML source file defined."},
      {"no rules", dir.File("win.glade"), "", "No XML Rules file or buffer defined."},
      {"missing rules", dir.File("win.glade"), dir.File("none.xml"),
       "Rules document not parsed successfully."},
      {"bad rules", dir.File("win.glade"), dir.File("bad.xml"),
       "Rules document not parsed successfully."},
      {"missing source", dir.File("none.glade"), dir.File("rules.xml"),
       "Source document not parsed successfully."},
      {"bad source", dir.File("bad.glade"), dir.File("rules.xml"),
       "Source document not parsed successfully."},
      {"no root", dir.File("empty.glade"), dir.File("rules.xml"),
       "Source document not parsed successfully."},
      {"fine", dir.File("win.glade"), dir.File("rules.xml"), ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Converter converter(row.source, row.rules);
    EXPECT_EQ(converter.Save_Convertion(dir.File("out")), row.error);
    // The rules model belongs to a running conversion, so it must be gone afterwards on success
    // and on failure alike.
    EXPECT_FALSE(converter.Has_Rules_Context());
    EXPECT_TRUE(converter.Block_List().empty());
  }
}

TEST(Converter, BufferWinsOverARulesFileName) {
  Scratch_Dir dir;
  Write_File(dir.File("win.glade"), kGlade);
  Write_File(dir.File("bad.xml"), "<unclosed>");
  // The converter borrows the buffer, so the string has to outlive the conversion; kRules and
  // broken both do.
  Converter from_buffer(dir.File("win.glade"), kRules.c_str(), static_cast<int>(kRules.size()));
  // The name given here is that of a malformed file, so the success below shows that the buffer
  // was read instead.
  EXPECT_EQ(from_buffer.Rules_Name(dir.File("bad.xml")), dir.File("bad.xml"));
  EXPECT_EQ(from_buffer.Save_Convertion(dir.File("out")), "");

  const std::string broken = "<vorn-glade>";
  Converter bad_buffer(dir.File("win.glade"), broken.c_str(), static_cast<int>(broken.size()));
  EXPECT_EQ(bad_buffer.Save_Convertion(""), "Rules document not parsed successfully.");
}

// The program sets the user's locale; the library leaves the process's as it finds it.
TEST(Converter, LeavesTheLocaleAsItFindsIt) {
  Scratch_Dir dir;
  Write_File(dir.File("win.glade"), kGlade);
  const char* const before = std::getenv("LC_ALL");
  // The value is copied because setenv may invalidate the pointer that getenv gave; before itself
  // serves later only to tell an unset variable from an empty one.
  const std::string saved = before ? before : "";
  ASSERT_EQ(setenv("LC_ALL", "C.UTF-8", 1), 0);
  // The process starts from "C" while the environment asks for C.UTF-8, so a library that adopted
  // the user's locale would show up in the check after the run.
  ASSERT_NE(std::setlocale(LC_ALL, "C"), nullptr);
  Converter converter(dir.File("win.glade"), kRules.c_str(), static_cast<int>(kRules.size()));
  EXPECT_EQ(converter.Save_Convertion(dir.File("out")), "");
  // A null locale only queries the current setting and changes nothing.
  EXPECT_STREQ(std::setlocale(LC_ALL, nullptr), "C");
  if (before) {
    setenv("LC_ALL", saved.c_str(), 1);
  } else {
    unsetenv("LC_ALL");
  }
}

// The library reads no environment: HOME's "~" is expanded only when the caller hands it down,
// and what the run has to say is kept for the caller rather than printed.
TEST(Converter, TakesItsEnvironmentFromTheCallerAndKeepsWhatItSays) {
  Scratch_Dir dir;
  Write_File(dir.File("win.glade"), kGlade);
  // The doubled backslashes put a backslash and an n into the rules, which the expansion turns
  // into a line feed. In the log text the escaped brackets come out as plain characters, "<@>",
  // and not as the value "glade-interface" set above.
  const std::string rules =
      "<vorn-glade><glade-interface>&lt;@&gt;=\"glade-interface\"\n"
      "<h..01>// ~/notes\\n</h..01><log>said \\&lt;@\\&gt;</log></glade-interface>"
      "<messages kind=\"log\"/></vorn-glade>\n";
  const char* const before = std::getenv("HOME");
  const std::string saved = before ? before : "";
  // Neither expected output holds this folder, so a library that read HOME by itself would fail
  // the first comparison with "// /home/from-the-environment/notes".
  ASSERT_EQ(setenv("HOME", "/home/from-the-environment", 1), 0);
  Converter plain(dir.File("win.glade"), rules.c_str(), static_cast<int>(rules.size()));
  EXPECT_EQ(plain.Save_Convertion(dir.File("plain")), "");
  EXPECT_EQ(Read_File(dir.File("plain.h")), "// ~/notes\n");
  // An assertion, since the lines below index the first element.
  ASSERT_EQ(plain.Diagnostics().size(), 1u);
  EXPECT_EQ(plain.Diagnostics()[0].Level, Diagnostic::Severity::kNote);
  EXPECT_EQ(plain.Diagnostics()[0].Text, "said <@>");

  Converter given(dir.File("win.glade"), rules.c_str(), static_cast<int>(rules.size()));
  Run_Environment environment;
  environment.Home = "/home/given";
  given.Environment(environment);
  EXPECT_EQ(given.Save_Convertion(dir.File("given")), "");
  EXPECT_EQ(Read_File(dir.File("given.h")), "// /home/given/notes\n");
  if (before) {
    setenv("HOME", saved.c_str(), 1);
  } else {
    unsetenv("HOME");
  }
}

// note [rule messages]: a message of a level is said at its element's line, each text once,
// in the translation when one is given and in form; the earlier form line by line, as it is.
TEST(Converter, SaysTheRuleDocumentsMessagesAtTheirLines) {
  Scratch_Dir dir;
  Write_File(dir.File("win.glade"),
             "<glade-interface>\n<widget class='GnomeThing' id='a'/>\n"
             "<widget class='GnomeThing' id='b'/>\n<widget class='Other' id='c'/>\n"
             "</glade-interface>\n");
  const std::string rules =
      "<vorn-glade><messages kind=\"log\"/>"
      "<widget>&lt;class&gt;=\"GnomeThing\"<log..warning>&lt;class&gt; is no GTK 2 class\\n"
      "</log..warning><log..note>&lt;id&gt; seen\\n</log..note><log>aviso: &lt;id&gt;\\n</log>"
      "</widget><widget>&lt;class&gt;=\"Other\"<log..warning>odd &lt;id&gt;</log..warning>"
      "</widget></vorn-glade>\n";
  struct Row {
    const char* name;
    Message_Translation translation;  // null: none given
    std::vector<std::string> said;    // LEVEL|FILE|LINE|TEXT
  };
  const std::string file = dir.File("win.glade");
  const Row rows[] = {
      {"English",
       nullptr,
       {"w|" + file + "|2|GnomeThing is no GTK 2 class", "n|" + file + "|2|a seen",
        "n||0|aviso: a", "n|" + file + "|3|b seen", "n||0|aviso: b", "w|" + file + "|4|odd c"}},
      {"translated, and a translation out of form passed over",
       [](const std::string& English) -> std::string {
         // The translation is handed the rule's text before expansion, with its placeholder and
         // its backslash and n, and the placeholder it returns is filled in afterwards with
         // "GnomeThing".
         if (English == "<class> is no GTK 2 class\\n") return "<class> não é do GTK 2\\n";
         // The unclosed placeholder puts this translation out of form, so the rule's own text is
         // used and "odd c" is expected.
         if (English == "odd <id>") return "<id";
         return English;
       },
       {"w|" + file + "|2|GnomeThing não é do GTK 2", "n|" + file + "|2|a seen", "n||0|aviso: a",
        "n|" + file + "|3|b seen", "n||0|aviso: b", "w|" + file + "|4|odd c"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Converter converter(file, rules.c_str(), static_cast<int>(rules.size()));
    // The row with a null translation skips this call and so covers the default.
    if (row.translation) converter.Translate_Messages(row.translation);
    ASSERT_EQ(converter.Save_Convertion(dir.File("out")), "");
    std::vector<std::string> said;
    for (const Diagnostic& message : converter.Diagnostics()) {
      const char* level = message.Level == Diagnostic::Severity::kWarning ? "w" : "n";
      said.push_back(std::string(level) + "|" + message.File + "|" +
                     std::to_string(message.Line) + "|" + message.Text);
    }
    EXPECT_EQ(said, row.said);
  }
}

TEST(Converter, NameAccessorsReadWithAnEmptyName) {
  // No conversion runs here, so neither file needs to exist.
  Converter converter("a.glade", "rules.xml");
  EXPECT_EQ(converter.Source_Name(""), "a.glade");
  EXPECT_EQ(converter.Source_Name("b.glade"), "b.glade");
  // Reading again with an empty name shows that the call before it stored the new name and did not
  // merely echo it.
  EXPECT_EQ(converter.Source_Name(""), "b.glade");
  EXPECT_EQ(converter.Rules_Name(""), "rules.xml");
  EXPECT_EQ(converter.Rules_Name("other.xml"), "other.xml");
  EXPECT_EQ(converter.Rules_Name(""), "other.xml");
}

}  // namespace
}  // namespace Vorn
