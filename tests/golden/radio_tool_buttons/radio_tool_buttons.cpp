
// Esta é uma criação de Wexmoor

#define __DEBUG__
#include "radio_tool_buttons.h"
#include "../VornComponentes/Exporta.h"
#include <gtkmm/messagedialog.h>

VORN_EXPORTA(alinhamento)

void alinhamento::_alinhamento(Texto& Parametros){
  RASTRO("Iniciando...");
  // Insira aqui seu código
}

alinhamento::~alinhamento(){
  RASTRO("Parando...");
  // Insira aqui seu código;
  ::gtk_widget_destroy(GTK_WIDGET(gobj()));
}

void alinhamento::on_centro_toggled(){
  RASTRO("Iniciando...");
  // Insira aqui seu código
  Gtk::MessageDialog Dialogo(*this, TXT("Função ainda não implementada!"), false, MESSAGE_WARNING, BUTTONS_CLOSE, true);
  Dialogo.run();
}
