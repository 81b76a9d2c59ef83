#include "driver/converter.h"

#include <libxml/parser.h>

#include <clocale>

#include "driver/driver.h"
#include "output/output.h"

namespace Vorn {

Converter::Converter(std::string Source, std::string Rules)
    : Source_File(std::move(Source)), Rules_File(std::move(Rules)) {
  setlocale(LC_ALL, "");
}

Converter::Converter(std::string Source, const char* Rules, int Length)
    : Source_File(std::move(Source)), Rules_Buffer(Rules), Rules_Length(Length) {
  setlocale(LC_ALL, "");
}

std::string Converter::Source_Name(std::string Name) {
  if (!Name.empty()) Source_File = std::move(Name);
  return Source_File;
}

std::string Converter::Rules_Name(std::string Name) {
  if (!Name.empty()) Rules_File = std::move(Name);
  return Rules_File;
}

// A buffer given to the constructor wins over any rules file name.
Xml_Document Converter::Parse_Rules() const {
  if (Rules_Buffer) return Xml_Document(xmlParseMemory(Rules_Buffer, Rules_Length));
  return Xml_Document(xmlParseFile(Rules_File.c_str()));
}

std::string Converter::Save_Convertion(std::string Module) {
  Write_Failed = false;
  if (Source_File.empty()) return "No XML source file defined.";
  if (!Rules_Buffer && Rules_File.empty()) return "No XML Rules file or buffer defined.";
  if (Module.empty()) Module = Source_File;
  // Before anything is read or written: a refused name costs no time and changes no file.
  if (std::string refused = Check_Module_Name(Module); !refused.empty()) return refused;
  Xml_Document rules = Parse_Rules();
  if (!rules) return "Rules document not parsed successfully.";
  // Compact text nodes, as xmllint makes them: short texts live inside their node, which
  // saves an allocation for most of the indentation between elements. The tree reads the same.
  Xml_Document source(xmlReadFile(Source_File.c_str(), nullptr, XML_PARSE_COMPACT));
  if (!source) {
    rules.reset();
    xmlCleanupParser();
    return "Source document not parsed successfully.";
  }
  Source_Root = xmlDocGetRootElement(source.get());
  if (!Source_Root) {
    rules.reset();
    source.reset();
    xmlCleanupParser();
    return "The source is an empty document.";
  }
  Rules_Context.reset(xmlXPathNewContext(rules.get()));
  std::string error = Convert(Source_Root);
  if (error.empty()) Write_Failed = !Save_Output(Module, Blocks);
  Rules_Context.reset();
  // Nothing reads the root outside a conversion; clearing it keeps a stale pointer out of reach.
  Source_Root = nullptr;
  rules.reset();
  source.reset();
  xmlCleanupParser();
  return error;
}

}  // namespace Vorn
