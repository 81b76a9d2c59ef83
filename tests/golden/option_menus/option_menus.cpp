
// Esta é uma criação de Wexmoor

#define __DEBUG__
#include "option_menus.h"
#include "../VornComponentes/Exporta.h"
#include <gtkmm/messagedialog.h>

VORN_EXPORTA(opcoes)

void opcoes::_opcoes(Texto& Parametros){
  RASTRO("Iniciando...");
  // Insira aqui seu código
}

opcoes::~opcoes(){
  RASTRO("Parando...");
  // Insira aqui seu código;
  ::gtk_widget_destroy(GTK_WIDGET(gobj()));
}

void opcoes::on_cores_changed(){
  RASTRO("Iniciando...");
  // Insira aqui seu código
  Gtk::MessageDialog Dialogo(*this, TXT("Função ainda não implementada!"), false, MESSAGE_WARNING, BUTTONS_CLOSE, true);
  Dialogo.run();
}
