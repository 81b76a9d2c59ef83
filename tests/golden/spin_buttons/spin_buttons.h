
// Esta é uma criação de Wexmoor

#ifndef spin_buttons_h
#define spin_buttons_h

#include "../VornBase/Definicoes.h"
#include "../VornBase/Texto.h"
#include "spin_buttons.hh"
#include <gtkmm/window.h>
#include <gtkmm/box.h>
#include <gtkmm/spinbutton.h>
#include <gtkmm/adjustment.h>

using namespace Vorn;
using namespace Glib;
using namespace Gtk;

// Window with two spin buttons stacked in caixa. Their adjustments are not members, since the
// constructor creates them on the heap and the spin buttons keep them alive. caixa is destroyed
// before the buttons, being declared after them.
class numeros : public Window{
  public:
    numeros(Texto Parametros);
    ~numeros();
    SpinButton com_passo;
    SpinButton so_ajuste;
    VBox caixa;
    void _numeros(Texto& Parametros);
#include "spin_buttons.members"
};

#endif // spin_buttons_h
