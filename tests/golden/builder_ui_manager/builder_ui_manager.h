
// Esta é uma criação de Wexmoor

#ifndef builder_ui_manager_h
#define builder_ui_manager_h

#include "../VornBase/Definicoes.h"
#include "../VornBase/Texto.h"
#include "builder_ui_manager.hh"
#include <gtkmm/menu.h>
#include <gtkmm/window.h>
#include <gtkmm/box.h>
#include <gtkmm/menubar.h>
#include <gtkmm/toolbar.h>
#include <gtkmm/button.h>

using namespace Vorn;
using namespace Glib;
using namespace Gtk;

// Declares a menu and a window whose action-like members are held as Glib::Object references, so
// the constructors must bind them in their initialiser lists and the referred objects must outlive
// their use. The window also owns a button and a box by value. Each class pairs its constructor
// with an underscore method that takes the parameters by reference.
class contexto : public Menu{
  public:
    contexto(Texto Parametros);
    ~contexto();
    Glib::Object& direita;
    Glib::Object& esquerda;
    Glib::Object& negrito;
    Glib::Object& novo;
    Glib::Object& arquivo;
    Glib::Object& acoes;
    Glib::Object& gerente;
    void _contexto(Texto& Parametros);
    void on_novo_activate();
    void on_contexto_deactivate();
#include "builder_ui_manager.members"
};

class janela : public Window{
  public:
    janela(Texto Parametros);
    ~janela();
    Button botao;
    // A reference cannot be reseated: if the toolbar or menu bar were rebuilt, these members would
    // still refer to the old widgets.
    Toolbar& ferramentas;
    MenuBar& barra;
    VBox caixa;
    Glib::Object& direita;
    Glib::Object& esquerda;
    Glib::Object& negrito;
    Glib::Object& novo;
    Glib::Object& arquivo;
    Glib::Object& acoes;
    Glib::Object& gerente;
    void _janela(Texto& Parametros);
    void on_novo_activate();
#include "builder_ui_manager.members"
};

#endif // builder_ui_manager_h
