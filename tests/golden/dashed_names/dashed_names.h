
// Esta é uma criação de Wexmoor

#ifndef dashed_names_h
#define dashed_names_h

#include "../VornBase/Definicoes.h"
#include "../VornBase/Texto.h"
#include "dashed_names.hh"
#include <gtkmm/window.h>
#include <gtkmm/table.h>
#include <gtkmm/label.h>
#include <gtkmm/entry.h>
#include <gtkmm/box.h>
#include <gtkmm/button.h>

using namespace Vorn;
using namespace Glib;
using namespace Gtk;

// Window with a labelled entry and a close button, held as value members. The constructor wires
// the three handlers below; Sair_Delete leaves the main loop, while on_fechar_clicked shows a
// message and leaves the window open.
class tracos : public Window{
  public:
    tracos(Texto Parametros);
    ~tracos();
    Button fechar;
    HBox botoes;
    Entry entrada;
    Label nome;
    Table tabela;
    // Called as the constructor's last step, with its parameter passed by reference.
    void _tracos(Texto& Parametros);
    bool Sair_Delete(GdkEventAny *event);
    bool on_entrada_key_press_event(GdkEventKey *event);
    void on_fechar_clicked();
#include "dashed_names.members"
};

#endif // dashed_names_h
