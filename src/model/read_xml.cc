// Reading an XML file with libxml2's own diagnostics kept off standard error: libxml2 prints
// several lines of its own for one fault, the user needs one line that says where and why.
#include <fcntl.h>
#include <libxml/parser.h>
#include <libxml/xmlerror.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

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
  std::optional<Diagnostic> First;
  std::optional<Diagnostic> First_Error;
  std::size_t Count = 0;
};

// The message on one line: line feeds inside it become spaces, those behind it go.
std::string One_Line(const char* Message) {
  std::string line = Message ? Message : "";
  for (char& byte : line) {
    if (static_cast<unsigned char>(byte) < 0x20) byte = ' ';
  }
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line.empty() ? N_("no reason given") : line;
}

// The place and reason of one of libxml2's diagnostics, as compilers give them; a fault
// without a position (a file that cannot be opened) has none.
Diagnostic Diagnostic_Of(Xml_Error Error, const std::string& Name) {
  Diagnostic said;
  said.Level = Error->level >= XML_ERR_ERROR ? Diagnostic::Severity::kError
                                             : Diagnostic::Severity::kWarning;
  said.File = Error->file ? Error->file : Name;
  if (Error->line > 0) {
    said.Line = static_cast<unsigned long>(Error->line);
    if (Error->int2 > 0) said.Column = static_cast<unsigned long>(Error->int2);
  }
  said.Text = One_Line(Error->message);
  return said;
}

void Collect(void* Into, Xml_Error Error) {
  Diagnostics& kept = *static_cast<Diagnostics*>(Into);
  if (kept.Count++ == 0) kept.First = Diagnostic_Of(Error, kept.Name);
  if (!kept.First_Error && Error->level >= XML_ERR_ERROR) {
    kept.First_Error = Diagnostic_Of(Error, kept.Name);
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

std::optional<Diagnostic> Report_Of(Diagnostics& Kept, bool Read) {
  if (!Read) {
    if (Kept.First_Error) return std::move(Kept.First_Error);
    if (Kept.First) {
      Kept.First->Level = Diagnostic::Severity::kError;
      return std::move(Kept.First);
    }
    return Diagnostic{Diagnostic::Severity::kError, Kept.Name, 0, N_("not read")};
  }
  if (!Kept.First) return std::nullopt;
  Diagnostic warning = std::move(*Kept.First);
  warning.Level = Diagnostic::Severity::kWarning;
  if (Kept.Count > 1) {
    warning.Arguments = {warning.Text, std::to_string(Kept.Count - 1)};
    warning.Text = N_("%s (and %s more from libxml2)");
  }
  return warning;
}

// Why the file cannot be read at all, in the system's words (strerror under LC_MESSAGES): libxml2
// would say only that it failed to load an external entity, and reads a folder as an empty
// document. Opened without waiting, so that a pipe's name costs no time here; what such a file
// holds is libxml2's to read.
std::optional<Diagnostic> Unopenable(const std::string& Name) {
  const int descriptor = open(Name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  int error = descriptor < 0 ? errno : 0;
  struct stat status;
  if (descriptor >= 0 && fstat(descriptor, &status) == 0 && S_ISDIR(status.st_mode)) {
    error = EISDIR;
  }
  if (descriptor >= 0) close(descriptor);
  if (error == 0) return std::nullopt;
  return Diagnostic{Diagnostic::Severity::kError, Name, 0, std::strerror(error)};
}

}  // namespace

Xml_Document Read_Xml_File(const std::string& Name, int Options,
                           std::optional<Diagnostic>& Report) {
  Report = Unopenable(Name);
  if (Report) return nullptr;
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
