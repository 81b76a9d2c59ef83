
// Esta é uma criação de Wexmoor

#ifndef signals_h
#define signals_h

#include "../VornBase/Definicoes.h"
#include "../VornBase/Texto.h"
#include "signals.hh"
#include <gtkmm/window.h>
#include <gtkmm/eventbox.h>
#include <gtkmm/button.h>

using namespace Vorn;
using namespace Glib;
using namespace Gtk;

// Window with a button inside an event box, plus the methods that the constructor connects to
// their signals. Each signature must match its signal: event handlers take the GDK event and
// return bool, where true would stop further handling, while plain button signals take nothing and
// return void.
class janela : public Window{
  public:
    janela(Texto Parametros);
    ~janela();
    Button botao_sair;
    // Declared after the button it contains, so it is destroyed first.
    EventBox caixa_eventos;
    void _janela(Texto& Parametros);
    bool Sair_Delete(GdkEventAny *event);
    bool on_janela_configure_event(GdkEventConfigure *event);
    bool on_janela_key_press_event(GdkEventKey *event);
    bool Sair_Button(GdkEventButton *event);
    bool Sair_Enter(GdkEventCrossing *event);
    bool on_caixa_eventos_leave_notify_event(GdkEventCrossing *event);
    bool on_caixa_eventos_motion_notify_event(GdkEventMotion *event);
    bool on_caixa_eventos_delete_event(GdkEventAny *event);
    bool on_caixa_eventos_expose_event(GdkEventExpose *event);
    void on_botao_sair_enter();
    void on_botao_sair_clicked();
#include "signals.members"
};

#endif // signals_h
