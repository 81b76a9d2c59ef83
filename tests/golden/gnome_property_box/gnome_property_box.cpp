
// Esta é uma criação de Wexmoor

#define __DEBUG__
#include "gnome_property_box.h"
#include "../VornComponentes/Exporta.h"
#include <gtkmm/messagedialog.h>


void preferencias::_preferencias(Texto& Parametros){
  RASTRO("Iniciando...");
  // Insira aqui seu código
}

preferencias::~preferencias(){
  RASTRO("Parando...");
  // Insira aqui seu código;
  ::gtk_widget_destroy(GTK_WIDGET(gobj()));
}

void preferencias::on_servidor_changed(){
  RASTRO("Iniciando...");
  // Insira aqui seu código
  Gtk::MessageDialog Dialogo(*this, TXT("Função ainda não implementada!"), false, MESSAGE_WARNING, BUTTONS_CLOSE, true);
  Dialogo.run();
}
