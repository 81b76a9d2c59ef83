
// Esta é uma criação de Wexmoor

#ifndef radio_tool_buttons_h
#define radio_tool_buttons_h

#include "../VornBase/Definicoes.h"
#include "../VornBase/Texto.h"
#include "radio_tool_buttons.hh"
#include <gtkmm/window.h>
#include <gtkmm/toolbar.h>
#include <gtkmm/radiotoolbutton.h>

using namespace Vorn;
using namespace Glib;
using namespace Gtk;

// Window holding a toolbar and its three radio buttons as members. barra is declared last and so
// is destroyed before the buttons it contains. Keep that order when adding buttons. The hook and
// the signal handler are called by the constructor and by centro respectively.
class alinhamento : public Window{
  public:
    alinhamento(Texto Parametros);
    ~alinhamento();
    RadioToolButton direita;
    RadioToolButton centro;
    RadioToolButton esquerda;
    Toolbar barra;
    void _alinhamento(Texto& Parametros);
    void on_centro_toggled();
#include "radio_tool_buttons.members"
};

#endif // radio_tool_buttons_h
