
// Esta é uma criação de Wexmoor

#define __DEBUG__
#include "yes_booleans.h"
#include "../VornComponentes/Exporta.h"
#include <gtkmm/messagedialog.h>

VORN_EXPORTA(booleanos)

void booleanos::_booleanos(Texto& Parametros){
  RASTRO("Iniciando...");
  // Insira aqui seu código
}

booleanos::~booleanos(){
  RASTRO("Parando...");
  // Insira aqui seu código;
  ::gtk_widget_destroy(GTK_WIDGET(gobj()));
}
