
// Esta é uma criação de Wexmoor

#ifndef action_positions_h
#define action_positions_h

#include "../VornBase/Definicoes.h"
#include "../VornBase/Texto.h"
#include "action_positions.hh"
#include <gtkmm/dialog.h>
#include <gtkmm/box.h>
#include <gtkmm/label.h>
#include <gtkmm/buttonbox.h>
#include <gtkmm/button.h>

using namespace Vorn;
using namespace Glib;
using namespace Gtk;

// Dialog whose buttons and label are held by value, while dialog_vbox1 and dialog_action_area1 are
// references, which the constructor must bind in its initializer list to boxes that already exist,
// since a reference cannot be rebound later.
class propriedades : public Dialog{
  public:
    propriedades(Texto Parametros);
    ~propriedades();
    Button reverter;
    Button ajuda;
    Button aplicar;
    Button fechar;
    Label corpo;
    VBox& dialog_vbox1;
    ButtonBox& dialog_action_area1;
    void _propriedades(Texto& Parametros);
    void on_fechar_clicked();
#include "action_positions.members"
};

#endif // action_positions_h
