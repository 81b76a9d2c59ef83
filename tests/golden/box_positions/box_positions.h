
// Esta é uma criação de Wexmoor

#ifndef box_positions_h
#define box_positions_h

#include "../VornBase/Definicoes.h"
#include "../VornBase/Texto.h"
#include "box_positions.hh"
#include <gtkmm/window.h>
#include <gtkmm/box.h>
#include <gtkmm/label.h>

using namespace Vorn;
using namespace Glib;
using namespace Gtk;

// Declares the window with its labels and their box as value members. The box comes after the
// labels, so it is destroyed before the widgets it holds.
class posicoes : public Window{
  public:
    posicoes(Texto Parametros);
    ~posicoes();
    Label quarto;
    Label terceiro;
    Label segundo;
    Label primeiro;
    VBox caixa;
    void _posicoes(Texto& Parametros);
#include "box_positions.members"
};

#endif // box_positions_h
