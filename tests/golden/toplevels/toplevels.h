
// Esta é uma criação de Wexmoor

#ifndef toplevels_h
#define toplevels_h

#include "../VornBase/Definicoes.h"
#include "../VornBase/Texto.h"
#include "toplevels.hh"
#include <gtkmm/menu.h>
#include <gtkmm/menuitem.h>
#include <gtkmm/separatormenuitem.h>
#include <gtkmm/imagemenuitem.h>
#include <gtkmm/window.h>
#include <gtkmm/box.h>
#include <gtkmm/menubar.h>
#include <gtkmm/button.h>
#include <gtkmm/dialog.h>
#include <gtkmm/buttonbox.h>
#include <gtkmm/label.h>
#include <gtkmm/aboutdialog.h>

using namespace Vorn;
using namespace Glib;
using namespace Gtk;

// Four toplevel classes that share one pattern: widgets as members, a constructor that wires them,
// a hook named after the class, and handlers for their signals. They hold no pointers to one
// another, so each can be created alone.
class menu_popup : public Menu{
  public:
    menu_popup(Texto Parametros);
    ~menu_popup();
    Glib::RefPtr<Gtk::AccelGroup> Vorn_Atalhos;
    ImageMenuItem sair;
    SeparatorMenuItem separador;
    MenuItem abrir;
    void _menu_popup(Texto& Parametros);
    void on_abrir_activate();
#include "toplevels.members"
};

// The submenu is a separate member declared last, so it is destroyed before the bar and the items.
class principal : public Window{
  public:
    principal(Texto Parametros);
    ~principal();
    Glib::RefPtr<Gtk::AccelGroup> Vorn_Atalhos;
    Button sobre;
    MenuItem novo;
    MenuItem arquivo;
    MenuBar barra;
    VBox caixa;
    Menu arquivo_menu;
    void _principal(Texto& Parametros);
    bool Sair_Delete(GdkEventAny *event);
    void on_novo_activate();
    void on_sobre_clicked();
#include "toplevels.members"
};

class aviso : public Dialog{
  public:
    aviso(Texto Parametros);
    ~aviso();
    Label mensagem;
    Button fechar;
    // These references name parts owned by the Dialog base, which outlives the members of this
    // class; they must not be deleted here.
    VBox& dialog_vbox2;
    ButtonBox& dialog_action_area2;
    void _aviso(Texto& Parametros);
    void on_fechar_clicked();
#include "toplevels.members"
};

// Needs no widget members because AboutDialog supplies its own.
class creditos : public AboutDialog{
  public:
    creditos(Texto Parametros);
    ~creditos();
    void _creditos(Texto& Parametros);
    // Receives the response id, so one handler serves every way of closing the box.
    void on_creditos_response(int response_id);
#include "toplevels.members"
};

#endif // toplevels_h
