
// Esta é uma criação de Wexmoor

#ifndef gnome_property_box_h
#define gnome_property_box_h

#include "../VornBase/Definicoes.h"
#include "../VornBase/Texto.h"
#include "gnome_property_box.hh"
#include <gtkmm/dialog.h>
#include <gtkmm/notebook.h>
#include <gtkmm/checkbutton.h>
#include <gtkmm/label.h>
#include <gtkmm/box.h>
#include <gtkmm/entry.h>

using namespace Vorn;
using namespace Glib;
using namespace Gtk;

class preferencias : public Dialog{
  public:
    preferencias(Texto Parametros);
    ~preferencias();
    Label label2;
    Entry servidor;
    Label label3;
    HBox hbox1;
    Label label1;
    CheckButton mostrar;
    Notebook notebook1;
    void _preferencias(Texto& Parametros);
    void on_servidor_changed();
#include "gnome_property_box.members"
};

#endif // gnome_property_box_h
