
// Esta é uma criação de Wexmoor

#ifndef toplevels_h
#define toplevels_h

#include "../VornBase/Definicoes.h"
#include "../VornBase/Texto.h"
#include "toplevels.hh"
#include <gtkmm/window.h>
#include <gtkmm/box.h>
#include <gtkmm/label.h>
#include <gtkmm/button.h>
#include <gtkmm/dialog.h>
#include <gtkmm/buttonbox.h>
#include <gtkmm/menu.h>
#include <gtkmm/menuitem.h>

using namespace Vorn;
using namespace Glib;
using namespace Gtk;

class principal : public Window{
  public:
    principal(Texto Parametros);
    ~principal();
    // Members are destroyed in reverse order, so caixa goes before the titulo and abrir packed in
    // it.
    Button abrir;
    Label titulo;
    VBox caixa;
    void _principal(Texto &Parametros);
    void on_abrir_clicked();
#include "toplevels.members"
};

class aviso : public Dialog{
  public:
    aviso(Texto Parametros);
    ~aviso();
    // This and the next member refer to boxes that the Dialog base owns. They must be bound in the
    // initializer list, and destroying aviso's own members leaves the boxes to the base.
    VBox &dialog_vbox1;
    ButtonBox &dialog_action_area1;
    Label mensagem;
    Button fechar;
    void _aviso(Texto &Parametros);
    void on_aviso_response(int response_id);
    void on_fechar_clicked();
};

class menu_popup : public Menu{
  public:
    menu_popup(Texto Parametros);
    ~menu_popup();
    // Held by value, so the item lives exactly as long as the menu it is appended to.
    MenuItem copiar;
    void _menu_popup(Texto &Parametros);
    void on_copiar_activate();
};

#endif // toplevels_h
