// Stand-in for the Vorn framework in the compile check: the module export.
#ifndef VORNCOMPONENTES_EXPORTA_H
#define VORNCOMPONENTES_EXPORTA_H

#include "../VornBase/Texto.h"

namespace Gtk {
class Window;
}

// The name under which the launcher finds a module's factory; the compile check's driver
// looks it up the same way.
#define VORN_FABRICA "Vorn_Cria_Modulo"

// Defines the factory through which the launcher creates the module's window.
#define VORN_EXPORTA(Classe)                                                \
  extern "C" Gtk::Window* Vorn_Cria_Modulo(const Vorn::Texto& Parametros) { \
    return new Classe(Parametros);                                          \
  }

#endif
