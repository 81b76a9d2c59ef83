
// Esta é uma criação de Wexmoor

#define __DEBUG__
#include "wide_texts.h"
#include "../VornComponentes/Exporta.h"
#include <gtkmm/messagedialog.h>

VORN_EXPORTA(precos)

void precos::_precos(Texto& Parametros){
  RASTRO("Iniciando...");
  // Insira aqui seu código
}

precos::~precos(){
  RASTRO("Parando...");
  // Insira aqui seu código;
  ::gtk_widget_destroy(GTK_WIDGET(gobj()));
}
