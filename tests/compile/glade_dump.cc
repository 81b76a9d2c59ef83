// Builds each toplevel of a Glade file with libglade, in the file's order, and prints what the
// module dumper prints for a generated module: per toplevel a line "tree <id>" and its widget
// tree as the framework builds it, then per toplevel a line "handlers <id>" and the run of its
// handlers, each handler printing "handler <name>". With a folder of shots, a line "shots"
// comes between, and each toplevel is drawn into the folder (Shot_File) before its handlers
// run; with --shots-only the dumper ends there.
// Usage: vorn_glade_dump [--shots <folder> | --shots-only <folder>] <file.glade>,
//        vorn_glade_dump --top-widgets <file.glade>, or
//        vorn_glade_dump --compare-shots <first.png> <second.png> <difference.png>
// A GtkBuilder file (<interface>) is built by GtkBuilder instead (builder_dump.cc).
#include <dlfcn.h>
#include <glade/glade.h>
#include <gtk/gtk.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "builder_dump.h"
#include "shots.h"
#include "widget_tree.h"

namespace {

using Vorn::Compile_Check::Shape;

// A widget whose id begins with this stands for a framework component.
constexpr const char* kFrameworkPrefix = "Vorn__";
// The prefix of GTK's classes, whose types GTK itself registers.
constexpr const char* kGtkClassPrefix = "Gtk";
// The handler name by which a Glade file asks for the main loop to end.
constexpr const char* kMainQuit = "gtk_main_quit";

struct Xml_Document_Free {
  void operator()(xmlDocPtr Document) const { xmlFreeDoc(Document); }
};

struct Top_Widget {
  std::string Class;
  std::string Id;
};

std::string Attribute(xmlNodePtr Node, const char* Name) {
  xmlChar* value = xmlGetProp(Node, BAD_CAST Name);
  std::string text = value ? reinterpret_cast<const char*>(value) : "";
  xmlFree(value);
  return text;
}

// The widgets right under the Glade root, the toplevels, in the file's order.
std::vector<Top_Widget> Top_Widgets(const char* Path) {
  std::vector<Top_Widget> widgets;
  std::unique_ptr<xmlDoc, Xml_Document_Free> document(xmlReadFile(Path, nullptr, 0));
  xmlNodePtr root = document ? xmlDocGetRootElement(document.get()) : nullptr;
  for (xmlNodePtr node = root ? root->children : nullptr; node; node = node->next) {
    if (node->type != XML_ELEMENT_NODE || xmlStrcmp(node->name, BAD_CAST "widget")) continue;
    widgets.push_back({Attribute(node, "class"), Attribute(node, "id")});
  }
  return widgets;
}

// The framework's conventions, and nothing else, by which a generated window differs on
// purpose from libglade's (libglade names each widget by its id).
Shape As_The_Framework_Builds(GtkWidget* Widget) {
  const char* id = gtk_widget_get_name(Widget);
  if (std::strncmp(id, kFrameworkPrefix, std::strlen(kFrameworkPrefix)) != 0) return Shape::Kept;
  // A framework scrolled window gets no member: its inner widget is packed in its place.
  if (GTK_IS_SCROLLED_WINDOW(Widget)) return Shape::Replaced_By_Child;
  // A hidden framework image is set from its inline data but not packed.
  if (GTK_IS_IMAGE(Widget) && !gtk_widget_get_visible(Widget)) return Shape::Left_Out;
  // The framework's edit field, an entry, stands for an entry or a combo; its text is configured.
  if (GTK_IS_ENTRY(Widget) || GTK_IS_COMBO(Widget)) return Shape::Edit_Field;
  return Shape::Kept;
}

// libglade names each widget by its id.
bool Is_Framework_Component(GtkWidget* Widget) {
  return std::strncmp(gtk_widget_get_name(Widget), kFrameworkPrefix,
                      std::strlen(kFrameworkPrefix)) == 0;
}

// GTK names the function of a class's type after the class: GtkHButtonBox,
// gtk_hbutton_box_get_type.
std::string Type_Function_Of(const std::string& Class) {
  std::string function;
  for (std::size_t i = 0; i < Class.size(); ++i) {
    char c = Class[i];
    if (g_ascii_isupper(c) && i > 0 && g_ascii_islower(Class[i - 1])) function += '_';
    function += g_ascii_tolower(c);
  }
  return function + "_get_type";
}

// libglade finds a class by its type's name, and GTK registers a type only once something asks
// for it: a program asks for the classes it uses (pygtk registers all of GTK's when imported),
// or libglade builds a label "[a GtkAssistant]" in their place. So the GTK classes that the file
// names are registered before it is built.
void Register_Classes(xmlNodePtr Node) {
  using Type_Function = GType (*)();
  for (; Node; Node = Node->next) {
    if (Node->type != XML_ELEMENT_NODE) continue;
    if (xmlStrcmp(Node->name, BAD_CAST "widget") == 0) {
      std::string name = Attribute(Node, "class");
      if (g_str_has_prefix(name.c_str(), kGtkClassPrefix) && !g_type_from_name(name.c_str())) {
        auto type_function =
            reinterpret_cast<Type_Function>(dlsym(RTLD_DEFAULT, Type_Function_Of(name).c_str()));
        if (type_function) type_function();
      }
    }
    Register_Classes(Node->children);
  }
}

void Register_Classes_Of(const char* Path) {
  std::unique_ptr<xmlDoc, Xml_Document_Free> document(xmlReadFile(Path, nullptr, 0));
  if (document) Register_Classes(xmlDocGetRootElement(document.get()));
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

void Connect_Printer(const gchar* Handler, GObject* Object, const gchar* Signal, const gchar*,
                     GObject*, gboolean After, gpointer) {
  GClosure* closure = g_closure_new_simple(sizeof(GClosure), g_strdup(Handler));
  g_closure_add_finalize_notifier(closure, closure->data,
                                  [](gpointer Name, GClosure*) { g_free(Name); });
  g_closure_set_marshal(closure, Print_Handler);
  g_signal_connect_closure(Object, Signal, closure, After);
}

// libglade calls a Custom widget's creation function, found by its name among the program's
// symbols, and builds a label "[custom widget creation failed]" when it gives nothing. The
// module calls a method of its class, whose stub gives what that fallback gives; the check's
// libglade calls nothing, so that a function of the dumper's own that bears the name is never
// taken for it.
GtkWidget* No_Creation_Function(GladeXML*, gchar*, gchar*, gchar*, gchar*, gint, gint, gpointer) {
  return nullptr;
}

}  // namespace

// For the corpus report: one line "<class> <id>" per widget right under the Glade root.
int Print_Top_Widgets(const char* Path) {
  for (const Top_Widget& widget : Top_Widgets(Path)) {
    std::printf("%s %s\n", widget.Class.c_str(), widget.Id.c_str());
  }
  return 0;
}

// GTK keeps its global state to the process's end, and listing a GtkBuilder file's toplevels
// builds it: a sanitized build leaves the leak check off however the check runs this dumper
// (read by LeakSanitizer at start; unused in other builds).
extern "C" const char* __lsan_default_options() { return "detect_leaks=0"; }

int main(int argc, char** argv) {
  if (argc == 5 && std::strcmp(argv[1], "--compare-shots") == 0) {
    return Vorn::Compile_Check::Compare_Shots(argv[2], argv[3], argv[4]);
  }
  Vorn::Compile_Check::Shots shots;
  if (argc == 4 && (std::strcmp(argv[1], "--shots") == 0 ||
                    std::strcmp(argv[1], "--shots-only") == 0)) {
    shots = {argv[2], std::strcmp(argv[1], "--shots-only") == 0};
    argv[2] = argv[0];  // the program's name stays first
    argv += 2;
    argc -= 2;
  }
  const bool top_only = argc == 3 && std::strcmp(argv[1], "--top-widgets") == 0;
  const char* path = argv[argc - 1];
  const bool builder_file = argc >= 2 && Vorn::Compile_Check::Is_Builder_File(path);
  if (top_only && !builder_file) return Print_Top_Widgets(path);
  g_set_prgname(Vorn::Compile_Check::kProgramName);
  gtk_init(&argc, &argv);
  // Listing the toplevels builds the file too; what GTK says of it then is said by the run.
  if (top_only) {
    g_log_set_default_handler([](const gchar*, GLogLevelFlags, const gchar*, gpointer) {}, nullptr);
  } else {
    Vorn::Compile_Check::Log_To_Standard_Error();
  }
  if (argc != 2 && !top_only) {
    std::fprintf(stderr,
                 "usage: %s [--shots <folder> | --shots-only <folder>] <file.glade>\n"
                 "       %s --top-widgets <file.glade>\n"
                 "       %s --compare-shots <first.png> <second.png> <difference.png>\n",
                 argv[0], argv[0], argv[0]);
    return 2;
  }
  // Which objects stay toplevels only GtkBuilder itself can tell.
  if (builder_file) return Vorn::Compile_Check::Dump_Builder_File(path, top_only, shots);
  Register_Classes_Of(argv[1]);
  glade_set_custom_handler(No_Creation_Function, nullptr);
  std::vector<Top_Widget> top = Top_Widgets(argv[1]);
  if (top.empty()) {
    std::fprintf(stderr, "%s: no toplevel widget\n", argv[1]);
    return 1;
  }
  // Every tree is printed before any handler runs, so that a run which fails or quits leaves the
  // trees whole for the comparison.
  std::vector<GtkWidget*> built;
  for (const Top_Widget& widget : top) {
    // Built one by one, as a program asks libglade for one toplevel and its children.
    GladeXML* glade = glade_xml_new(argv[1], widget.Id.c_str(), nullptr);
    GtkWidget* toplevel = glade ? glade_xml_get_widget(glade, widget.Id.c_str()) : nullptr;
    if (!toplevel) {
      std::fprintf(stderr, "%s: libglade builds no %s %s\n", argv[1], widget.Class.c_str(),
                   widget.Id.c_str());
      return 1;
    }
    glade_xml_signal_autoconnect_full(glade, Connect_Printer, nullptr);
    std::printf("tree %s\n", widget.Id.c_str());
    Vorn::Compile_Check::Show_Toplevel(toplevel);
    Vorn::Compile_Check::Print_Tree(toplevel, As_The_Framework_Builds);
    built.push_back(toplevel);
  }
  if (shots.Folder) {
    std::vector<std::string> ids;
    for (const Top_Widget& widget : top) ids.push_back(widget.Id);
    Vorn::Compile_Check::Shoot_Toplevels(built, ids, shots.Folder, Is_Framework_Component);
    if (shots.Only) return 0;
  }
  for (std::size_t i = 0; i < built.size(); ++i) {
    std::printf("handlers %s\n", top[i].Id.c_str());
    Vorn::Compile_Check::Run_Handlers(built[i], As_The_Framework_Builds, gtk_widget_destroy);
  }
  std::fflush(stdout);
  return 0;
}
