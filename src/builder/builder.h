// Reading a GtkBuilder file for GTK 2 (an <interface>, drawn in Glade 3) as the Glade-2 file
// that means the same window, so that the one rule document turns either into one module.
#ifndef VORN_BUILDER_BUILDER_H
#define VORN_BUILDER_BUILDER_H

#include <libxml/tree.h>

#include <functional>
#include <string>
#include <string_view>

#include "model/diagnostic.h"

namespace Vorn {

// What a class is, as far as the reader must know: GtkBuilder never parents a window, so a
// window that another toplevel names (transient_for) stays a toplevel of its own; a widget
// stays one unless another toplevel names it; any other object (a class the rule document does
// not list as a widget) also belongs to the toplevel whose widgets it names (a size group's).
// An object the rule document lists as no widget (kObject: an adjustment, a model) is never a
// class of its own; a class it does not know (kUnknown: an application's own widget class)
// stays a toplevel, which the rules report. The rule document knows classes; the caller asks it.
enum class Class_Kind { kWindow, kWidget, kObject, kUnknown };
using Kind_Of_Class = std::function<Class_Kind(std::string_view Class)>;

// True when Root is the root of a GtkBuilder file.
bool Is_Builder_Interface(xmlNodePtr Root);

// note [builder shape]: brings the GtkBuilder tree of Document into the shape of a Glade-2
// tree, in place, so that what libglade would make of the result is what GtkBuilder 2.24
// makes of the file:
// - <interface> is <glade-interface builder="yes">, which tells the rules what GtkBuilder
//   does otherwise than libglade (it packs a dialog's action area as any box), and every
//   <object> a <widget> (class and id kept), the objects that are no widgets too: the rules
//   tell them apart by class;
// - property and signal names are written with '_' for '-' (GObject reads both alike), and
//   the booleans translatable, after and swapped as "yes" or not at all, and a text's
//   context left out (Glade-2's context="yes" means a context inside the text);
// - a UI manager's <ui> is checked against GtkUIManager's grammar and kept as the text it
//   merges (definition), and a widget it makes (constructor="manager") carries the skeleton of
//   its definitions (ui-skeleton), the manager an <ensure-update/> at its end (note [ui manager
//   widgets] in ui_manager.cc);
// - a child of an object that is no widget (an action in its group, a group in its UI manager)
//   gets an empty <packing/> after its object, where GtkBuilder adds it;
// - the properties of an object stand in the order GtkBuilder 2.24 sets them, the file's; one
//   after the object's first element that is neither a property nor a signal (a child, an
//   accelerator, a store's columns) is left out, as GtkBuilder has built the object by then
//   and never sets it;
// - <child type="tab"> is a child with the packing type "tab", <child type="label"> (a frame's
//   or an expander's label) one with the packing type "label_item";
// - the internal child "accessible" and <accessibility> become Glade-2's <accessibility>;
// - a size group's <widgets><widget name="x"/> are <widgets><member name="x"/>, no widgets;
// - a store's <col> carries the type of its column (type), its <columns> the list of them
//   (types, one a line);
// - a toplevel object that is no window and that another toplevel names (an adjustment, a
//   model, an accelerator group, an image a menu item takes), or an object that is no widget
//   and names what another toplevel holds (a size group), becomes the first children of each toplevel that uses it,
//   directly or through another such object, in the order of the file: the module builds it
//   as a member of that class before the widgets that name it. Such an object that no
//   remaining toplevel uses is left out, and so is any toplevel object that is no widget.
// Returns the error, at its line, for a file GtkBuilder 2.24 refuses (a file for GTK 3, an
// object without a class or an id, an id used twice, a UI definition out of GtkUIManager's
// grammar, a widget that its UI manager cannot make); none when the tree is ready.
[[nodiscard]] Error Builder_To_Glade(xmlDocPtr Document, const std::string& File_Name,
                                           const Kind_Of_Class& Kind_Of);

}  // namespace Vorn

#endif
