
// Esta é uma criação de Wexmoor

#define __DEBUG__
#include "about_inside.h"
#include "../VornComponentes/Exporta.h"
#include <gtkmm/messagedialog.h>

VORN_EXPORTA(sobre)

void sobre::_sobre(Texto& Parametros){
  RASTRO("Iniciando...");
  // Insira aqui seu código
}

sobre::~sobre(){
  RASTRO("Parando...");
  // Insira aqui seu código;
  ::gtk_widget_destroy(GTK_WIDGET(gobj()));
}

void pergunta::_pergunta(Texto& Parametros){
  RASTRO("Iniciando...");
  // Insira aqui seu código
}

pergunta::~pergunta(){
  RASTRO("Parando...");
  // Insira aqui seu código;
  ::gtk_widget_destroy(GTK_WIDGET(gobj()));
}
