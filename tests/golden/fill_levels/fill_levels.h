
// Esta é uma criação de Wexmoor

#ifndef fill_levels_h
#define fill_levels_h

#include "../VornBase/Definicoes.h"
#include "../VornBase/Texto.h"
#include "fill_levels.hh"
#include <gtkmm/window.h>
#include <gtkmm/box.h>
#include <gtkmm/scale.h>
#include <gtkmm/adjustment.h>
#include <gtkmm/scrollbar.h>

using namespace Vorn;
using namespace Glib;
using namespace Gtk;

class niveis : public Window{
  public:
    niveis(Texto Parametros);
    ~niveis();
    HScale balanco;
    HScrollbar rolagem;
    HScale volume;
    VBox caixa;
    void _niveis(Texto& Parametros);
#include "fill_levels.members"
};

#endif // fill_levels_h
