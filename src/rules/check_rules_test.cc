/*
 * Runs Check_Rules over small documents written in place and compares what it reports with the
 * expected lines. Faults_Of parses a document and turns each diagnostic into one string; one test
 * expects none from a sound document, the other goes through a table of faulty ones.
 */
#include "rules/check_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/test_util.h"

namespace Vorn {
namespace {

using Test::Parsed_Xml;

// Each string joins file, line and text, so one comparison of lists holds a fault's place, wording
// and order together. The severity is checked here because the string leaves it out.
std::vector<std::string> Faults_Of(const char* Document) {
  const Parsed_Xml rules(Document);
  std::vector<std::string> faults;
  for (const Diagnostic& fault : Check_Rules(rules.Root(), "own.xml")) {
    EXPECT_EQ(fault.Level, Diagnostic::Severity::kError);
    faults.push_back(fault.File + ":" + std::to_string(fault.Line) + ": " + fault.Text);
  }
  return faults;
}

// The rule uses table t before its declaration, which passes because the checker collects the
// columns of the tables before it checks a text. Of "%t.c@../class" it looks up only "c", the part
// between the first dot and the '@'.
TEST(CheckRules, ASoundDocumentHasNoFault) {
  EXPECT_EQ(
      Faults_Of("<r>\n"
                "<names signature=\"%t.c name\"/>\n"
                "<scope keys=\"01\" prefix=\"&lt;id&gt;-\"/>\n"
                "<widget>&lt;class&gt;=\"GtkWindow\"\n"
                "<h..01>&lt;%name id&gt; &lt;%t.c@../class class&gt;</h..01>\n"
                "</widget>\n"
                "<table name=\"t\" columns=\"key c\" scope=\"&lt;class&gt;\" inherit=\"t.c\">\n"
                "a\tb\n</table>\n"
                "</r>\n"),
      std::vector<std::string>());
}

TEST(CheckRules, EveryFaultWithItsLine) {
  struct Row {
    const char* name;
    const char* document;
    std::vector<std::string> faults;
  } rows[] = {
      {"a message block whose key is no level",
       "<r>\n<messages kind=\"log\"/>\n<widget>&lt;class&gt;=\"a\"\n<log..warnin>x</log..warnin>"
       "<log..warning>y</log..warning><log>z</log><h..warnin>w</h..warnin></widget></r>",
       {"own.xml:4: rule <widget>, block <log..warnin>: a message's key is its level, warning "
        "or note"}},
      {"a rule without a condition list",
       "<r>\n<widget/>\n</r>",
       {"own.xml:2: rule <widget> has no condition list"}},
      {"a condition list out of form",
       "<r>\n<widget>&lt;class=\"a\"\n</widget></r>",
       {"own.xml:2: rule <widget>, its condition list: condition without its '>' at byte 0"}},
      {"a template out of form, on the line of its fault",
       "<r>\n<widget>&lt;class&gt;=\"a\"\n<h..01>a\nb&lt;id</h..01></widget></r>",
       {"own.xml:4: rule <widget>, block <h..01>: '<' without '>' at byte 3"}},
      {"filters neither built in nor of a table",
       "<r>\n<table name=\"t\" columns=\"key c\">\n</table>\n<widget>&lt;class&gt;=\"a\"\n"
       "<h>&lt;%nonesuch id&gt;&lt;%u.c id&gt;&lt;%t.d id&gt;</h></widget></r>",
       {"own.xml:5: rule <widget>, block <h>: unknown filter %nonesuch",
        "own.xml:5: rule <widget>, block <h>: unknown table in %u.c",
        "own.xml:5: rule <widget>, block <h>: unknown column in %t.d"}},
      {"a table without a name, and a row longer than its columns",
       "<r>\n<table columns=\"key\">\nx\n</table>\n<table name=\"t\" columns=\"key c\">\na\tb\n"
       "a\tb\tc\n</table></r>",
       {"own.xml:2: a table without a name",
        "own.xml:7: table t: a row of 3 cells, more than its 2 columns"}},
      {"a scope out of form and an inherit of no table",
       "<r>\n<table name=\"t\" columns=\"key c\" scope=\"&lt;class\" "
       "inherit=\"u.c\">\n</table></r>",
       {"own.xml:2: table t, its scope: '<' without '>' at byte 0",
        "own.xml:2: table t, its inherit: unknown table in %u.c"}},
      {"declared templates and expressions out of form",
       "<r>\n<names signature=\"%x name\"/>\n<scope keys=\"01\" prefix=\"\\\"/></r>",
       {"own.xml:2: the names' signature: unknown filter %x",
        "own.xml:3: the scope's prefix: backslash at the end at byte 0"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Faults_Of(row.document), row.faults);
  }
}

}  // namespace
}  // namespace Vorn
