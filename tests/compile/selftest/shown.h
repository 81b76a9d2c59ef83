
// Esta é uma criação de Wexmoor

#ifndef shown_h
#define shown_h

#include "../VornBase/Definicoes.h"
#include "../VornBase/Texto.h"
#include "shown.hh"
#include <gtkmm/window.h>
#include <gtkmm/linkbutton.h>
#include <gtkmm/messagedialog.h>
#include <gtkmm/assistant.h>
#include <gtkmm/label.h>

using namespace Vorn;
using namespace Glib;
using namespace Gtk;

// The constructor takes Texto by value, while _janela takes a non-const reference, so it needs a
// named object and not a temporary.
class janela : public Window{
  public:
    janela(Texto Parametros);
    ~janela();
    LinkButton ligacao;
    void _janela(Texto &Parametros);
#include "shown.members"
};

class pergunta : public MessageDialog{
  public:
    pergunta(Texto Parametros);
    ~pergunta();
    void _pergunta(Texto &Parametros);
    // Its signature fits Dialog's response signal, where built-in answers arrive as negative ids,
    // for instance RESPONSE_CLOSE as -7.
    void on_pergunta_response(int response_id);
};

class assistente : public Assistant{
  public:
    assistente(Texto Parametros);
    ~assistente();
    Label inicio;
    void _assistente(Texto &Parametros);
    // Its signature fits Assistant's prepare signal, which passes the page about to be shown.
    void on_assistente_prepare(Gtk::Widget* page);
};

#endif // shown_h
