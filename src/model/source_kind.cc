/*
 * Tells the kind of a source file from the name of its root element, and builds the error for a
 * root that is not <glade-interface>.
 */
#include "model/source_kind.h"

#include <cstring>

namespace Vorn {

namespace {

// A null Root, as an empty document has, matches no name and so ends up as kOther.
bool Root_Named(xmlNodePtr Root, const char* Name) {
  return Root && Root->name && std::strcmp(reinterpret_cast<const char*>(Root->name), Name) == 0;
}

}  // namespace

Source_Kind Kind_Of_Source(xmlNodePtr Root) {
  if (Root_Named(Root, "glade-interface")) return Source_Kind::kGlade2;
  if (Root_Named(Root, "interface")) return Source_Kind::kGtkBuilder;
  return Source_Kind::kOther;
}

Error Refusal_Of_Source(xmlNodePtr Root, const std::string& File) {
  const Source_Kind kind = Kind_Of_Source(Root);
  // A GtkBuilder file comes here once src/builder has brought it into the shape of the first.
  if (kind == Source_Kind::kGlade2) return std::nullopt;
  // xmlGetLineNo may give -1 when it knows no line; anything not positive becomes 0, which a
  // Diagnostic takes as no line.
  const long line = Root ? xmlGetLineNo(Root) : 0;
  Diagnostic refusal{Diagnostic::Severity::kError, File, line > 0 ? static_cast<unsigned long>(line) : 0, ""};
  if (kind == Source_Kind::kGtkBuilder) {
    refusal.Text = N_("a GtkBuilder file, whose root is <interface>; vorn-glade reads Glade-2 "
                      "files, whose root is <glade-interface>, and GtkBuilder files, whose root "
                      "is <interface>");
    return refusal;
  }
  refusal.Text = N_("the root element is <%s>; vorn-glade reads Glade-2 files, whose root is "
                    "<glade-interface>, and GtkBuilder files, whose root is <interface>");
  // The name fills the "%s", so the format stays one fixed text for the catalogue; without a root
  // it is empty and the message reads "<>".
  refusal.Arguments = {Root && Root->name ? reinterpret_cast<const char*>(Root->name) : ""};
  return refusal;
}

}  // namespace Vorn
