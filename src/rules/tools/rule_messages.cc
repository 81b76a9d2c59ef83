// Build-time tool: writes the message templates of a rule document (note [rule messages]) as
// the entries of a message catalogue, each template once with every place it stands, for
// msgcat to join to what xgettext finds in the program's sources.
#include <libxml/parser.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "model/xml_holders.h"
#include "rules/message_templates.h"
#include "rules/tools/tool_files.h"

namespace {

// A text as a catalogue's string: its backslashes and quotes escaped, its control characters
// written as C writes them.
std::string Quoted(const std::string& Text) {
  std::string quoted = "\"";
  for (const char byte : Text) {
    switch (byte) {
      case '\\':
        quoted += "\\\\";
        break;
      case '"':
        quoted += "\\\"";
        break;
      case '\n':
        quoted += "\\n";
        break;
      case '\t':
        quoted += "\\t";
        break;
      default:
        quoted += byte;
    }
  }
  return quoted + "\"";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s rules.xml NAME-IN-REFERENCES output.po\n", argv[0]);
    return 1;
  }
  const Vorn::Xml_Document rules(xmlReadFile(argv[1], nullptr, XML_PARSE_NONET));
  if (!rules) {
    std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
    return 1;
  }
  // References name the file alone, as the program's own do, so that a line moved in the
  // document leaves the catalogue as it is.
  std::vector<std::string> order;
  std::set<std::string> seen;
  for (const Vorn::Message_Template& message :
       Vorn::Message_Templates(xmlDocGetRootElement(rules.get()))) {
    if (seen.insert(message.Text).second) order.push_back(message.Text);
  }
  std::string catalogue =
      "msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n";
  for (const std::string& text : order) {
    catalogue += "\n#. TRANSLATORS: a template of the rule document, which gives the message ";
    catalogue += "when a rule applies. Translate its words; keep each <...> as it is (it ";
    catalogue += "stands for a name from the Glade file), and the conditionals' ?, : and ; and ";
    catalogue += "the backslash escapes where they stand.\n#: ";
    catalogue += argv[2];
    catalogue += "\n#, no-c-format\nmsgid " + Quoted(text) + "\nmsgstr \"\"\n";
  }
  return Vorn::Tools::Write(argv[0], argv[3], catalogue) ? 0 : 1;
}
