
// Esta é uma criação de Wexmoor

#ifndef framework_h
#define framework_h

#include "../VornBase/Definicoes.h"
#include "../VornBase/Texto.h"
#include "framework.hh"
#include <gtkmm/window.h>
#include <gtkmm/box.h>
#include "../VornComponentes/Edita.h"
#include "../VornComponentes/Tabela.h"
#include "../VornComponentes/Grade.h"
#include <gtkmm/image.h>

using namespace Vorn;
using namespace Glib;
using namespace Gtk;

// A window whose fields and grid share the clientes table, with the layout built in the
// constructor and custom start-up in _cadastro.
class cadastro : public Window{
  public:
    cadastro(Texto Parametros);
    ~cadastro();
    Image fundo;
    Image logo;
    // Overrides the gtkmm virtual, so needs no connect. Button 1 drags the window, button 3 hides
    // it.
    bool on_button_press_event(GdkEventButton* event);
    Grade grade;
    Edita cidade;
    Edita nome;
    Edita codigo;
    VBox caixa;
    Tabela clientes;
    void _cadastro(Texto& Parametros);
    void on_codigo_changed(Edita *Campo);
#include "framework.members"
};

#endif // framework_h
