
// Esta é uma criação de Wexmoor

#ifndef builder_window_h
#define builder_window_h

#include "../VornBase/Definicoes.h"
#include "../VornBase/Texto.h"
#include "builder_window.hh"
#include <gtkmm/window.h>
#include <gtkmm/box.h>
#include <gtkmm/notebook.h>
#include <gtkmm/entry.h>
#include <gtkmm/label.h>
#include <gtkmm/frame.h>
#include <gtkmm/checkbutton.h>
#include <gtkmm/button.h>
#include <gtkmm/dialog.h>
#include <gtkmm/buttonbox.h>

using namespace Vorn;
using namespace Glib;
using namespace Gtk;

// Declares a form window that holds its widgets by value, and a dialog that adds its own label and
// two buttons to areas borrowed from Dialog. Members are destroyed in reverse order of
// declaration, so caixa goes before the widgets declared above it.
class principal : public Window{
  public:
    principal(Texto Parametros);
    ~principal();
    Button salvar;
    Label titulo_moldura;
    CheckButton ativo;
    Frame moldura;
    Label aba_nome;
    Entry nome;
    Notebook abas;
    VBox caixa;
    void _principal(Texto& Parametros);
    // Returning true stops the event here; false lets the remaining handling go on.
    bool on_principal_delete_event(GdkEventAny *event);
    void on_nome_changed();
    void on_nome_activate();
    void on_ativo_toggled();
    void on_salvar_clicked();
#include "builder_window.members"
};

class confirma : public Dialog{
  public:
    confirma(Texto Parametros);
    ~confirma();
    Button sim;
    Button nao;
    Label pergunta;
    // Refers to a box that Dialog already owns, so it must be bound in the constructor's
    // initialiser list.
    VBox& confirma_caixa;
    ButtonBox& confirma_botoes;
    void _confirma(Texto& Parametros);
    void on_confirma_response(int response_id);
    void on_sim_clicked();
#include "builder_window.members"
};

#endif // builder_window_h
