
// Esta é uma criação de Wexmoor

#ifndef option_menus_h
#define option_menus_h

#include "../VornBase/Definicoes.h"
#include "../VornBase/Texto.h"
#include "option_menus.hh"
#include <gtkmm/window.h>
#include <gtkmm/box.h>
#include <gtkmm/optionmenu.h>
#include <gtkmm/menu.h>
#include <gtkmm/menuitem.h>
#include <gtkmm/frame.h>
#include <gtkmm/label.h>

using namespace Vorn;
using namespace Glib;
using namespace Gtk;

// Window whose widgets are plain members and so live as long as the object. Members are destroyed
// in reverse order of declaration, so the two menus and caixa go before the items, buttons and
// frame they hold. Keep containers declared after their contents. option_menus.members is pasted
// into the body, where its declarations are public unless it says otherwise.
class opcoes : public Window{
  public:
    opcoes(Texto Parametros);
    ~opcoes();
    Label dentro;
    Frame moldura;
    MenuItem grande;
    MenuItem escondido;
    MenuItem pequeno;
    OptionMenu tamanhos;
    MenuItem convertwidget4;
    MenuItem convertwidget3;
    MenuItem convertwidget2;
    OptionMenu cores;
    VBox caixa;
    Menu convertwidget1;
    Menu menu_tamanhos;
    void _opcoes(Texto& Parametros);
    void on_cores_changed();
#include "option_menus.members"
};

#endif // option_menus_h
