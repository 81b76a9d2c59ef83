
// Esta é uma criação de Wexmoor

#define __DEBUG__
#include "notebook.h"
#include "../VornComponentes/Exporta.h"
#include <gtkmm/messagedialog.h>

VORN_EXPORTA(abas)

void abas::_abas(Texto& Parametros){
  RASTRO("Iniciando...");
  // Insira aqui seu código
}

abas::~abas(){
  RASTRO("Parando...");
  // Insira aqui seu código;
  ::gtk_widget_destroy(GTK_WIDGET(gobj()));
}
