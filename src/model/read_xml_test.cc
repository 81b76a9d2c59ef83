#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <sys/stat.h>

#include "driver/diagnostics.h"
#include "model/read_xml.h"
#include "tests/test_util.h"

namespace Vorn {
namespace {

using Test::Scratch_Dir;
using Test::Write_File;

// The report as the program prints it; empty for none.
std::string Printed(const std::optional<Diagnostic>& Report) {
  return Report ? Diagnostic_Line(*Report) : "";
}

TEST(ReadXmlFile, EachFaultBecomesOneLineWithItsPlaceAndReason) {
  struct Row {
    const char* name;
    const char* text;  // null: the file does not exist
    bool read;
    const char* report;  // with "FILE" for the file's path
  };
  const Row rows[] = {
      {"sound document", "<a><b/></a>", true, ""},
      {"missing file", nullptr, false, "vorn-glade: FILE: error: No such file or directory\n"},
      {"empty file", "", false, "vorn-glade: FILE:1:1: error: Document is empty\n"},
      // The mismatch is the cause; the premature end that libxml2 reports behind it is not.
      {"first error wins", "<a>\n<b>\n</a>\n", false,
       "vorn-glade: FILE:3:5: error: Opening and ending tag mismatch: b line 2 and a\n"},
      {"message of two lines", "<a>\xFF\xFE</a>", false,
       "vorn-glade: FILE:1:4: error: Input is not proper UTF-8, indicate encoding ! "
       "Bytes: 0xFF 0xFE 0x3C 0x2F\n"},
      {"read with complaints", "<!DOCTYPE a SYSTEM \"none.dtd\"><a>&one;&two;&three;</a>", true,
       "vorn-glade: FILE:1:39: warning: Entity 'one' not defined (and 2 more from libxml2)\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Scratch_Dir dir;
    const std::string path = dir.File("in.xml");
    if (row.text) Write_File(path, row.text);
    std::optional<Diagnostic> report = Diagnostic();
    Xml_Document document = Read_Xml_File(path, 0, report);
    EXPECT_EQ(document != nullptr, row.read);
    std::string expected = row.report;
    for (std::size_t at = expected.find("FILE"); at != std::string::npos;
         at = expected.find("FILE", at + path.size())) {
      expected.replace(at, 4, path);
    }
    EXPECT_EQ(Printed(report), expected);
  }
}

TEST(ReadXmlFile, AFolderIsReportedByItsOwnReason) {
  Scratch_Dir dir;
  ASSERT_EQ(mkdir(dir.File("in.xml").c_str(), 0700), 0);
  std::optional<Diagnostic> report;
  EXPECT_EQ(Read_Xml_File(dir.File("in.xml"), 0, report), nullptr);
  EXPECT_EQ(Printed(report), "vorn-glade: " + dir.File("in.xml") + ": error: Is a directory\n");
}

// The handler in place before the read must be the one after it: a handler left pointing at
// the read's own record would be called on memory that is gone.
TEST(ReadXmlFile, PutsBackTheErrorHandlerThatWasThere) {
  Scratch_Dir dir;
  Write_File(dir.File("bad.xml"), "<a>");
  int count = 0;
  // Generic, as the handler's error parameter became const in libxml2 2.12.
  xmlSetStructuredErrorFunc(&count, [](void* Count, auto) { ++*static_cast<int*>(Count); });
  std::optional<Diagnostic> report;
  EXPECT_EQ(Read_Xml_File(dir.File("bad.xml"), 0, report), nullptr);
  EXPECT_EQ(count, 0);
  xmlFreeDoc(xmlReadMemory("<a>", 3, "snippet.xml", nullptr, 0));
  xmlSetStructuredErrorFunc(nullptr, nullptr);
  EXPECT_GT(count, 0);
}

}  // namespace
}  // namespace Vorn
