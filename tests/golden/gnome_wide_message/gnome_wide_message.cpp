
// Esta é uma criação de Wexmoor

#define __DEBUG__
#include "gnome_wide_message.h"
#include "../VornComponentes/Exporta.h"
#include <gtkmm/messagedialog.h>


void aviso::_aviso(Texto& Parametros){
  RASTRO("Iniciando...");
  // Insira aqui seu código
}

aviso::~aviso(){
  RASTRO("Parando...");
  // Insira aqui seu código;
  ::gtk_widget_destroy(GTK_WIDGET(gobj()));
}
