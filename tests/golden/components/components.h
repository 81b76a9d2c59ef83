
// Esta é uma criação de Wexmoor

#ifndef components_h
#define components_h

#include "../VornBase/Definicoes.h"
#include "../VornBase/Texto.h"
#include "components.hh"
#include <gtkmm/window.h>
#include <gtkmm/box.h>
#include <gtkmm/image.h>
#include "../VornComponentes/Edita.h"
#include "../VornComponentes/Grade.h"

using namespace Vorn;
using namespace Glib;
using namespace Gtk;

// Declares the window with its images, edit fields and grid, and overrides the button-press
// handler so that a window without decorations can still be dragged with button 1 and hidden with
// button 3.
class ficha : public Window{
  public:
    ficha(Texto Parametros);
    ~ficha();
    Image selo;
    Grade itens;
    Edita codigo;
    Edita nome;
    Edita cidade;
    Image logo;
    // Gets its clicks through the BUTTON_PRESS_MASK that the constructor adds; it returns false,
    // so the event is passed on.
    bool on_button_press_event(GdkEventButton* event);
    VBox vbox1;
    void _ficha(Texto& Parametros);
#include "components.members"
};

#endif // components_h
