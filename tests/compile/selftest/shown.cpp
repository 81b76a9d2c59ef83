
// Esta é uma criação de Wexmoor

#define __DEBUG__
#include "shown.h"
#include "../VornComponentes/Exporta.h"
#include <gtkmm/messagedialog.h>

VORN_EXPORTA(janela)

void janela::_janela(Texto &Parametros){
  RASTRO("Iniciando...");
  // Insira aqui seu código
}

janela::~janela(){
  RASTRO("Parando...");
  // Insira aqui seu código;
}

void pergunta::_pergunta(Texto &Parametros){
  RASTRO("Iniciando...");
  // Insira aqui seu código
}

pergunta::~pergunta(){
  RASTRO("Parando...");
  // Insira aqui seu código;
}

void pergunta::on_pergunta_response(int response_id){
  RASTRO("Iniciando...");
  // Insira aqui seu código
  MessageDialog(*this, TXT("Função ainda não implementada!"), false, MESSAGE_WARNING, BUTTONS_CLOSE, true).run();
}

void assistente::_assistente(Texto &Parametros){
  RASTRO("Iniciando...");
  // Insira aqui seu código
}

assistente::~assistente(){
  RASTRO("Parando...");
  // Insira aqui seu código;
  gtk_widget_destroy(GTK_WIDGET(gobj()));
}

void assistente::on_assistente_prepare(Gtk::Widget* page){
  RASTRO("Iniciando...");
  // Insira aqui seu código
  MessageDialog(*this, TXT("Função ainda não implementada!"), false, MESSAGE_WARNING, BUTTONS_CLOSE, true).run();
}
