/*
 * Implements the window's hook and signal handlers, which fall into two main groups: the Sair_
 * methods end the GTK main loop, and most others open a modal warning and wait for it to be
 * closed. The event handlers return false, which leaves the event to further handlers and to GTK's
 * default processing.
 */
#include <gtkmm/main.h>

// Esta é uma criação de Wexmoor

#define __DEBUG__
#include "signals.h"
#include "../VornComponentes/Exporta.h"
#include <gtkmm/messagedialog.h>

VORN_EXPORTA(janela)

void janela::_janela(Texto& Parametros){
  RASTRO("Iniciando...");
  // Insira aqui seu código
}

janela::~janela(){
  RASTRO("Parando...");
  // Insira aqui seu código;
  ::gtk_widget_destroy(GTK_WIDGET(gobj()));
}

// Returning false lets GTK go on to destroy the window; true would keep it open even though the
// loop was told to quit.
bool janela::Sair_Delete(GdkEventAny *event){
  RASTRO("Iniciando...");
  Main::quit();
  return false;
}

// The dialog is a local object: run() blocks in a nested main loop until the user answers, and the
// dialog is destroyed on return. The first false after the message means the text is not parsed as
// markup.
bool janela::on_janela_configure_event(GdkEventConfigure *event){
  RASTRO("Iniciando...");
  // Insira aqui seu código
  Gtk::MessageDialog Dialogo(*this, TXT("Função ainda não implementada!"), false, MESSAGE_WARNING, BUTTONS_CLOSE, true);
  Dialogo.run();
  return false;
}

bool janela::on_janela_key_press_event(GdkEventKey *event){
  RASTRO("Iniciando...");
  // Insira aqui seu código
  Gtk::MessageDialog Dialogo(*this, TXT("Função ainda não implementada!"), false, MESSAGE_WARNING, BUTTONS_CLOSE, true);
  Dialogo.run();
  return false;
}

// Connected to the event box, not to the button, so it reacts to presses that reach the box.
bool janela::Sair_Button(GdkEventButton *event){
  RASTRO("Iniciando...");
  Main::quit();
  return false;
}

// Merely moving the pointer into the event box ends the main loop; no click is needed.
bool janela::Sair_Enter(GdkEventCrossing *event){
  RASTRO("Iniciando...");
  Main::quit();
  return false;
}

bool janela::on_caixa_eventos_leave_notify_event(GdkEventCrossing *event){
  RASTRO("Iniciando...");
  // Insira aqui seu código
  Gtk::MessageDialog Dialogo(*this, TXT("Função ainda não implementada!"), false, MESSAGE_WARNING, BUTTONS_CLOSE, true);
  Dialogo.run();
  return false;
}

bool janela::on_caixa_eventos_motion_notify_event(GdkEventMotion *event){
  RASTRO("Iniciando...");
  // Insira aqui seu código
  Gtk::MessageDialog Dialogo(*this, TXT("Função ainda não implementada!"), false, MESSAGE_WARNING, BUTTONS_CLOSE, true);
  Dialogo.run();
  return false;
}

bool janela::on_caixa_eventos_delete_event(GdkEventAny *event){
  RASTRO("Iniciando...");
  // Insira aqui seu código
  Gtk::MessageDialog Dialogo(*this, TXT("Função ainda não implementada!"), false, MESSAGE_WARNING, BUTTONS_CLOSE, true);
  Dialogo.run();
  return false;
}

// Opens no dialog, since exposes arrive whenever the area needs repainting; false lets the normal
// drawing of the box and its child go on.
bool janela::on_caixa_eventos_expose_event(GdkEventExpose *event){
  RASTRO("Iniciando...");
  // Insira aqui seu código
  return false;
}

// The button's enter signal carries no event and expects no result, hence the void signature,
// unlike the enter-notify handler of the box.
void janela::on_botao_sair_enter(){
  RASTRO("Iniciando...");
  // Insira aqui seu código
  Gtk::MessageDialog Dialogo(*this, TXT("Função ainda não implementada!"), false, MESSAGE_WARNING, BUTTONS_CLOSE, true);
  Dialogo.run();
}

void janela::on_botao_sair_clicked(){
  RASTRO("Iniciando...");
  // Insira aqui seu código
  Gtk::MessageDialog Dialogo(*this, TXT("Função ainda não implementada!"), false, MESSAGE_WARNING, BUTTONS_CLOSE, true);
  Dialogo.run();
}
