
// Esta é uma criação de Wexmoor

#ifndef druid_h
#define druid_h

#include "../VornBase/Definicoes.h"
#include "../VornBase/Texto.h"
#include "druid.hh"
#include <gtkmm/window.h>
#include <gtkmm/assistant.h>
#include <gtkmm/label.h>
#include <gtkmm/box.h>
#include <gtkmm/comboboxentry.h>
#include <gtkmm/entry.h>
#include <gtkmm/colorbutton.h>

using namespace Vorn;
using namespace Glib;
using namespace Gtk;

// Assistant window that owns its pages and their widgets as value members, plus two references
// that own nothing. Member order matters, because C++ initialises members in declaration order.
class assistente : public Assistant{
  public:
    assistente(Texto Parametros);
    ~assistente();
    Label fim;
    ColorButton cor;
    VBox druid_vbox2;
    VBox pagina_cor;
    ComboBoxEntry nome;
    Label rotulo_nome;
    VBox druid_vbox1;
    VBox pagina_nome;
    Label inicio;
    Assistant& druid1;
    // Taken from nome.get_entry(), so it must stay declared after nome, which has to be
    // constructed first.
    Entry& entrada_nome;
    void _assistente(Texto& Parametros);
    bool on_assistente_delete_event(GdkEventAny *event);
    void on_druid1_cancel();
#include "druid.members"
};

#endif // druid_h
