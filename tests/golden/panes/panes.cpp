
// Esta é uma criação de Wexmoor

#define __DEBUG__
#include "panes.h"
#include "../VornComponentes/Exporta.h"
#include <gtkmm/messagedialog.h>

VORN_EXPORTA(cadastro)

void cadastro::_cadastro(Texto& Parametros){
  RASTRO("Iniciando...");
  // Insira aqui seu código
}

cadastro::~cadastro(){
  RASTRO("Parando...");
  // Insira aqui seu código;
  ::gtk_widget_destroy(GTK_WIDGET(gobj()));
}
