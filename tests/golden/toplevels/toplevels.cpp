#include <gtkmm/main.h>

// Esta é uma criação de Wexmoor

#define __DEBUG__
#include "toplevels.h"
#include "../VornComponentes/Exporta.h"
#include <gtkmm/messagedialog.h>

VORN_EXPORTA(principal)

void menu_popup::_menu_popup(Texto& Parametros){
  RASTRO("Iniciando...");
  // Insira aqui seu código
}

menu_popup::~menu_popup(){
  RASTRO("Parando...");
  // Insira aqui seu código;
  ::gtk_widget_destroy(GTK_WIDGET(gobj()));
}

void menu_popup::on_abrir_activate(){
  RASTRO("Iniciando...");
  // Insira aqui seu código
  Gtk::MessageDialog Dialogo(TXT("Função ainda não implementada!"), false, MESSAGE_WARNING, BUTTONS_CLOSE, true);
  Dialogo.run();
}

void principal::_principal(Texto& Parametros){
  RASTRO("Iniciando...");
  // Insira aqui seu código
}

principal::~principal(){
  RASTRO("Parando...");
  // Insira aqui seu código;
  ::gtk_widget_destroy(GTK_WIDGET(gobj()));
}

bool principal::Sair_Delete(GdkEventAny *event){
  RASTRO("Iniciando...");
  Main::quit();
  return false;
}

void principal::on_novo_activate(){
  RASTRO("Iniciando...");
  // Insira aqui seu código
  Gtk::MessageDialog Dialogo(*this, TXT("Função ainda não implementada!"), false, MESSAGE_WARNING, BUTTONS_CLOSE, true);
  Dialogo.run();
}

void principal::on_sobre_clicked(){
  RASTRO("Iniciando...");
  // Insira aqui seu código
  Gtk::MessageDialog Dialogo(*this, TXT("Função ainda não implementada!"), false, MESSAGE_WARNING, BUTTONS_CLOSE, true);
  Dialogo.run();
}

void aviso::_aviso(Texto& Parametros){
  RASTRO("Iniciando...");
  // Insira aqui seu código
}

aviso::~aviso(){
  RASTRO("Parando...");
  // Insira aqui seu código;
  ::gtk_widget_destroy(GTK_WIDGET(gobj()));
}

void aviso::on_fechar_clicked(){
  RASTRO("Iniciando...");
  // Insira aqui seu código
  Gtk::MessageDialog Dialogo(*this, TXT("Função ainda não implementada!"), false, MESSAGE_WARNING, BUTTONS_CLOSE, true);
  Dialogo.run();
}

void creditos::_creditos(Texto& Parametros){
  RASTRO("Iniciando...");
  // Insira aqui seu código
}

creditos::~creditos(){
  RASTRO("Parando...");
  // Insira aqui seu código;
  ::gtk_widget_destroy(GTK_WIDGET(gobj()));
}

void creditos::on_creditos_response(int response_id){
  RASTRO("Iniciando...");
  // Insira aqui seu código
  Gtk::MessageDialog Dialogo(*this, TXT("Função ainda não implementada!"), false, MESSAGE_WARNING, BUTTONS_CLOSE, true);
  Dialogo.run();
}
