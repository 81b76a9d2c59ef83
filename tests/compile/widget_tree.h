// What the two dumpers of the compile check share: the printed widget tree of a window and the
// run of its handlers, so that the window built by a generated module and the one libglade
// builds from the same Glade file print alike exactly when they are alike.
#ifndef VORN_TESTS_COMPILE_WIDGET_TREE_H
#define VORN_TESTS_COMPILE_WIDGET_TREE_H

#include <gtk/gtk.h>

namespace Vorn::Compile_Check {

// How one widget stands in the printed tree.
enum class Shape {
  Kept,               // printed with its children
  Left_Out,           // not printed, nor anything inside it
  Replaced_By_Child,  // its only child is printed in its place, with its packing
  Edit_Field,         // printed as a GtkEntry without children, its text up to the first '|'
};
using Shape_Of = Shape (*)(GtkWidget* Widget);

// Every widget as it is built.
Shape As_Built(GtkWidget* Widget);

// Sends GLib's, GTK's and gtkmm's warnings to standard error, one line each, marked "log".
void Log_To_Standard_Error();

// Prints "tree", then one line per widget from the window down, indented by depth: the GTK
// class, "visible" when it is, the texts that the user reads (label, title, text of an entry
// or a text view) and the packing properties under its container but "position", which
// repeats the printed order. Notebook tab labels and menu-item submenus are printed below
// their page or item, marked "tab" and "submenu".
void Print_Tree(GtkWidget* Window, Shape_Of Shape_Of_Widget);

// Prints "handlers", lets the window settle ("settle"), then clicks every button of the printed
// tree in its order ("click <n> <class>") and sends the delete event to the window ("delete").
// The window system's input, crossing, focus and expose events are dropped meanwhile. Each step
// runs in a main loop of its own, so that a handler's dialog can run; a message dialog it opens is
// printed
// ("dialog <text>") and closed, and a step whose handler quit the main loop ends with "quit".
// The delete step ends with "closed" when the window is no longer shown. Handlers print their
// own lines between.
void Run_Handlers(GtkWidget* Window, Shape_Of Shape_Of_Widget);

}  // namespace Vorn::Compile_Check

#endif
