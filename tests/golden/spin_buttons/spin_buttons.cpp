
// Esta é uma criação de Wexmoor

#define __DEBUG__
#include "spin_buttons.h"
#include "../VornComponentes/Exporta.h"
#include <gtkmm/messagedialog.h>

VORN_EXPORTA(numeros)

void numeros::_numeros(Texto& Parametros){
  RASTRO("Iniciando...");
  // Insira aqui seu código
}

numeros::~numeros(){
  RASTRO("Parando...");
  // Insira aqui seu código;
  ::gtk_widget_destroy(GTK_WIDGET(gobj()));
}
