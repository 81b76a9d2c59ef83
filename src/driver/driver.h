// The command-line driver: the built-in rule document, the module name, the options, and the
// reading of XML files with one line of diagnostics.
#ifndef VORN_DRIVER_DRIVER_H
#define VORN_DRIVER_DRIVER_H

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "driver/converter.h"

// The built-in rule document as one bzip2 stream, made from rules/vorn-glade.xml by the build.
extern const unsigned char Comprimido[];
extern const std::size_t Comprimido_Length;

namespace Vorn {

// note [plain rules]: the build also embeds the document that Comprimido packs as plain text,
// with a NUL behind it, and a conversion parses that text in place. Unpacking the bzip2 stream
// cost a third of the instructions of a run on a small window and a 10 MB buffer. Comprimido
// stays the document of record: --print-rules unpacks it, and a test holds both to one tree.
// The plain text writes the references to '>' plain (note [plain greater-than] in
// src/driver/embed_rules.cc) and is otherwise the same text.
extern const char Built_In_Rules_Text[];
extern const std::size_t Built_In_Rules_Length;

// Room for the unpacked rule document; one more byte holds the NUL behind it.
inline constexpr unsigned kRulesCapacity = 10485760;

// Unpacks a bzip2 stream into Buffer (kRulesCapacity + 1 bytes, the text followed by a NUL)
// and sets Length. Returns the error text, empty on success; on failure Buffer holds no text.
// Only the bytes written are touched, so the room behind the text costs no memory.
[[nodiscard]] std::string Unpack_Rules(const unsigned char* Packed, std::size_t Packed_Length,
                                       std::unique_ptr<char[]>& Buffer, unsigned& Length);
// The same into a vector, whose room is all made (and zeroed) first.
[[nodiscard]] std::string Unpack_Rules(const unsigned char* Packed, std::size_t Packed_Length,
                                       std::vector<char>& Buffer, unsigned& Length);

// Called first in main: opens each closed standard descriptor on /dev/null and ignores SIGPIPE.
// False when a closed one could not be opened (the run must then not open any file).
[[nodiscard]] bool Prepare_Standard_Streams();

// The argument without its last '.' and everything after it, wherever that '.' stands.
std::string Module_Name(const std::string& Source);

// What the command line asks for.
enum class Request { kConvert, kUsage, kHelp, kVersion, kPrintRules };

struct Options {
  Request What = Request::kUsage;
  std::string Source;      // the Glade file, when converting
  std::string Rules_File;  // --rules FILE; empty: the built-in rule document
  bool Dry_Run = false;    // -n, --dry-run
};

// Reads the options in front of the Glade file, GNU style: long options whole (no
// abbreviations), "--rules FILE" or "--rules=FILE", short ones alone or together ("-nh"),
// "--" ending them; "-" alone is no file but an unknown option. Every option is read before
// any is acted on, so an unknown one is an error even behind --help; then --help, --version
// and --print-rules, in that order, win over converting, and a conversion needs exactly one
// argument behind the options (else Request::kUsage). Returns the error text, which names the
// argument, empty on success.
[[nodiscard]] std::string Parse_Options(int Count, const char* const* Arguments, Options& Parsed);

// The text of --help, with Program (argument zero) in its usage line.
std::string Help_Text(const std::string& Program);

// Reads an XML file as xmlCtxtReadFile does with Options, keeping libxml2's diagnostics off
// standard error. Report gets at most one line, for standard error: the error when the read
// fails ("vorn-glade: error: FILE:LINE:COLUMN: REASON"), a warning when libxml2 complained
// of a document it read all the same, nothing otherwise.
[[nodiscard]] Xml_Document Read_Xml_File(const std::string& Name, int Options, std::string& Report);
// The error text for a module whose base name the generated makefile cannot hold (a space,
// '#', ':', '$', '%', a line break and the like); empty for a name that may be used.
[[nodiscard]] std::string Check_Module_Name(const std::string& Module);

}  // namespace Vorn

#endif
