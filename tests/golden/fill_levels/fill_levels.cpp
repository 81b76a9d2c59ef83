
// Esta é uma criação de Wexmoor

#define __DEBUG__
#include "fill_levels.h"
#include "../VornComponentes/Exporta.h"
#include <gtkmm/messagedialog.h>

VORN_EXPORTA(niveis)

void niveis::_niveis(Texto& Parametros){
  RASTRO("Iniciando...");
  // Insira aqui seu código
}

niveis::~niveis(){
  RASTRO("Parando...");
  // Insira aqui seu código;
  ::gtk_widget_destroy(GTK_WIDGET(gobj()));
}
