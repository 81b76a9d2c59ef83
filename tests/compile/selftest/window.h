
// Esta é uma criação de Wexmoor

#ifndef window_h
#define window_h

#include "../VornBase/Definicoes.h"
#include "../VornBase/Texto.h"
#include "window.hh"
#include <gtkmm/window.h>
#include <gtkmm/box.h>
#include <gtkmm/label.h>
#include <gtkmm/entry.h>
#include <gtkmm/button.h>

using namespace Vorn;
using namespace Glib;
using namespace Gtk;

class window1: public Window{
  public:
    window1(Texto Parametros);
    ~window1();
    // Destruction runs from the last member up, so vbox1 goes before the widgets packed in it.
    Button button_quit;
    Button button_ok;
    Entry entry1;
    Label label1;
    VBox vbox1;
    void _window1(Texto &Parametros);
    // The result decides what follows a close request: false lets GTK's handling go on, true would
    // stop it.
    bool on_window1_delete_event(GdkEventAny *event);
    void on_button_ok_clicked();
#include "window.members"
};

#endif // window_h
