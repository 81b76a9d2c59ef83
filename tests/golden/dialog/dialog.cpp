
// Esta é uma criação de Wexmoor

#define __DEBUG__
#include "dialog.h"
#include "../VornComponentes/Exporta.h"
#include <gtkmm/messagedialog.h>

VORN_EXPORTA(pergunta)

void pergunta::_pergunta(Texto& Parametros){
  RASTRO("Iniciando...");
  // Insira aqui seu código
}

pergunta::~pergunta(){
  RASTRO("Parando...");
  // Insira aqui seu código;
  ::gtk_widget_destroy(GTK_WIDGET(gobj()));
}

void pergunta::on_pergunta_response(int response_id){
  RASTRO("Iniciando...");
  // Insira aqui seu código
  Gtk::MessageDialog Dialogo(*this, TXT("Função ainda não implementada!"), false, MESSAGE_WARNING, BUTTONS_CLOSE, true);
  Dialogo.run();
}

void pergunta::on_aceitar_clicked(){
  RASTRO("Iniciando...");
  // Insira aqui seu código
  Gtk::MessageDialog Dialogo(*this, TXT("Função ainda não implementada!"), false, MESSAGE_WARNING, BUTTONS_CLOSE, true);
  Dialogo.run();
}
