
// Esta é uma criação de Wexmoor

#define __DEBUG__
#include "containers.h"
#include "../VornComponentes/Exporta.h"
#include <gtkmm/messagedialog.h>

VORN_EXPORTA(recipientes)

void recipientes::_recipientes(Texto& Parametros){
  RASTRO("Iniciando...");
  // Insira aqui seu código
}

recipientes::~recipientes(){
  RASTRO("Parando...");
  // Insira aqui seu código;
  ::gtk_widget_destroy(GTK_WIDGET(gobj()));
}
