
// Esta é uma criação de Wexmoor

#ifndef childless_h
#define childless_h

#include "../VornBase/Definicoes.h"
#include "../VornBase/Texto.h"
#include "childless.hh"
#include <gtkmm/window.h>
#include <gtkmm/box.h>
#include <gtkmm/toolbar.h>
#include <gtkmm/toolbutton.h>
#include <gtkmm/label.h>
#include <gtkmm/colorbutton.h>
#include <gtkmm/treeview.h>
#include <gtkmm/button.h>
#include <gtkmm/statusbar.h>
#include <gtkmm/plug.h>

using namespace Vorn;
using namespace Glib;
using namespace Gtk;

// Declares a window that owns its widgets by value and a plug that adds no widgets of its own
// beside its constructor, destructor and underscore method. In the window, children are declared
// before their containers, so reverse destruction removes caixa first and barra before abrir.
class janela : public Window{
  public:
    janela(Texto Parametros);
    ~janela();
    Label linha;
    HBox caixa_estado;
    Statusbar estado;
    Button perdido;
    TreeView lista;
    Label rotulo_cor;
    ColorButton cor;
    Label rotulo_abrir;
    ToolButton abrir;
    Toolbar barra;
    VBox caixa;
    void _janela(Texto& Parametros);
    // Connected to perdido's clicked signal in the constructor, before _janela is called.
    void on_perdido_clicked();
#include "childless.members"
};

class encaixe : public Plug{
  public:
    encaixe(Texto Parametros);
    ~encaixe();
    void _encaixe(Texto& Parametros);
#include "childless.members"
};

#endif // childless_h
