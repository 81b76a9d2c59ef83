// Runs a generated module as the framework's launcher would: loads the shared object and creates
// its toplevels, the exported one through the export factory, the others through the factories
// that the compile check writes beside the module, one per class. Prints, per toplevel in the
// given order, a line "tree <id> <class>" and its widget tree, then per toplevel a line
// "handlers <id> <class>" and the run of its handlers. With a folder of shots, a line "shots"
// comes between, and each toplevel is drawn into the folder as vorn_glade_dump draws it.
// Usage: vorn_module_dump [--shots <folder>] <module.so> <factories.so> (<Glade id> <factory>)...
#include <cxxabi.h>
#include <dlfcn.h>
#include <gtkmm/main.h>
#include <gtkmm/widget.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "VornBase/Texto.h"
#include "shots.h"
#include "widget_tree.h"

namespace {

using Factory = Gtk::Widget* (*)(const Vorn::Texto& Parametros);

struct Toplevel {
  std::string Id;  // the Glade id of the toplevel that the class was generated for
  Gtk::Widget* Widget;
};

// The generated class is named after the toplevel's id; its creation traces name it.
std::string Class_Name(const Gtk::Widget& Widget) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(typeid(Widget).name(), nullptr, nullptr, &status), std::free);
  return status == 0 && name ? name.get() : typeid(Widget).name();
}

// The export factory is the module's own; the others are the check's, which see the module.
Factory Find_Factory(void* Module, void* Factories, const char* Name) {
  void* found = dlsym(Module, Name);
  if (!found) found = dlsym(Factories, Name);
  return reinterpret_cast<Factory>(found);
}

// See note [the end of a toplevel] in widget_tree.cc: a module's toplevel ends with its C++
// object.
void Delete_Toplevel(GtkWidget* Toplevel) { delete Glib::wrap(Toplevel); }

}  // namespace

int main(int argc, char** argv) {
  g_set_prgname(Vorn::Compile_Check::kProgramName);
  Gtk::Main kit(argc, argv);
  Vorn::Compile_Check::Log_To_Standard_Error();
  const char* program = argv[0];
  const char* shots = nullptr;
  if (argc > 2 && std::strcmp(argv[1], "--shots") == 0) {
    shots = argv[2];
    argv += 2;
    argc -= 2;
  }
  if (argc < 5 || argc % 2 == 0) {
    std::fprintf(stderr,
                 "usage: %s [--shots <folder>] <module.so> <factories.so> (<Glade id> "
                 "<factory>)...\n",
                 program);
    return 2;
  }
  void* module = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
  void* factories = module ? dlopen(argv[2], RTLD_NOW | RTLD_LOCAL) : nullptr;
  if (!factories) {
    std::fprintf(stderr, "%s\n", dlerror());
    return 1;
  }
  // Every tree is printed before any handler runs, so that a run which fails or quits leaves the
  // trees whole for the comparison.
  std::vector<Toplevel> built;
  for (int argument = 3; argument < argc; argument += 2) {
    const char* id = argv[argument];
    const char* name = argv[argument + 1];
    Factory create = Find_Factory(module, factories, name);
    if (!create) {
      std::fprintf(stderr, "%s: no %s for the toplevel %s\n", argv[1], name, id);
      return 1;
    }
    Gtk::Widget* widget = create(Vorn::Texto());
    if (!widget) {
      std::fprintf(stderr, "%s: %s creates nothing\n", argv[1], name);
      return 1;
    }
    std::printf("tree %s %s\n", id, Class_Name(*widget).c_str());
    Vorn::Compile_Check::Show_Toplevel(widget->gobj());
    Vorn::Compile_Check::Print_Tree(widget->gobj(), Vorn::Compile_Check::As_Built);
    built.push_back({id, widget});
  }
  if (shots) {
    std::vector<GtkWidget*> toplevels;
    std::vector<std::string> ids;
    for (const Toplevel& toplevel : built) {
      toplevels.push_back(toplevel.Widget->gobj());
      ids.push_back(toplevel.Id);
    }
    // The module's widgets carry no Glade ids: what holds a framework component, the libglade
    // dumper tells.
    Vorn::Compile_Check::Shoot_Toplevels(toplevels, ids, shots,
                                         [](GtkWidget*) { return false; });
  }
  for (const Toplevel& toplevel : built) {
    std::printf("handlers %s %s\n", toplevel.Id.c_str(), Class_Name(*toplevel.Widget).c_str());
    Vorn::Compile_Check::Run_Handlers(toplevel.Widget->gobj(), Vorn::Compile_Check::As_Built,
                                      Delete_Toplevel);
  }
  std::fflush(stdout);
  // The module is left loaded to the process's end, as GTK keeps its types.
  return 0;
}
