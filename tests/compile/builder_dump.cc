// The libglade dumper's twin for a GtkBuilder file (an <interface> root): GtkBuilder 2.24 builds
// the file with gtk_builder_add_from_file, and the toplevels it leaves are printed as the
// libglade dumper prints a Glade file's. A toplevel is an object at the file's top that is a
// widget GtkBuilder did not parent: no container holds it and no widget took it as its menu
// (a popup menu is held by the window GTK makes for it).
#include <gtk/gtk.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "builder_dump.h"
#include "widget_tree.h"

namespace {

using Vorn::Compile_Check::Shape;

// A widget whose id begins with this stands for a framework component.
constexpr const char* kFrameworkPrefix = "Vorn__";
// The handler name by which a file asks for the main loop to end.
constexpr const char* kMainQuit = "gtk_main_quit";

struct Xml_Document_Free {
  void operator()(xmlDocPtr Document) const { xmlFreeDoc(Document); }
};

struct Builder_Free {
  void operator()(GtkBuilder* Builder) const { g_object_unref(Builder); }
};

struct Top_Object {
  std::string Class;
  std::string Id;
};

std::string Attribute(xmlNodePtr Node, const char* Name) {
  xmlChar* value = xmlGetProp(Node, BAD_CAST Name);
  std::string text = value ? reinterpret_cast<const char*>(value) : "";
  xmlFree(value);
  return text;
}

// The objects at the file's top, in its order.
std::vector<Top_Object> Top_Objects(const char* Path) {
  std::vector<Top_Object> objects;
  std::unique_ptr<xmlDoc, Xml_Document_Free> document(xmlReadFile(Path, nullptr, 0));
  xmlNodePtr root = document ? xmlDocGetRootElement(document.get()) : nullptr;
  for (xmlNodePtr node = root ? root->children : nullptr; node; node = node->next) {
    if (node->type != XML_ELEMENT_NODE || xmlStrcmp(node->name, BAD_CAST "object")) continue;
    objects.push_back({Attribute(node, "class"), Attribute(node, "id")});
  }
  return objects;
}

// GtkBuilder names a widget by its id through the buildable name, not the widget's own.
Shape As_The_Framework_Builds(GtkWidget* Widget) {
  const char* id = gtk_buildable_get_name(GTK_BUILDABLE(Widget));
  if (!id || std::strncmp(id, kFrameworkPrefix, std::strlen(kFrameworkPrefix)) != 0) {
    return Shape::Kept;
  }
  if (GTK_IS_SCROLLED_WINDOW(Widget)) return Shape::Replaced_By_Child;
  if (GTK_IS_IMAGE(Widget) && !gtk_widget_get_visible(Widget)) return Shape::Left_Out;
  if (GTK_IS_ENTRY(Widget) || GTK_IS_COMBO(Widget)) return Shape::Edit_Field;
  return Shape::Kept;
}

bool Is_Framework_Component(GtkWidget* Widget) {
  const char* id = gtk_buildable_get_name(GTK_BUILDABLE(Widget));
  return id && std::strncmp(id, kFrameworkPrefix, std::strlen(kFrameworkPrefix)) == 0;
}

// A menu lives in a window of its own that GTK makes for it: a popup menu that no widget took
// is a toplevel all the same.
bool Stays_Toplevel(GObject* Object) {
  if (!GTK_IS_WIDGET(Object)) return false;
  GtkWidget* widget = GTK_WIDGET(Object);
  GtkWidget* parent = gtk_widget_get_parent(widget);
  if (GTK_IS_MENU(widget)) {
    return !gtk_menu_get_attach_widget(GTK_MENU(widget)) && parent == GTK_MENU(widget)->toplevel;
  }
  return !parent;
}

void Print_Handler(GClosure* Closure, GValue* Result, guint, const GValue*, gpointer, gpointer) {
  const char* handler = static_cast<const char*>(Closure->data);
  if (std::strcmp(handler, kMainQuit) == 0) {
    gtk_main_quit();
  } else {
    std::printf("handler %s\n", handler);
    std::fflush(stdout);
  }
  // An event handler that returns false lets the event go on, as a generated stub does.
  if (Result && G_VALUE_HOLDS_BOOLEAN(Result)) g_value_set_boolean(Result, FALSE);
}

void Connect_Printer(GtkBuilder*, GObject* Object, const gchar* Signal, const gchar* Handler,
                     GObject*, GConnectFlags Flags, gpointer) {
  GClosure* closure = g_closure_new_simple(sizeof(GClosure), g_strdup(Handler));
  g_closure_add_finalize_notifier(closure, closure->data,
                                  [](gpointer Name, GClosure*) { g_free(Name); });
  g_closure_set_marshal(closure, Print_Handler);
  g_signal_connect_closure(Object, Signal, closure, (Flags & G_CONNECT_AFTER) != 0);
}

}  // namespace

namespace Vorn::Compile_Check {

bool Is_Builder_File(const char* Path) {
  std::unique_ptr<xmlDoc, Xml_Document_Free> document(xmlReadFile(Path, nullptr, 0));
  xmlNodePtr root = document ? xmlDocGetRootElement(document.get()) : nullptr;
  return root && xmlStrcmp(root->name, BAD_CAST "interface") == 0;
}

int Dump_Builder_File(const char* Path, bool Top_Only, const Shots& Shots) {
  std::unique_ptr<GtkBuilder, Builder_Free> builder(gtk_builder_new());
  GError* error = nullptr;
  if (!gtk_builder_add_from_file(builder.get(), Path, &error)) {
    std::fprintf(stderr, "%s: GtkBuilder builds nothing: %s\n", Path, error->message);
    g_error_free(error);
    return 1;
  }
  std::vector<Top_Object> top;
  std::vector<GtkWidget*> built;
  for (const Top_Object& object : Top_Objects(Path)) {
    GObject* found = gtk_builder_get_object(builder.get(), object.Id.c_str());
    if (!found || !Stays_Toplevel(found)) continue;
    top.push_back(object);
    built.push_back(GTK_WIDGET(found));
  }
  if (Top_Only) {
    for (const Top_Object& object : top) std::printf("%s %s\n", object.Class.c_str(), object.Id.c_str());
    return 0;
  }
  if (top.empty()) {
    std::fprintf(stderr, "%s: no toplevel widget\n", Path);
    return 1;
  }
  gtk_builder_connect_signals_full(builder.get(), Connect_Printer, nullptr);
  // Every tree is printed before any handler runs, as the libglade dumper prints them.
  for (std::size_t i = 0; i < top.size(); ++i) {
    std::printf("tree %s\n", top[i].Id.c_str());
    Show_Toplevel(built[i]);
    Print_Tree(built[i], As_The_Framework_Builds);
  }
  if (Shots.Folder) {
    std::vector<std::string> ids;
    for (const Top_Object& object : top) ids.push_back(object.Id);
    Shoot_Toplevels(built, ids, Shots.Folder, Is_Framework_Component);
    if (Shots.Only) return 0;
  }
  for (std::size_t i = 0; i < top.size(); ++i) {
    std::printf("handlers %s\n", top[i].Id.c_str());
    Run_Handlers(built[i], As_The_Framework_Builds, gtk_widget_destroy);
  }
  std::fflush(stdout);
  return 0;
}

}  // namespace Vorn::Compile_Check
