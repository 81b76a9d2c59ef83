
// Esta é uma criação de Wexmoor

#ifndef builder_menus_h
#define builder_menus_h

#include "../VornBase/Definicoes.h"
#include "../VornBase/Texto.h"
#include "builder_menus.hh"
#include <gtkmm/window.h>
#include <gtkmm/menubar.h>
#include <gtkmm/menuitem.h>
#include <gtkmm/menu.h>
#include <gtkmm/imagemenuitem.h>

using namespace Vorn;
using namespace Glib;
using namespace Gtk;

// Window owning its menu bar, menus and items by value; the items are declared before the bar and
// the menus, so at destruction, which runs in reverse, the bar and menus go first and their items
// afterwards.
class janela : public Window{
  public:
    janela(Texto Parametros);
    ~janela();
    MenuItem copiar;
    MenuItem editar;
    ImageMenuItem sair;
    MenuItem arquivo;
    MenuBar barra;
    Menu arquivo_menu;
    Menu editar_menu;
    void _janela(Texto& Parametros);
    void on_sair_activate();
    void on_copiar_activate();
#include "builder_menus.members"
};

#endif // builder_menus_h
