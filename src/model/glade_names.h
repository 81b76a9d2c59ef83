// The names of a Glade-2 file's properties and signals as libglade and GLib take them.
#ifndef VORN_MODEL_GLADE_NAMES_H
#define VORN_MODEL_GLADE_NAMES_H

#include <libxml/tree.h>

namespace Vorn {

// GLib takes '-' and '_' in a property or signal name as one character, and libglade's reader
// turns every '-' of a property name into '_' (left-attach is left_attach). So every '-' in the
// name of a property (of a widget or of its packing), an ATK property and a signal becomes '_'
// in the tree below Root, and the rules meet each name in the one spelling Glade-2 writes.
void Canonicalize_Glade_Names(xmlNodePtr Root);

}  // namespace Vorn

#endif
