
// Esta é uma criação de Wexmoor

#define __DEBUG__
#include "box_positions.h"
#include "../VornComponentes/Exporta.h"
#include <gtkmm/messagedialog.h>

VORN_EXPORTA(posicoes)

void posicoes::_posicoes(Texto& Parametros){
  RASTRO("Iniciando...");
  // Insira aqui seu código
}

posicoes::~posicoes(){
  RASTRO("Parando...");
  // Insira aqui seu código;
  ::gtk_widget_destroy(GTK_WIDGET(gobj()));
}
