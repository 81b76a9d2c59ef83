// Runs a generated module as the framework's launcher would: loads the shared object, creates
// its window through the export factory and shows it; then prints the window class, the widget
// tree and the run of the handlers. Usage: vorn_module_dump <module.so>
#include <cxxabi.h>
#include <dlfcn.h>
#include <gtkmm/main.h>
#include <gtkmm/window.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "VornBase/Texto.h"
#include "VornComponentes/Exporta.h"
#include "widget_tree.h"

namespace {

using Factory = Gtk::Window* (*)(const Vorn::Texto& Parametros);

// The generated class is named by the window's id, which the libglade dumper prints alike.
std::string Class_Name(const Gtk::Window& Window) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(typeid(Window).name(), nullptr, nullptr, &status), std::free);
  return status == 0 && name ? name.get() : typeid(Window).name();
}

}  // namespace

int main(int argc, char** argv) {
  Gtk::Main kit(argc, argv);
  Vorn::Compile_Check::Log_To_Standard_Error();
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <module.so>\n", argv[0]);
    return 2;
  }
  void* module = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
  if (!module) {
    std::fprintf(stderr, "%s\n", dlerror());
    return 1;
  }
  auto create = reinterpret_cast<Factory>(dlsym(module, VORN_FABRICA));
  if (!create) {
    std::fprintf(stderr, "%s: no %s\n", argv[1], VORN_FABRICA);
    return 1;
  }
  Gtk::Window* window = create(Vorn::Texto());
  std::printf("window %s\n", Class_Name(*window).c_str());
  window->show();
  GtkWidget* widget = GTK_WIDGET(window->gobj());
  Vorn::Compile_Check::Print_Tree(widget, Vorn::Compile_Check::As_Built);
  Vorn::Compile_Check::Run_Handlers(widget, Vorn::Compile_Check::As_Built);
  std::fflush(stdout);
  // The window may be destroyed by now, and the module with it is left to the process's end.
  return 0;
}
