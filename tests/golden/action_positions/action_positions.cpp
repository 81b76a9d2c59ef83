
// Esta é uma criação de Wexmoor

#define __DEBUG__
#include "action_positions.h"
#include "../VornComponentes/Exporta.h"
#include <gtkmm/messagedialog.h>

VORN_EXPORTA(propriedades)

void propriedades::_propriedades(Texto& Parametros){
  RASTRO("Iniciando...");
  // Insira aqui seu código
}

propriedades::~propriedades(){
  RASTRO("Parando...");
  // Insira aqui seu código;
  ::gtk_widget_destroy(GTK_WIDGET(gobj()));
}

void propriedades::on_fechar_clicked(){
  RASTRO("Iniciando...");
  // Insira aqui seu código
  Gtk::MessageDialog Dialogo(*this, TXT("Função ainda não implementada!"), false, MESSAGE_WARNING, BUTTONS_CLOSE, true);
  Dialogo.run();
}
