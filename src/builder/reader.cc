// The GtkBuilder reader: the checks of what GtkBuilder 2.24 refuses, and the steps of note
// [builder shape] one after the other.
#include <cstdlib>
#include <cstring>
#include <unordered_map>

#include "builder/builder_internal.h"
#include "model/source_kind.h"

namespace Vorn {
namespace Builder_Internal {

// Accepts null, so callers may pass a parent or sibling unchecked. The type is tested first
// because other kinds of node, such as text, carry names as well.
bool Named(xmlNodePtr Node, const char* Name) {
  return Node && Node->type == XML_ELEMENT_NODE &&
         std::strcmp(reinterpret_cast<const char*>(Node->name), Name) == 0;
}

std::string Attribute(xmlNodePtr Element, const char* Name) {
  // xmlGetProp hands out a copy that the caller must release with xmlFree, hence the detour
  // through a string.
  xmlChar* value = xmlGetProp(Element, reinterpret_cast<const xmlChar*>(Name));
  if (!value) return "";
  std::string text = reinterpret_cast<const char*>(value);
  xmlFree(value);
  return text;
}

// Tells a missing attribute from an empty one, which Attribute returns alike as "".
bool Has_Attribute(xmlNodePtr Element, const char* Name) {
  return xmlHasProp(Element, reinterpret_cast<const xmlChar*>(Name)) != nullptr;
}

std::string Text_Of(xmlNodePtr Element) {
  xmlNodePtr first = Element ? Element->children : nullptr;
  // An element as first child has no content of its own, so <a><b/>text</a> gives "".
  if (!first || !first->content) return "";
  return reinterpret_cast<const char*>(first->content);
}

// The result is a list made beforehand, so a caller may unlink or rename the nodes while going
// through it.
std::vector<xmlNodePtr> Children_Named(xmlNodePtr Node, const char* Name) {
  std::vector<xmlNodePtr> found;
  for (xmlNodePtr child = Node ? Node->children : nullptr; child; child = child->next) {
    if (Named(child, Name)) found.push_back(child);
  }
  return found;
}

std::vector<xmlNodePtr> Descendants(xmlNodePtr Node) {
  std::vector<xmlNodePtr> found;
  std::vector<xmlNodePtr> pending;
  // Children are pushed last to first so that the first is popped first. For a(b, c) followed by
  // d, the stack starts as d, a; taking a pushes c, b, and the order found is a, b, c, d.
  for (xmlNodePtr child = Node->last; child; child = child->prev) pending.push_back(child);
  while (!pending.empty()) {
    xmlNodePtr node = pending.back();
    pending.pop_back();
    if (node->type != XML_ELEMENT_NODE) continue;
    found.push_back(node);
    for (xmlNodePtr child = node->last; child; child = child->prev) pending.push_back(child);
  }
  return found;
}

Diagnostic Error_At(const std::string& File_Name, xmlNodePtr Element, const char* Reason,
                    std::vector<std::string> Arguments) {
  // A line that libxml2 cannot tell becomes 0.
  const long line = xmlGetLineNo(Element);
  return {Diagnostic::Severity::kError, File_Name, line > 0 ? static_cast<unsigned long>(line) : 0,
          Reason, std::move(Arguments)};
}

namespace {

// The last minor version of GTK 2, whose GtkBuilder is the truth; a file that requires a
// later one is refused, as that GtkBuilder refuses it.
constexpr long kLastGtk2Minor = 24;

}  // namespace

// GtkBuilder reads <requires lib="gtk+" version="MAJOR.MINOR"/> and refuses a file that asks
// for a later GTK; other libraries' requirements are not its business.
Error Check_Requires(xmlNodePtr Root, const std::string& File_Name) {
  for (xmlNodePtr requires : Children_Named(Root, "requires")) {
    if (Attribute(requires, "lib") != "gtk+") continue;
    const std::string version = Attribute(requires, "version");
    const std::size_t dot = version.find('.');
    // Turns down "2", ".24" and "2.", so both numbers have some text to be read from.
    if (dot == std::string::npos || dot == 0 || dot + 1 == version.size()) {
      return Error_At(File_Name, requires,
                      N_("<requires lib=\"gtk+\"> needs a version MAJOR.MINOR, not \"%s\""),
                      {version});
    }
    // strtol stops at the dot: "2.16" gives major 2 here and minor 16 below.
    const long major = std::strtol(version.c_str(), nullptr, 10);
    const long minor = std::strtol(version.c_str() + dot + 1, nullptr, 10);
    if (major > 2) {
      return Error_At(File_Name, requires,
                      N_("the file is for GTK %s; vorn-glade reads GtkBuilder files for GTK 2"),
                      {version});
    }
    // 2.24 itself passes and 2.26 does not.
    if (major == 2 && minor > kLastGtk2Minor) {
      return Error_At(File_Name, requires,
                      N_("the file requires GTK %s, and GTK 2 ends with 2.24"), {version});
    }
  }
  // Elements are removed only after all have passed, those of other libraries included. Unlinking
  // comes first because xmlFreeNode does not detach a node from its siblings.
  for (xmlNodePtr requires : Children_Named(Root, "requires")) {
    xmlUnlinkNode(requires);
    xmlFreeNode(requires);
  }
  return std::nullopt;
}

// GtkBuilder 2.24 wants a class and an id on every object, and each id once in the file.
Error Check_Objects(xmlNodePtr Root, const std::string& File_Name) {
  std::unordered_map<std::string, long> first_line;
  for (xmlNodePtr node : Descendants(Root)) {
    if (!Named(node, "object")) continue;
    if (Attribute(node, "class").empty()) {
      return Error_At(File_Name, node, N_("an <object> without a class"));
    }
    // The class is checked earlier because this message names it. An empty id passes here, but a
    // second empty one counts as a duplicate.
    if (!Has_Attribute(node, "id")) {
      return Error_At(File_Name, node, N_("the %s has no id"), {Attribute(node, "class")});
    }
    const std::string id = Attribute(node, "id");
    // emplace leaves an existing entry alone, so found holds the line of the first use.
    const auto [found, added] = first_line.emplace(id, xmlGetLineNo(node));
    if (!added) {
      return Error_At(File_Name, node, N_("the id \"%s\" is used twice (first on line %s)"),
                      {id, std::to_string(found->second)});
    }
  }
  return std::nullopt;
}

}  // namespace Builder_Internal

bool Is_Builder_Interface(xmlNodePtr Root) { return Kind_Of_Source(Root) == Source_Kind::kGtkBuilder; }

Error Builder_To_Glade(xmlDocPtr Document, const std::string& File_Name,
                       const Kind_Of_Class& Kind_Of) {
  using namespace Builder_Internal;
  xmlNodePtr root = xmlDocGetRootElement(Document);
  if (!Is_Builder_Interface(root)) return std::nullopt;
  if (Error refused = Check_Requires(root, File_Name)) return refused;
  if (Error refused = Check_Objects(root, File_Name)) return refused;
  if (Error refused = Read_Ui_Managers(root, File_Name)) return refused;
  // Has to precede Move_Accessibility, which renames an accessible's properties to atkproperty, a
  // name this step does not look for.
  Drop_Late_Properties(root);
  Mark_Object_Children(root, Kind_Of);
  Move_Accessibility(root);
  Mark_Child_Types(root);
  Name_Size_Group_Members(root);
  Type_Store_Cells(root);
  // The steps above find their elements by the name "object", which this one changes to "widget",
  // so they must have run by now.
  Write_As_Glade(root);
  Take_In_Used_Objects(root, Kind_Of);
  return std::nullopt;
}

}  // namespace Vorn
