// What a source document is, by its root element: the one place that says which interface
// files a conversion reads, and what it says of the others.
#ifndef VORN_MODEL_SOURCE_KIND_H
#define VORN_MODEL_SOURCE_KIND_H

#include <libxml/tree.h>

#include <string>

#include "model/diagnostic.h"

namespace Vorn {

enum class Source_Kind {
  kGlade2,      // <glade-interface>, as Glade-2 and libglade write and read it
  kGtkBuilder,  // <interface>, GtkBuilder's format, which src/builder brings into the first
  kOther,       // any other root
};

Source_Kind Kind_Of_Source(xmlNodePtr Root);

// The error that refuses a source whose root is not a Glade-2 interface, at the root's line;
// none for a source that is read.
[[nodiscard]] Error Refusal_Of_Source(xmlNodePtr Root, const std::string& File);

}  // namespace Vorn

#endif
