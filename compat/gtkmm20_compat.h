// The gtkmm 2.0 forms that generated modules use, mapped onto gtkmm 2.4 (libsigc++ 2), forced
// into every compile of a generated module with -include: it is installed as
// share/vorn-glade/gtkmm20_compat.h, and the compile check builds with this same file. It maps
// names and nothing else: a call that gtkmm 2.0 would also have refused must still fail here.
#ifndef VORN_GTKMM20_COMPAT_H
#define VORN_GTKMM20_COMPAT_H

#include <gtk/gtk.h>
#include <sigc++/sigc++.h>

// Every generated header includes gtkmm/window.h, which brings this one along; it comes first
// here only so that the macro below cannot rewrite its declaration.
#include <gtkmm/container.h>

namespace SigC {

// libsigc++ 1.2's SigC::slot(object, &Class::method) is sigc::mem_fun in libsigc++ 2.
template <class Object, class Method>
auto slot(Object& Target, Method Handler) -> decltype(sigc::mem_fun(Target, Handler)) {
  return sigc::mem_fun(Target, Handler);
}

// libsigc++ 1.2's SigC::slot(function) is sigc::ptr_fun in libsigc++ 2.
template <class Function>
auto slot(Function Handler) -> decltype(sigc::ptr_fun(Handler)) {
  return sigc::ptr_fun(Handler);
}

}  // namespace SigC

namespace Vorn_Gtkmm20 {

// The right side of `widget.gobj() ->* ...`, the only way a macro can reach the object in
// front of a member call.
struct Border_Width {};
struct Border_Width_Setter {
  GtkContainer* Container;
  void operator=(guint Width) const { gtk_container_set_border_width(Container, Width); }
};
template <class Widget>
Border_Width_Setter operator->*(Widget* Object, Border_Width) {
  return Border_Width_Setter{GTK_CONTAINER(Object)};
}

struct Toolbar_Widget {
  GtkWidget* Child;
  const char* Tooltip;
};
template <class Child>
Toolbar_Widget Append_Widget(Child& Widget, const char* Tooltip) {
  return Toolbar_Widget{GTK_WIDGET(Widget.gobj()), Tooltip};
}
template <class Widget>
void operator->*(Widget* Object, Toolbar_Widget Append) {
  gtk_toolbar_append_widget(GTK_TOOLBAR(Object), Append.Child, Append.Tooltip, nullptr);
}

}  // namespace Vorn_Gtkmm20

// Gtk::Container::property_border_width() was public in gtkmm 2.0 and is protected in 2.4.
#define property_border_width() gobj()->*::Vorn_Gtkmm20::Border_Width()

// Gtk::Toolbar::append_widget(widget, tooltip) of gtkmm 2.0 is gone in 2.4; GTK still has it.
#define append_widget(widget, tooltip) gobj()->*::Vorn_Gtkmm20::Append_Widget(widget, tooltip)

#endif
