
// Esta é uma criação de Wexmoor

#ifndef dialog_h
#define dialog_h

#include "../VornBase/Definicoes.h"
#include "../VornBase/Texto.h"
#include "dialog.hh"
#include <gtkmm/dialog.h>
#include <gtkmm/box.h>
#include <gtkmm/buttonbox.h>
#include <gtkmm/button.h>
#include <gtkmm/label.h>
#include <gtkmm/entry.h>

using namespace Vorn;
using namespace Glib;
using namespace Gtk;

// Child widgets are held by value, so they are destroyed together with the dialog; the constructor
// connects the handlers.
class pergunta : public Dialog{
  public:
    pergunta(Texto Parametros);
    ~pergunta();
    Entry nome;
    Label texto;
    Button aceitar;
    Button cancelar;
    // Both references are bound to boxes that the Dialog base creates and owns, so they must not
    // be deleted here.
    VBox& dialog_vbox1;
    ButtonBox& dialog_action_area1;
    void _pergunta(Texto& Parametros);
    void on_pergunta_response(int response_id);
    void on_aceitar_clicked();
#include "dialog.members"
};

#endif // dialog_h
