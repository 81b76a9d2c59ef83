
// Esta é uma criação de Wexmoor

#ifndef popup_accelerators_h
#define popup_accelerators_h

#include "../VornBase/Definicoes.h"
#include "../VornBase/Texto.h"
#include "popup_accelerators.hh"
#include <gtkmm/menu.h>
#include <gtkmm/radiomenuitem.h>
#include <gtkmm/imagemenuitem.h>
#include <gtkmm/window.h>
#include <gtkmm/label.h>

using namespace Vorn;
using namespace Glib;
using namespace Gtk;

// Pairs a popup menu with an independent window; neither class holds the other. The menu keeps its
// shortcut group as a member, and its items take their accelerators from it.
class menu_contexto : public Menu{
  public:
    menu_contexto(Texto Parametros);
    ~menu_contexto();
    Glib::RefPtr<Gtk::AccelGroup> Vorn_Atalhos;
    ImageMenuItem sair;
    // A reference because the item is created as a C object and wrapped; it cannot be rebound
    // after construction, and destroying the class runs no destructor through it.
    RadioMenuItem& opcao;
    void _menu_contexto(Texto& Parametros);
#include "popup_accelerators.members"
};

class janela : public Window{
  public:
    janela(Texto Parametros);
    ~janela();
    Label rotulo;
    void _janela(Texto& Parametros);
#include "popup_accelerators.members"
};

#endif // popup_accelerators_h
