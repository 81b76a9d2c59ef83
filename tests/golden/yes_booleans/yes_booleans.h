
// Esta é uma criação de Wexmoor

#ifndef yes_booleans_h
#define yes_booleans_h

#include "../VornBase/Definicoes.h"
#include "../VornBase/Texto.h"
#include "yes_booleans.hh"
#include <gtkmm/window.h>
#include <gtkmm/box.h>
#include <gtkmm/toolbar.h>
#include <gtkmm/button.h>
#include "../VornComponentes/Edita.h"

using namespace Vorn;
using namespace Glib;
using namespace Gtk;

// Window in which abrir and novo are references to buttons created inside barra. Members are
// initialized in order of declaration, so barra must stay above both references, and abrir above
// novo to keep their order on the toolbar.
class booleanos : public Window{
  public:
    booleanos(Texto Parametros);
    ~booleanos();
    Edita campo;
    Button botao;
    Toolbar barra;
    VBox caixa;
    Button& abrir;
    Button& novo;
    void _booleanos(Texto& Parametros);
#include "yes_booleans.members"
};

#endif // yes_booleans_h
