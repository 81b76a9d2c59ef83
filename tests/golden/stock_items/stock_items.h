
// Esta é uma criação de Wexmoor

#ifndef stock_items_h
#define stock_items_h

#include "../VornBase/Definicoes.h"
#include "../VornBase/Texto.h"
#include "stock_items.hh"
#include <gtkmm/window.h>
#include <gtkmm/menubar.h>
#include <gtkmm/menuitem.h>
#include <gtkmm/menu.h>
#include <gtkmm/imagemenuitem.h>

using namespace Vorn;
using namespace Glib;
using namespace Gtk;

// Window owning a menu bar, its submenu and the items, together with the shortcut group they
// share. The group is declared first, so this reference to it is released after the widget members
// are gone.
class janela : public Window{
  public:
    janela(Texto Parametros);
    ~janela();
    Glib::RefPtr<Gtk::AccelGroup> Vorn_Atalhos;
    ImageMenuItem com_imagem;
    MenuItem nada;
    MenuItem simples;
    MenuItem arquivo;
    MenuBar barra;
    Menu arquivo_menu;
    void _janela(Texto& Parametros);
#include "stock_items.members"
};

#endif // stock_items_h
