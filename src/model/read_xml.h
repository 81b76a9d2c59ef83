// Reading an XML file into a document, with one line of diagnostics.
#ifndef VORN_MODEL_READ_XML_H
#define VORN_MODEL_READ_XML_H

#include <optional>
#include <string>

#include "model/diagnostic.h"
#include "model/xml_holders.h"

namespace Vorn {

// Reads an XML file as xmlCtxtReadFile does with Options, keeping libxml2's diagnostics off
// standard error. Report gets at most one diagnostic: the error when the read fails (the
// system's reason for a file that cannot be opened or is a folder, else the parser's with its
// line and column), a warning when libxml2 complained of a document it read all the same,
// none otherwise.
[[nodiscard]] Xml_Document Read_Xml_File(const std::string& Name, int Options,
                                         std::optional<Diagnostic>& Report);

}  // namespace Vorn

#endif
