/*
 * Checks how a module name is cut from an argument and which names are refused, comparing each
 * refusal's full text.
 */
#include "model/module_name.h"

#include <gtest/gtest.h>

#include <string>

namespace Vorn {
namespace {

// The cut ignores folders: in "old.d/win" the last '.' stands in the folder's name, so "old" is
// left, while ".glade" leaves an empty name.
TEST(ModuleName, CutsAtTheLastDotWhereverItStands) {
  struct Row {
    const char* argument;
    const char* module;
  };
  const Row rows[] = {
      {"Main.glade", "Main"},         {"widgets/Main.glade", "widgets/Main"},
      {"a.b.glade", "a.b"},           {"old.d/win", "old"},
      {"x.y/Main", "x"},              {"Main", "Main"},
      {"", ""},                       {".glade", ""},
      {"/abs/path/win.glade", "/abs/path/win"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.argument);
    EXPECT_EQ(Module_Name(row.argument), row.module);
  }
}

TEST(ModuleName, NamesTheMakefileCannotHoldAreRefused) {
  struct Row {
    const char* name;
    std::string module;
    // Empty when the name is accepted.
    std::string error;
  };
  const std::string kTail = ", which its makefile cannot hold; rename the Glade file.";
  // Accepted names come first, then one refusal for each kind of description. "my dir/a:b/Main"
  // passes because only "Main" is checked, though its folders hold a space and a ':'. Control
  // characters show in the message as escapes, so a line feed reads \x0A and the message stays on
  // one line. "a b#c" holds two refused characters, and the space is named because the scan stops
  // at the first.
  const Row rows[] = {
      {"plain", "Main", ""},
      {"beyond ASCII", "janela\xE2\x82\xAC\xC3\xA7\xC3\xA3o", ""},
      {"leading dash", "-w", ""},
      {"folders in front may hold anything", "my dir/a:b/Main", ""},
      {"dots, dashes and signs", "a.b-c_d+e,f@g", ""},
      {"a space", "my window", "The module name \"my window\" holds a space" + kTail},
      {"a hash", "a#b", "The module name \"a#b\" holds '#'" + kTail},
      {"a colon", "a:b", "The module name \"a:b\" holds ':'" + kTail},
      {"a dollar", "a$b", "The module name \"a$b\" holds '$'" + kTail},
      {"a percent", "50%", "The module name \"50%\" holds '%'" + kTail},
      {"a line feed", "a\nb", "The module name \"a\\x0Ab\" holds a line break" + kTail},
      {"a carriage return", "a\rb", "The module name \"a\\x0Db\" holds a line break" + kTail},
      {"a tab", "a\tb", "The module name \"a\\x09b\" holds a tab" + kTail},
      {"another control character", "a\x1B",
       "The module name \"a\\x1B\" holds a control character" + kTail},
      {"shell syntax", "a(1)", "The module name \"a(1)\" holds '('" + kTail},
      {"a quote", "it's", "The module name \"it's\" holds '''" + kTail},
      {"the first refused byte is named", "a b#c",
       "The module name \"a b#c\" holds a space" + kTail},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const Error refused = Check_Module_Name(row.module);
    // An accepted name has no Diagnostic to read, so it is compared as an empty text.
    EXPECT_EQ(refused ? refused->Text : "", row.error);
  }
}

}  // namespace
}  // namespace Vorn
