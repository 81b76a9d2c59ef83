
// Esta é uma criação de Wexmoor

#define __DEBUG__
#include "window.h"
#include "../VornComponentes/Exporta.h"
#include <gtkmm/messagedialog.h>

VORN_EXPORTA(window1)

void window1::_window1(Texto &Parametros){
  RASTRO("Iniciando...");
  // Insira aqui seu código
}

window1::~window1(){
  RASTRO("Parando...");
  // Insira aqui seu código;
}

bool window1::on_window1_delete_event(GdkEventAny *event){
  RASTRO("Iniciando...");
  // Insira aqui seu código
  MessageDialog(*this, TXT("Função ainda não implementada!"), false, MESSAGE_WARNING, BUTTONS_CLOSE, true).run();
  return false;
}

void window1::on_button_ok_clicked(){
  RASTRO("Iniciando...");
  // Insira aqui seu código
  MessageDialog(*this, TXT("Função ainda não implementada!"), false, MESSAGE_WARNING, BUTTONS_CLOSE, true).run();
}
