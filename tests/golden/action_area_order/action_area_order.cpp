
// Esta é uma criação de Wexmoor

#define __DEBUG__
#include "action_area_order.h"
#include "../VornComponentes/Exporta.h"
#include <gtkmm/messagedialog.h>

VORN_EXPORTA(dialogo)

void dialogo::_dialogo(Texto& Parametros){
  RASTRO("Iniciando...");
  // Insira aqui seu código
}

dialogo::~dialogo(){
  RASTRO("Parando...");
  // Insira aqui seu código;
  ::gtk_widget_destroy(GTK_WIDGET(gobj()));
}
