// Reading an XML file with libxml2's own diagnostics kept off standard error: libxml2 prints
// several lines of its own for one fault, the user needs one line that says where and why.
#include <libxml/parser.h>
#include <libxml/xmlerror.h>

#include "model/read_xml.h"

namespace Vorn {

namespace {

// libxml2 2.12 made the error that a handler receives const.
#if LIBXML_VERSION >= 21200
using Xml_Error = const xmlError*;
#else
using Xml_Error = xmlErrorPtr;
#endif

struct Parser_Context_Free {
  void operator()(xmlParserCtxtPtr Context) const { xmlFreeParserCtxt(Context); }
};
using Parser_Context = std::unique_ptr<xmlParserCtxt, Parser_Context_Free>;

// What a read keeps of libxml2's diagnostics: the first of them, the first error (the cause
// of a failed read; what follows it is mostly its consequence) and how many there were.
struct Diagnostics {
  std::string Name;  // the file asked for, for diagnostics that name none
  std::string First;
  std::string First_Error;
  std::size_t Count = 0;
};

// The message on one line: line feeds inside it become spaces, those behind it go.
std::string One_Line(const char* Message) {
  std::string line = Message ? Message : "";
  for (char& byte : line) {
    if (static_cast<unsigned char>(byte) < 0x20) byte = ' ';
  }
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line.empty() ? "no reason given" : line;
}

// "FILE:LINE:COLUMN: REASON", as compilers write; a fault without a position (a file that
// cannot be opened) has none.
std::string Diagnostic_Line(Xml_Error Error, const std::string& Name) {
  std::string line = Error->file ? Error->file : Name;
  if (Error->line > 0) {
    line += ":" + std::to_string(Error->line);
    if (Error->int2 > 0) line += ":" + std::to_string(Error->int2);
  }
  return line + ": " + One_Line(Error->message);
}

void Collect(void* Into, Xml_Error Error) {
  Diagnostics& kept = *static_cast<Diagnostics*>(Into);
  if (kept.Count++ == 0) kept.First = Diagnostic_Line(Error, kept.Name);
  if (kept.First_Error.empty() && Error->level >= XML_ERR_ERROR) {
    kept.First_Error = Diagnostic_Line(Error, kept.Name);
  }
}

// Sends every diagnostic of libxml2 to Into while it lives, then puts back the handler that
// was there: errors raised outside any parser context (an unreadable file) come this way too.
class Diagnostics_Capture {
 public:
  explicit Diagnostics_Capture(Diagnostics& Into)
      : Previous_Handler(xmlStructuredError), Previous_Data(xmlStructuredErrorContext) {
    xmlSetStructuredErrorFunc(&Into, Collect);
  }
  ~Diagnostics_Capture() { xmlSetStructuredErrorFunc(Previous_Data, Previous_Handler); }
  Diagnostics_Capture(const Diagnostics_Capture&) = delete;
  Diagnostics_Capture& operator=(const Diagnostics_Capture&) = delete;

 private:
  xmlStructuredErrorFunc Previous_Handler;
  void* Previous_Data;
};

std::string Report_Of(const Diagnostics& Kept, bool Read) {
  if (!Read) {
    const std::string& cause = Kept.First_Error.empty() ? Kept.First : Kept.First_Error;
    return "vorn-glade: error: " + (cause.empty() ? Kept.Name + ": not read" : cause) + "\n";
  }
  if (Kept.Count == 0) return "";
  std::string more =
      Kept.Count > 1 ? " (and " + std::to_string(Kept.Count - 1) + " more from libxml2)" : "";
  return "vorn-glade: warning: " + Kept.First + more + "\n";
}

}  // namespace

Xml_Document Read_Xml_File(const std::string& Name, int Options, std::string& Report) {
  Diagnostics kept;
  kept.Name = Name;
  Xml_Document document;
  {
    Diagnostics_Capture capture(kept);
    Parser_Context context(xmlNewParserCtxt());
    if (context) document.reset(xmlCtxtReadFile(context.get(), Name.c_str(), nullptr, Options));
  }
  Report = Report_Of(kept, document != nullptr);
  return document;
}

}  // namespace Vorn
