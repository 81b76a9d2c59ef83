
// Esta é uma criação de Wexmoor

#define __DEBUG__
#include "notebook_gaps.h"
#include "../VornComponentes/Exporta.h"
#include <gtkmm/messagedialog.h>

VORN_EXPORTA(lacunas)

void lacunas::_lacunas(Texto& Parametros){
  RASTRO("Iniciando...");
  // Insira aqui seu código
}

lacunas::~lacunas(){
  RASTRO("Parando...");
  // Insira aqui seu código;
  ::gtk_widget_destroy(GTK_WIDGET(gobj()));
}
