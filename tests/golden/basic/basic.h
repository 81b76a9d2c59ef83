
// Esta é uma criação de Wexmoor

#ifndef basic_h
#define basic_h

#include "../VornBase/Definicoes.h"
#include "../VornBase/Texto.h"
#include "basic.hh"
#include <gtkmm/window.h>
#include <gtkmm/box.h>
#include <gtkmm/toolbar.h>
#include <gtkmm/button.h>
#include <gtkmm/label.h>
#include <gtkmm/entry.h>
#include <gtkmm/separator.h>
#include <gtkmm/buttonbox.h>

using namespace Vorn;
using namespace Glib;
using namespace Gtk;

// Declares the window with its widgets as value members, which are constructed in the order of
// declaration before the constructor's body links them together.
class janela : public Window{
  public:
    janela(Texto Parametros);
    ~janela();
    Button ok;
    HButtonBox hbuttonbox1;
    HSeparator hseparator1;
    Entry entry1;
    Label label1;
    Toolbar toolbar1;
    VBox vbox1;
    // Must stay below toolbar1: its initialiser appends to that toolbar, which has to be
    // constructed by then.
    Button& novo;
    void _janela(Texto& Parametros);
#include "basic.members"
};

#endif // basic_h
