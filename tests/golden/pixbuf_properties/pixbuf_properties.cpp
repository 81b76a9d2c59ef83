
// Esta é uma criação de Wexmoor

#define __DEBUG__
#include "pixbuf_properties.h"
#include "../VornComponentes/Exporta.h"
#include <gtkmm/messagedialog.h>

VORN_EXPORTA(janela)

void janela::_janela(Texto& Parametros){
  RASTRO("Iniciando...");
  // Insira aqui seu código
}

janela::~janela(){
  RASTRO("Parando...");
  // Insira aqui seu código;
  ::gtk_widget_destroy(GTK_WIDGET(gobj()));
}

void sobre::_sobre(Texto& Parametros){
  RASTRO("Iniciando...");
  // Insira aqui seu código
}

sobre::~sobre(){
  RASTRO("Parando...");
  // Insira aqui seu código;
  ::gtk_widget_destroy(GTK_WIDGET(gobj()));
}

void sem_logo::_sem_logo(Texto& Parametros){
  RASTRO("Iniciando...");
  // Insira aqui seu código
}

sem_logo::~sem_logo(){
  RASTRO("Parando...");
  // Insira aqui seu código;
  ::gtk_widget_destroy(GTK_WIDGET(gobj()));
}
