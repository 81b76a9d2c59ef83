
// Esta é uma criação de Wexmoor

#define __DEBUG__
#include "components.h"
#include "../VornComponentes/Exporta.h"
#include <gtkmm/messagedialog.h>

VORN_EXPORTA(ficha)

void ficha::_ficha(Texto& Parametros){
  RASTRO("Iniciando...");
  // Insira aqui seu código
}

ficha::~ficha(){
  RASTRO("Parando...");
  // Insira aqui seu código;
  ::gtk_widget_destroy(GTK_WIDGET(gobj()));
}

bool ficha::on_button_press_event(GdkEventButton* event){
  RASTRO("Iniciando...");
  if(event->button == 1)
    begin_move_drag(event->button, int(event->x_root), int(event->y_root), event->time);
  else if(event->button == 3)
    hide();
  return false;
}
