
// Esta é uma criação de Wexmoor

#ifndef containers_h
#define containers_h

#include "../VornBase/Definicoes.h"
#include "../VornBase/Texto.h"
#include "containers.hh"
#include <gtkmm/window.h>
#include <gtkmm/box.h>
#include <gtkmm/toolbar.h>
#include <gtkmm/button.h>
#include <gtkmm/table.h>
#include <gtkmm/label.h>
#include <gtkmm/entry.h>
#include <gtkmm/image.h>
#include <gtkmm/fixed.h>
#include <gtkmm/paned.h>
#include <gtkmm/frame.h>
#include <gtkmm/textview.h>
#include <gtkmm/calendar.h>
#include <gtkmm/combo.h>
#include <gtkmm/notebook.h>
#include <gtkmm/radiobutton.h>
#include <gtkmm/statusbar.h>
#include <gtkmm/buttonbox.h>

using namespace Vorn;
using namespace Glib;
using namespace Gtk;

// Declares the window with its widgets as value members, each container after the widgets it
// holds, so that containers are destroyed before their contents. The references at the end name
// widgets that live inside other members.
class recipientes : public Window{
  public:
    recipientes(Texto Parametros);
    ~recipientes();
    Button ok;
    HButtonBox botoes;
    Statusbar estado;
    Label aba;
    Image icone;
    RadioButton opcao_b;
    RadioButton opcao_a;
    VBox pagina;
    Notebook abas;
    Combo combo;
    Calendar calendario;
    VPaned paineis_v;
    Label rotulo_moldura;
    TextView texto;
    Frame moldura;
    HPaned paineis;
    Button botao_fixo;
    Fixed fixo;
    Image imagem;
    Label rotulo_b;
    Entry entrada_a;
    Label rotulo_a;
    Table tabela;
    Button salvar;
    Button abrir;
    Toolbar ferramentas;
    VBox caixa_v;
    // Refers to a button created in the toolbar, so it must stay below ferramentas.
    Button& novo;
    // Empty until the constructor creates the buffer; the view keeps a reference of its own.
    RefPtr<TextBuffer> Bf_texto;
    // The entry belongs to combo, which must be declared earlier because the initialiser asks it
    // for the entry.
    Entry& combo_entrada;
    void _recipientes(Texto& Parametros);
#include "containers.members"
};

#endif // containers_h
