
// Esta é uma criação de Wexmoor

#ifndef toplevel_reference_h
#define toplevel_reference_h

#include "../VornBase/Definicoes.h"
#include "../VornBase/Texto.h"
#include "toplevel_reference.hh"
#include <gtkmm/window.h>
#include <gtkmm/box.h>
#include <gtkmm/accellabel.h>
#include <gtkmm/label.h>
#include <gtkmm/entry.h>

using namespace Vorn;
using namespace Glib;
using namespace Gtk;

// Window whose labels hold pointers to campo and to the window, set in the constructor. Target and
// labels are members of the same object, so the pointers refer to widgets with the same owner.
// caixa is destroyed first of these members.
class janela : public Window{
  public:
    janela(Texto Parametros);
    ~janela();
    Entry campo;
    Label rotulo_campo;
    Label rotulo;
    AccelLabel atalho;
    VBox caixa;
    void _janela(Texto& Parametros);
#include "toplevel_reference.members"
};

#endif // toplevel_reference_h
