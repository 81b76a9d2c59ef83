
// Esta é uma criação de Wexmoor

#define __DEBUG__
#include "gnome_dialogs.h"
#include "../VornComponentes/Exporta.h"
#include <gtkmm/messagedialog.h>

VORN_EXPORTA(preferencias)

void preferencias::_preferencias(Texto& Parametros){
  RASTRO("Iniciando...");
  // Insira aqui seu código
}

preferencias::~preferencias(){
  RASTRO("Parando...");
  // Insira aqui seu código;
  ::gtk_widget_destroy(GTK_WIDGET(gobj()));
}

void preferencias::on_entrada_arquivo_changed(){
  RASTRO("Iniciando...");
  // Insira aqui seu código
  Gtk::MessageDialog Dialogo(*this, TXT("Função ainda não implementada!"), false, MESSAGE_WARNING, BUTTONS_CLOSE, true);
  Dialogo.run();
}

void confirmacao::_confirmacao(Texto& Parametros){
  RASTRO("Iniciando...");
  // Insira aqui seu código
}

confirmacao::~confirmacao(){
  RASTRO("Parando...");
  // Insira aqui seu código;
  ::gtk_widget_destroy(GTK_WIDGET(gobj()));
}

void confirmacao::on_nao_clicked(){
  RASTRO("Iniciando...");
  // Insira aqui seu código
  Gtk::MessageDialog Dialogo(*this, TXT("Função ainda não implementada!"), false, MESSAGE_WARNING, BUTTONS_CLOSE, true);
  Dialogo.run();
}

void confirmacao::on_sim_clicked(){
  RASTRO("Iniciando...");
  // Insira aqui seu código
  Gtk::MessageDialog Dialogo(*this, TXT("Função ainda não implementada!"), false, MESSAGE_WARNING, BUTTONS_CLOSE, true);
  Dialogo.run();
}

void escolha::_escolha(Texto& Parametros){
  RASTRO("Iniciando...");
  // Insira aqui seu código
}

escolha::~escolha(){
  RASTRO("Parando...");
  // Insira aqui seu código;
  ::gtk_widget_destroy(GTK_WIDGET(gobj()));
}

void escolha::on_aceitar_clicked(){
  RASTRO("Iniciando...");
  // Insira aqui seu código
  Gtk::MessageDialog Dialogo(*this, TXT("Função ainda não implementada!"), false, MESSAGE_WARNING, BUTTONS_CLOSE, true);
  Dialogo.run();
}

void sobre::_sobre(Texto& Parametros){
  RASTRO("Iniciando...");
  // Insira aqui seu código
}

sobre::~sobre(){
  RASTRO("Parando...");
  // Insira aqui seu código;
  ::gtk_widget_destroy(GTK_WIDGET(gobj()));
}
