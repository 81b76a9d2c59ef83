
// Esta é uma criação de Wexmoor

#define __DEBUG__
#include "popup_accelerators.h"
#include "../VornComponentes/Exporta.h"
#include <gtkmm/messagedialog.h>

VORN_EXPORTA(janela)

void menu_contexto::_menu_contexto(Texto& Parametros){
  RASTRO("Iniciando...");
  // Insira aqui seu código
}

menu_contexto::~menu_contexto(){
  RASTRO("Parando...");
  // Insira aqui seu código;
  ::gtk_widget_destroy(GTK_WIDGET(gobj()));
}

void janela::_janela(Texto& Parametros){
  RASTRO("Iniciando...");
  // Insira aqui seu código
}

janela::~janela(){
  RASTRO("Parando...");
  // Insira aqui seu código;
  ::gtk_widget_destroy(GTK_WIDGET(gobj()));
}
