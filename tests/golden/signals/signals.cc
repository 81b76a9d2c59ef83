/*
 * Builds a window whose button sits inside an event box, then connects window, box and button
 * signals to methods of the class or straight to Main::quit. Handlers are connected after show(),
 * so anything emitted during that call does not reach them; _janela runs last.
 */
#include <gtkmm/main.h>

// Esta é uma criação de Wexmoor

#include "signals.h"

janela::janela(Texto Parametros): Window(WINDOW_TOPLEVEL){
  RASTRO("Iniciando...");
  property_title() = TXT("Sinais");
  property_resizable() = true;
  add(caixa_eventos);
  caixa_eventos.property_can_focus() = false;
  caixa_eventos.add(botao_sair);
  botao_sair.property_can_focus() = true;
  botao_sair.property_can_focus() = true;
  botao_sair.property_label() = TXT("Sair");
  botao_sair.property_relief() = RELIEF_NORMAL;
  caixa_eventos.show();
  botao_sair.show();
  show();
  // The false argument connects the handler ahead of GTK's default one. Without it gtkmm connects
  // after the default, which may already have ended the event by returning true.
  signal_delete_event().connect(SigC::slot(*this, &janela::Sair_Delete), false);
  // No second argument, so this handler runs after the default configure handling.
  signal_configure_event().connect(SigC::slot(*this, &janela::on_janela_configure_event));
  signal_key_press_event().connect(SigC::slot(*this, &janela::on_janela_key_press_event), false);
  caixa_eventos.signal_button_press_event().connect(SigC::slot(*this, &janela::Sair_Button), false);
  caixa_eventos.signal_enter_notify_event().connect(SigC::slot(*this, &janela::Sair_Enter), false);
  caixa_eventos.signal_leave_notify_event().connect(SigC::slot(*this, &janela::on_caixa_eventos_leave_notify_event), false);
  caixa_eventos.signal_motion_notify_event().connect(SigC::slot(*this, &janela::on_caixa_eventos_motion_notify_event), false);
  caixa_eventos.signal_delete_event().connect(SigC::slot(*this, &janela::on_caixa_eventos_delete_event), false);
  caixa_eventos.signal_expose_event().connect(SigC::slot(*this, &janela::on_caixa_eventos_expose_event), false);
  // Two handlers share this signal and run in connection order. Main::quit only asks the loop to
  // stop, so on_botao_sair_clicked is still called afterwards.
  botao_sair.signal_clicked().connect(SigC::slot(Main::quit));
  botao_sair.signal_enter().connect(SigC::slot(*this, &janela::on_botao_sair_enter), false);
  botao_sair.signal_clicked().connect(SigC::slot(*this, &janela::on_botao_sair_clicked));
  _janela(Parametros);
}
