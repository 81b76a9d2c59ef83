
// Esta é uma criação de Wexmoor

#ifndef custom_widgets_h
#define custom_widgets_h

#include "../VornBase/Definicoes.h"
#include "../VornBase/Texto.h"
#include "custom_widgets.hh"
#include <gtkmm/window.h>
#include <gtkmm/box.h>
#include <gtkmm/label.h>
#include <gtkmm/table.h>
#include <gtkmm/notebook.h>
#include <gtkmm/button.h>

using namespace Vorn;
using namespace Glib;
using namespace Gtk;

// Window class whose widgets are value members, so they live and die with the window. The four
// Widget& members are different: they refer to objects created elsewhere and must be bound in the
// constructor's initialiser list.
class janela : public Window{
  public:
    janela(Texto Parametros);
    ~janela();
    Button botao;
    Label sem_funcao;
    Notebook abas;
    Table tabela;
    Label rotulo_grafico;
    VBox caixa;
    // A reference cannot be left unset or re-pointed later, so swapping this widget at run time
    // would need a pointer instead.
    Widget& grafico;
    Widget& medidor1;
    Widget& medidor2;
    Widget& aba;
    void _janela(Texto& Parametros);
    // As a delete-event handler, a true result stops further handling and false lets it go on.
    bool Sair_Delete(GdkEventAny *event);
    Gtk::Widget* cria_grafico(Texto Nome, Texto Texto1, Texto Texto2, int Inteiro1, int Inteiro2);
    bool on_grafico_button_press_event(GdkEventButton *event);
    Gtk::Widget* cria_medidor(Texto Nome, Texto Texto1, Texto Texto2, int Inteiro1, int Inteiro2);
    Gtk::Widget* on_botao_clicked_2(Texto Nome, Texto Texto1, Texto Texto2, int Inteiro1, int Inteiro2);
    void on_botao_clicked();
#include "custom_widgets.members"
};

#endif // custom_widgets_h
