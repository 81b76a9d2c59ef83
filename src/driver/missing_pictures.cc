/*
 * Works out which picture files the generated makefile would read for a Glade tree, and words a
 * warning for each one that cannot be read. Pictures_Read joins the makefile blocks into one text,
 * walks the property elements of the tree and keeps a file when its expanded recipe word stands in
 * that text. Missing_Picture_Warnings takes that list and looks at the disk, so the first step
 * needs the tree and the second only the module's path.
 */
#include "driver/missing_pictures.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unordered_set>

#include "paths/trim.h"
#include "template/compiled.h"

namespace Vorn {
namespace {

// The recipe word of a picture after the folder, as the makefile's rules write it.
constexpr std::string_view kPictureWord = "<%shell ./>";

// The comparison with the size comes first, because a word may end exactly at the end of the text,
// where there is no character to index.
bool Is_Word_End(std::string_view Text, std::size_t Position) {
  return Position == Text.size() || Text[Position] == ' ' || Text[Position] == '\t' ||
         Text[Position] == '\n';
}

// Only a whole word counts. Looking for "a.xpm" in "data.xpm a.xpm", the match at 3 follows a 't'
// and is passed over; the search goes on from 4 and accepts the match at 9, behind a space.
bool Names_Word(std::string_view Text, std::string_view Word) {
  for (std::size_t at = Text.find(Word); at != std::string_view::npos;
       at = Text.find(Word, at + 1)) {
    const bool begins = at == 0 || Text[at - 1] == ' ' || Text[at - 1] == '\t';
    if (begins && Is_Word_End(Text, at + Word.size())) return true;
  }
  return false;
}

// Depth first, each element before its descendants, so Found is in document order. Node itself is
// not tested, and the recursion goes as deep as the elements nest.
void Collect_Properties(xmlNodePtr Node, std::vector<xmlNodePtr>& Found) {
  for (xmlNodePtr child = Node->children; child; child = child->next) {
    if (child->type != XML_ELEMENT_NODE) continue;
    if (xmlStrcmp(child->name, reinterpret_cast<const xmlChar*>("property")) == 0) {
      Found.push_back(child);
    }
    Collect_Properties(child, Found);
  }
}

// xmlGetProp hands over an allocated string, which is copied before it is freed. A property
// without the attribute gives the empty text.
std::string Name_Of(xmlNodePtr Property) {
  xmlChar* name = xmlGetProp(Property, reinterpret_cast<const xmlChar*>("name"));
  std::string text = name ? reinterpret_cast<const char*>(name) : "";
  xmlFree(name);
  return text;
}

// The result is built as a string of its own before xmlFree releases the content that was trimmed.
std::string File_Of(xmlNodePtr Property) {
  xmlChar* content = xmlNodeGetContent(Property);
  std::string file(Trim_Ctrl_Chars(content ? reinterpret_cast<const char*>(content) : ""));
  xmlFree(content);
  return file;
}

// Why the makefile could not read Path, or empty when it could.
std::string Unreadable(const std::string& Path) {
  // stat follows symbolic links, so a link whose target is gone is reported like a missing file.
  struct stat status;
  if (stat(Path.c_str(), &status) != 0) return std::strerror(errno);
  // A directory can pass the R_OK test below, so it is turned down here with an error text chosen
  // by hand; errno holds none after a successful stat.
  if (S_ISDIR(status.st_mode)) return std::strerror(EISDIR);
  if (access(Path.c_str(), R_OK) != 0) return std::strerror(errno);
  return "";
}

}  // namespace

std::vector<Picture_Read> Pictures_Read(xmlNodePtr Root,
                                        const std::vector<std::string>& Picture_Properties,
                                        const Expansion_Context& Context,
                                        const std::vector<Blocks_Structure>& Blocks) {
  std::vector<Picture_Read> pictures;
  const std::vector<std::string>& names = Picture_Properties;
  if (!Root || names.empty()) return pictures;
  std::string makefile;
  for (const Blocks_Structure& block : Blocks) {
    // The newline keeps the last word of one block from running into the text of the next.
    if (block.Extension == kMakefileKind) makefile += block.Text + "\n";
  }
  if (makefile.empty()) return pictures;
  std::vector<xmlNodePtr> properties;
  Collect_Properties(Root, properties);
  const std::string picture_word = std::string(kPictureFolder) + std::string(kPictureWord);
  // Compiled once and expanded for each property in the loop. picture_word is a named variable
  // declared earlier, so the characters behind c_str() outlive the template.
  const Compiled_Template word(picture_word.c_str(), nullptr, &Context);
  std::unordered_set<std::string> seen;
  for (xmlNodePtr property : properties) {
    if (std::find(names.begin(), names.end(), Name_Of(property)) == names.end()) continue;
    std::string file = File_Of(property);
    // A file is listed once, with the line of the first property that qualifies. One whose word is
    // not in the makefile stays out of seen, so a later property with the same file is still
    // tried.
    if (file.empty() || seen.count(file)) continue;
    if (!Names_Word(makefile, word.Make(property, Root))) continue;
    seen.insert(file);
    const long line = xmlGetLineNo(property);
    // A line number that libxml2 cannot give is not positive and becomes 0, instead of wrapping
    // round to a huge unsigned value.
    pictures.push_back({std::move(file), line > 0 ? static_cast<unsigned long>(line) : 0});
  }
  return pictures;
}

std::vector<Diagnostic> Missing_Picture_Warnings(const std::string& Source,
                                                 const std::string& Module,
                                                 const std::vector<Picture_Read>& Pictures) {
  const std::size_t slash = Module.rfind('/');
  // The folder keeps its slash: "src/app" gives "src/", while "app" gives "", which leaves the
  // path relative to the working directory.
  const std::string folder = slash == std::string::npos ? "" : Module.substr(0, slash + 1);
  std::vector<Diagnostic> warnings;
  for (const Picture_Read& picture : Pictures) {
    const std::string path = folder + std::string(kPictureFolder) + picture.File;
    const std::string reason = Unreadable(path);
    if (reason.empty()) continue;
    warnings.push_back({Diagnostic::Severity::kWarning, Source, picture.Line,
                        N_("%s: %s; the makefile needs this picture for imagens.c"),
                        {path, reason}});
  }
  return warnings;
}

}  // namespace Vorn
