
// Esta é uma criação de Wexmoor

#ifndef builder_objects_h
#define builder_objects_h

#include "../VornBase/Definicoes.h"
#include "../VornBase/Texto.h"
#include "builder_objects.hh"
#include <gtkmm/window.h>
#include <gtkmm/box.h>
#include <gtkmm/spinbutton.h>
#include <gtkmm/combobox.h>
#include <gtkmm/textview.h>
#include <gtkmm/scrolledwindow.h>
#include <gtkmm/treeview.h>
#include <gtkmm/label.h>
#include <gtkmm/entry.h>
#include <gtkmm/button.h>

using namespace Vorn;
using namespace Glib;
using namespace Gtk;

// Form window whose widgets are members held by value, while its non-widget objects are plain
// Glib::Object references. Those references own nothing and stay valid only as long as the
// window's object data keeps the objects alive.
class janela : public Window{
  public:
    janela(Texto Parametros);
    ~janela();
    Glib::RefPtr<Gtk::AccelGroup> Vorn_Atalhos;
    Button ok;
    Entry nome;
    Label rotulo_nome;
    // Typed as Glib::Object, so the constructor works on it through set_property or by casting
    // gobj() for the C calls.
    Glib::Object& marca;
    Glib::Object& texto_nome;
    Glib::Object& coluna_nome;
    TreeView lista;
    ScrolledWindow rolagem;
    TextView nota;
    Glib::Object& texto_cor;
    ComboBox cor;
    SpinButton idade;
    VBox caixa;
    Glib::Object& grupo;
    Glib::Object& atalhos;
    Glib::Object& texto_nota;
    Glib::Object& cores;
    Glib::Object& ajuste_idade;
    void _janela(Texto& Parametros);
    void on_ok_clicked();
#include "builder_objects.members"
};

#endif // builder_objects_h
