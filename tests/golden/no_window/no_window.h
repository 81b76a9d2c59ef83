
// Esta é uma criação de Wexmoor

#ifndef no_window_h
#define no_window_h

#include "../VornBase/Definicoes.h"
#include "../VornBase/Texto.h"
#include "no_window.hh"
#include <gtkmm/dialog.h>
#include <gtkmm/box.h>
#include <gtkmm/label.h>

using namespace Vorn;
using namespace Glib;
using namespace Gtk;

// A dialog that puts one label in the vertical box it inherits.
class dialogo : public Dialog{
  public:
    dialogo(Texto Parametros);
    ~dialogo();
    Label aviso;
    // Bound to get_vbox() in the initialiser list; the dialog owns it.
    VBox& caixa;
    void _dialogo(Texto& Parametros);
#include "no_window.members"
};

#endif // no_window_h
