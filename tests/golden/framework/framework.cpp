
// Esta é uma criação de Wexmoor

#define __DEBUG__
#include "framework.h"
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

void cadastro::on_codigo_changed(Edita *Campo){
  RASTRO("Iniciando...");
  // Insira aqui seu código
  Gtk::MessageDialog Dialogo(*this, TXT("Função ainda não implementada!"), false, MESSAGE_WARNING, BUTTONS_CLOSE, true);
  Dialogo.run();
}

bool cadastro::on_button_press_event(GdkEventButton* event){
  RASTRO("Iniciando...");
  if(event->button == 1)
    begin_move_drag(event->button, int(event->x_root), int(event->y_root), event->time);
  else if(event->button == 3)
    hide();
  return false;
}
