
// Esta é uma criação de Wexmoor

#ifndef odd_names_h
#define odd_names_h

#include "../VornBase/Definicoes.h"
#include "../VornBase/Texto.h"
#include "odd-names.hh"
#include <gtkmm/window.h>
#include <gtkmm/box.h>
#include <gtkmm/label.h>
#include <gtkmm/entry.h>
#include <gtkmm/button.h>
#include <gtkmm/radiobutton.h>

using namespace Vorn;
using namespace Glib;
using namespace Gtk;

// A window whose widgets sit in one vertical box, with handlers for closing and for four of its
// buttons.
class main_window : public Window{
  public:
    main_window(Texto Parametros);
    ~main_window();
    Button Dialogo;
    RadioButton Outro;
    RadioButton Grupo;
    Label dialog_vbox_2;
    Label dialog_vbox;
    Button dup_2;
    Button dup;
    Button add_;
    Entry class_;
    Label id_2nd;
    Label label_2147483646;
    VBox box;
    void _main_window(Texto& Parametros);
    // Returns false, so closing continues after the message. The overload without arguments serves
    // add_, whose clicked signal carries no event and expects no result.
    bool on_quit(GdkEventAny *event);
    void on_quit();
    void on_dup_clicked();
    void on_Dialogo_clicked();
#include "odd-names.members"
};

#endif // odd_names_h
