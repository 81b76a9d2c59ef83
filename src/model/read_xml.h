// Reading an XML file into a document, with one line of diagnostics.
#ifndef VORN_MODEL_READ_XML_H
#define VORN_MODEL_READ_XML_H

#include <string>

#include "model/xml_holders.h"

namespace Vorn {

// Reads an XML file as xmlCtxtReadFile does with Options, keeping libxml2's diagnostics off
// standard error. Report gets at most one line, for standard error: the error when the read
// fails ("vorn-glade: error: FILE:LINE:COLUMN: REASON"), a warning when libxml2 complained
// of a document it read all the same, nothing otherwise.
[[nodiscard]] Xml_Document Read_Xml_File(const std::string& Name, int Options, std::string& Report);

}  // namespace Vorn

#endif
