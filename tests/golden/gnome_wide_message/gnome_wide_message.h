
// Esta é uma criação de Wexmoor

#ifndef gnome_wide_message_h
#define gnome_wide_message_h

#include "../VornBase/Definicoes.h"
#include "../VornBase/Texto.h"
#include "gnome_wide_message.hh"
#include <gtkmm/messagedialog.h>
#ifndef TXT8
#define TXT8(text) Glib::ustring(text)
#endif
#include <gtkmm/box.h>
#include <gtkmm/buttonbox.h>
#include <gtkmm/button.h>

using namespace Vorn;
using namespace Glib;
using namespace Gtk;

class aviso : public MessageDialog{
  public:
    aviso(Texto Parametros);
    ~aviso();
    Button ok;
    HButtonBox dialog_action_area1;
    VBox dialog_vbox1;
    void _aviso(Texto& Parametros);
#include "gnome_wide_message.members"
};

#endif // gnome_wide_message_h
