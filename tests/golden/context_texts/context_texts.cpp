
// Esta é uma criação de Wexmoor

#define __DEBUG__
#include "context_texts.h"
#include "../VornComponentes/Exporta.h"
#include <gtkmm/messagedialog.h>

VORN_EXPORTA(editor)

void editor::_editor(Texto& Parametros){
  RASTRO("Iniciando...");
  // Insira aqui seu código
}

editor::~editor(){
  RASTRO("Parando...");
  // Insira aqui seu código;
  ::gtk_widget_destroy(GTK_WIDGET(gobj()));
}
