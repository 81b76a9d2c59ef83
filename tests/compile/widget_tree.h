// What the two dumpers of the compile check share: the printed widget tree of a toplevel and
// the run of its handlers, so that the toplevel built by a generated module and the one libglade
// builds from the same Glade file print alike exactly when they are alike.
#ifndef VORN_TESTS_COMPILE_WIDGET_TREE_H
#define VORN_TESTS_COMPILE_WIDGET_TREE_H

#include <gtk/gtk.h>

#include <vector>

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

// Both dumpers give GTK one program name, which an about dialog shows where the file names none.
inline constexpr const char* kProgramName = "vorn-check";

// Shows the toplevel when it is a window, as the framework's launcher shows its module's
// window and the hand-written code the others; a popup menu is shown by popping it up, which
// needs the user, so it stays as it is built. Handlers that the showing runs print their lines
// then, and a message dialog that one of them opens is printed and closed as in a handler run.
void Show_Toplevel(GtkWidget* Toplevel);

// Prints one line per widget from the toplevel down, indented by depth: the GTK class,
// "visible" when it is, the texts that the user reads (label, title, text of an entry or a text
// view) and the packing properties under its container but "position", which repeats the
// printed order, and what the file set on its accessible (name, description, relations to the
// lines of their targets). Notebook tab labels and menu-item submenus are printed below their page or
// item, marked "tab" and "submenu".
void Print_Tree(GtkWidget* Toplevel, Shape_Of Shape_Of_Widget);

// While one lives, the window system's input, crossing, focus, expose and selection clearing
// events are dropped:
// they come when the server pleases, and delivered they would run handlers out of turn;
// geometry and mapping still arrive. A message dialog that a handler opens meanwhile is printed
// ("dialog <text>") and answered, but for those that stood open when it began, which are the
// file's own, when it spares them.
class Events_In_Turn {
 public:
  explicit Events_In_Turn(bool Spare_Open_Dialogs);
  ~Events_In_Turn();
  Events_In_Turn(const Events_In_Turn&) = delete;
  Events_In_Turn& operator=(const Events_In_Turn&) = delete;

 private:
  std::vector<GtkWidget*> Left_Alone;
  guint Closer;
};

// Lets what the window system answers to the showing of a window (its size, its mapping) and
// the work that GTK leaves for when it is idle arrive, whatever handlers they run.
void Settle();

// Ends a toplevel's life as its builder does: libglade's toplevel is destroyed, a module's C++
// object deleted.
using Destroyer = void (*)(GtkWidget* Toplevel);

// Runs the toplevel's handlers, one step a line: lets it settle ("settle", which also answers a
// message dialog that stands open), clicks every button of the printed tree in its order
// ("click <n> <class>"), sends the delete event to a window ("delete", then "closed" when no
// handler kept the window open), and destroys the toplevel ("destroy"). The window system's
// input, crossing, focus and expose events are dropped meanwhile. Each step runs in a main loop
// of its own, so that a handler's dialog can run; a message dialog it opens is printed
// ("dialog <text>") and closed, and a step whose handler quit the main loop ends with "quit".
// Handlers print their own lines between.
void Run_Handlers(GtkWidget* Toplevel, Shape_Of Shape_Of_Widget, Destroyer Destroy);

}  // namespace Vorn::Compile_Check

#endif
