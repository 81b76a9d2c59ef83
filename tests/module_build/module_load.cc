// Loads a built module as the framework's launcher does: opens the shared object, which must
// resolve every symbol at once, and creates the exported class through Vorn_Cria_Modulo.
// Prints "<module>: <C++ class> <GTK type>" and ends with status 0 when it was created.
// Usage: vorn_module_load <module.so> [<parameters>]
// Linked with the framework's libraries, as a launcher is, so that a module finds them loaded.
#include <cxxabi.h>
#include <dlfcn.h>
#include <gtkmm/main.h>
#include <gtkmm/widget.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "VornBase/Texto.h"
#include "VornComponentes/Exporta.h"

extern "C" const char* Vorn_Base_Stand_In();
extern "C" const char* Vorn_Componentes_Stand_In();

namespace {

using Factory = Gtk::Widget* (*)(const Vorn::Texto& Parametros);

std::string Class_Name(const Gtk::Widget& Widget) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(typeid(Widget).name(), nullptr, nullptr, &status), std::free);
  return status == 0 && name ? name.get() : typeid(Widget).name();
}

}  // namespace

int main(int argc, char** argv) {
  Gtk::Main kit(argc, argv);
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: %s <module.so> [<parameters>]\n", argv[0]);
    return 2;
  }
  // The launcher's own use of the libraries keeps them among its needed ones.
  if (!Vorn_Base_Stand_In() || !Vorn_Componentes_Stand_In()) return 1;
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
  Gtk::Widget* widget = create(Vorn::Texto(argc > 2 ? argv[2] : ""));
  if (!widget) {
    std::fprintf(stderr, "%s: %s creates nothing\n", argv[1], VORN_FABRICA);
    return 1;
  }
  std::printf("%s: %s %s\n", argv[1], Class_Name(*widget).c_str(),
              G_OBJECT_TYPE_NAME(widget->gobj()));
  delete widget;
  return 0;
}
