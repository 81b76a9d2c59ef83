
// Esta é uma criação de Wexmoor

#ifndef action_area_order_h
#define action_area_order_h

#include "../VornBase/Definicoes.h"
#include "../VornBase/Texto.h"
#include "action_area_order.hh"
#include <gtkmm/dialog.h>
#include <gtkmm/box.h>
#include <gtkmm/buttonbox.h>
#include <gtkmm/button.h>

using namespace Vorn;
using namespace Glib;
using namespace Gtk;

class dialogo : public Dialog{
  public:
    dialogo(Texto Parametros);
    ~dialogo();
    Button cancelar;
    Button ok;
    Button ajuda;
    VBox& vbox1;
    ButtonBox& area;
    void _dialogo(Texto& Parametros);
#include "action_area_order.members"
};

#endif // action_area_order_h
