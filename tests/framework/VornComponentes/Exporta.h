// Stand-in for the Vorn framework in the compile check: the module export.
#ifndef VORNCOMPONENTES_EXPORTA_H
#define VORNCOMPONENTES_EXPORTA_H

#include "../VornBase/Texto.h"

namespace Gtk {
class Widget;
}

// The name under which the launcher finds a module's factory; the compile check's script
// (check_module.sh) names it alike.
#define VORN_FABRICA "Vorn_Cria_Modulo"

// Defines the factory through which the launcher creates the module's toplevel. The exported
// class is the file's first window or, in a file without one, its first toplevel, which may be
// a popup menu: the stand-in hands it over as a widget.
#define VORN_EXPORTA(Classe)                                                \
  extern "C" Gtk::Widget* Vorn_Cria_Modulo(const Vorn::Texto& Parametros) { \
    return new Classe(Parametros);                                          \
  }

#endif
