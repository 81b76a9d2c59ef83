
// Esta é uma criação de Wexmoor

#ifndef builder_details_h
#define builder_details_h

#include "../VornBase/Definicoes.h"
#include "../VornBase/Texto.h"
#include "builder_details.hh"
#include <gtkmm/window.h>
#include <gtkmm/box.h>
#include <gtkmm/label.h>
#include <gtkmm/entry.h>
#include <gtkmm/expander.h>
#include <gtkmm/comboboxentry.h>
#include <gtkmm/button.h>

using namespace Vorn;
using namespace Glib;
using namespace Gtk;

// Top-level window that holds its widgets by value. Declaration order matters: escolha must
// precede escolha_campo, which refers to the entry inside it, and because destruction runs
// backwards, caixa and mais go before the widgets packed in them. The on_ methods are the signal
// handlers.
class detalhes : public Window{
  public:
    detalhes(Texto Parametros);
    ~detalhes();
    Glib::RefPtr<Gtk::AccelGroup> Vorn_Atalhos;
    Button botao;
    Label mais_rotulo;
    ComboBoxEntry escolha;
    Expander mais;
    Entry campo;
    Label rotulo;
    VBox caixa;
    Entry& escolha_campo;
    void _detalhes(Texto& Parametros);
    void on_detalhes_show();
    void on_campo_changed();
    void on_campo_activate();
    void on_botao_clicked();
#include "builder_details.members"
};

#endif // builder_details_h
