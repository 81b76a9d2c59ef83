// Shared helpers of the tests: Glade snippets parsed from strings, scratch folders,
// files read back, and runs of the built program.
#ifndef VORN_TESTS_TEST_UTIL_H
#define VORN_TESTS_TEST_UTIL_H

#include <libxml/tree.h>

#include <string>
#include <vector>

#include "driver/converter.h"

namespace Vorn::Test {

// A parsed XML text that frees itself; Root() is its root element.
class Parsed_Xml {
 public:
  explicit Parsed_Xml(const std::string& Text);
  xmlNodePtr Root() const { return xmlDocGetRootElement(Document.get()); }
  xmlDocPtr Doc() const { return Document.get(); }
  explicit operator bool() const { return Document != nullptr; }

 private:
  Xml_Document Document;
};

// A fresh folder under the system's temporary folder, removed with everything in it.
class Scratch_Dir {
 public:
  Scratch_Dir();
  ~Scratch_Dir();
  Scratch_Dir(const Scratch_Dir&) = delete;
  Scratch_Dir& operator=(const Scratch_Dir&) = delete;
  const std::string& Path() const { return Folder; }
  std::string File(const std::string& Name) const { return Folder + "/" + Name; }

 private:
  std::string Folder;
};

// The first element below From, in document order, named Name whose Attribute is Value.
xmlNodePtr Find_Element(xmlNodePtr From, const char* Name, const char* Attribute,
                        const char* Value);

bool File_Exists(const std::string& Path);
std::string Read_File(const std::string& Path);
void Write_File(const std::string& Path, const std::string& Text);
// Names of the plain files in a folder, sorted.
std::vector<std::string> List_Files(const std::string& Folder);

struct Run_Result {
  int Status = -1;
  std::string Out;
  std::string Err;
};
// Runs the built vorn-glade in Folder with the given arguments (argument zero included).
// With Output_File, standard output goes into that file (opened for writing) instead.
Run_Result Run_Program(const std::vector<std::string>& Arguments, const std::string& Folder,
                       const char* Output_File = nullptr);

// The path of a file under the source tree.
std::string Source_Path(const std::string& Relative);

}  // namespace Vorn::Test

#endif
