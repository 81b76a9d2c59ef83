
// Esta é uma criação de Wexmoor

#ifndef gnome_app_h
#define gnome_app_h

#include "../VornBase/Definicoes.h"
#include "../VornBase/Texto.h"
#include "gnome_app.hh"
#include <gtkmm/window.h>
#include <gtkmm/label.h>
#include <gtkmm/box.h>
#include <gtkmm/handlebox.h>
#include <gtkmm/menubar.h>
#include <gtkmm/menuitem.h>
#include <gtkmm/menu.h>
#include <gtkmm/imagemenuitem.h>
#include <gtkmm/toolbar.h>
#include <gtkmm/toolbutton.h>
#include <gtkmm/colorbutton.h>
#include <gtkmm/notebook.h>
#include <gtkmm/comboboxentry.h>
#include <gtkmm/entry.h>
#include <gtkmm/fontbutton.h>
#include <gtkmm/statusbar.h>

using namespace Vorn;
using namespace Glib;
using namespace Gtk;

// The text of gnome_app.members is included in this class body and in principal's alike, so what
// it declares has to compile as members of both.
class auxiliar : public Window{
  public:
    auxiliar(Texto Parametros);
    // Destroys the GTK window in its body, which runs while the member widgets still exist; C++
    // destroys those afterwards, in reverse order of declaration.
    ~auxiliar();
    Label rotulo_auxiliar;
    void _auxiliar(Texto& Parametros);
#include "gnome_app.members"
};

class principal : public Window{
  public:
    principal(Texto Parametros);
    ~principal();
    Glib::RefPtr<Gtk::AccelGroup> Vorn_Atalhos;
    Statusbar barra_estado;
    FontButton fonte;
    ComboBoxEntry historico;
    Notebook abas;
    ColorButton cor;
    Label rotulo_cor;
    HBox linha_cor;
    VBox conteudo;
    ToolButton botao_novo;
    Toolbar ferramentas;
    HandleBox item_ferramentas;
    ImageMenuItem sair;
    ImageMenuItem abrir;
    MenuItem menu_arquivo;
    MenuBar barra_menu;
    HandleBox item_menu;
    VBox doca;
    Menu menu_arquivo_menu;
    // A reference, so the constructor has to bind it in its initializer list; it is bound after
    // the widgets declared above are built.
    Entry& busca;
    void _principal(Texto& Parametros);
    // Ends the main loop and returns false, so GTK goes on with its own handling of the delete
    // event.
    bool Sair_Delete(GdkEventAny *event);
    void on_abrir_activate();
    void on_botao_novo_clicked();
    void on_cor_color_set();
    void on_busca_changed();
    void on_fonte_font_set();
#include "gnome_app.members"
};

#endif // gnome_app_h
