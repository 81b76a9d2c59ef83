
// Esta é uma criação de Wexmoor

#ifndef panes_h
#define panes_h

#include "../VornBase/Definicoes.h"
#include "../VornBase/Texto.h"
#include "panes.hh"
#include <gtkmm/window.h>
#include <gtkmm/paned.h>
#include "../VornComponentes/Grade.h"
#include "../VornComponentes/Tabela.h"
#include <gtkmm/frame.h>
#include <gtkmm/entry.h>
#include <gtkmm/label.h>
#include "../VornComponentes/Edita.h"

using namespace Vorn;
using namespace Glib;
using namespace Gtk;

// Window that keeps its widgets and its data table as direct members, wired together by the
// constructor. Members die in reverse order of declaration, so clientes goes first and each
// container goes before the widgets it holds.
class cadastro : public Window{
  public:
    cadastro(Texto Parametros);
    ~cadastro();
    Edita codigo;
    Frame frame2;
    Label titulo;
    Entry nota;
    Frame frame1;
    HPaned hpaned1;
    Grade lista;
    VPaned vpaned1;
    Tabela clientes;
    void _cadastro(Texto& Parametros);
#include "panes.members"
};

#endif // panes_h
