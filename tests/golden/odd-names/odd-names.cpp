
// Esta é uma criação de Wexmoor

#define __DEBUG__
#include "odd-names.h"
#include "../VornComponentes/Exporta.h"
#include <gtkmm/messagedialog.h>

VORN_EXPORTA(main_window)

void main_window::_main_window(Texto& Parametros){
  RASTRO("Iniciando...");
  // Insira aqui seu código
}

main_window::~main_window(){
  RASTRO("Parando...");
  // Insira aqui seu código;
  ::gtk_widget_destroy(GTK_WIDGET(gobj()));
}

bool main_window::on_quit(GdkEventAny *event){
  RASTRO("Iniciando...");
  // Insira aqui seu código
  Gtk::MessageDialog Dialogo(*this, TXT("Função ainda não implementada!"), false, MESSAGE_WARNING, BUTTONS_CLOSE, true);
  Dialogo.run();
  return false;
}

void main_window::on_quit(){
  RASTRO("Iniciando...");
  // Insira aqui seu código
  Gtk::MessageDialog Dialogo(*this, TXT("Função ainda não implementada!"), false, MESSAGE_WARNING, BUTTONS_CLOSE, true);
  Dialogo.run();
}

void main_window::on_dup_clicked(){
  RASTRO("Iniciando...");
  // Insira aqui seu código
  Gtk::MessageDialog Dialogo(*this, TXT("Função ainda não implementada!"), false, MESSAGE_WARNING, BUTTONS_CLOSE, true);
  Dialogo.run();
}

void main_window::on_Dialogo_clicked(){
  RASTRO("Iniciando...");
  // Insira aqui seu código
  Gtk::MessageDialog Dialogo(*this, TXT("Função ainda não implementada!"), false, MESSAGE_WARNING, BUTTONS_CLOSE, true);
  Dialogo.run();
}
