
// Esta é uma criação de Wexmoor

#define __DEBUG__
#include "toplevels.h"
#include "../VornComponentes/Exporta.h"
#include <gtkmm/messagedialog.h>

VORN_EXPORTA(principal)

void principal::_principal(Texto &Parametros){
  RASTRO("Iniciando...");
  // Insira aqui seu código
}

principal::~principal(){
  RASTRO("Parando...");
  // Insira aqui seu código;
}

void principal::on_abrir_clicked(){
  RASTRO("Iniciando...");
  // Insira aqui seu código
  MessageDialog(*this, TXT("Função ainda não implementada!"), false, MESSAGE_WARNING, BUTTONS_CLOSE, true).run();
}

void aviso::_aviso(Texto &Parametros){
  RASTRO("Iniciando...");
  // Insira aqui seu código
}

aviso::~aviso(){
  RASTRO("Parando...");
  // Insira aqui seu código;
}

void aviso::on_aviso_response(int response_id){
  RASTRO("Iniciando...");
  // Insira aqui seu código
  MessageDialog(*this, TXT("Função ainda não implementada!"), false, MESSAGE_WARNING, BUTTONS_CLOSE, true).run();
}

void aviso::on_fechar_clicked(){
  RASTRO("Iniciando...");
  // Insira aqui seu código
  MessageDialog(*this, TXT("Função ainda não implementada!"), false, MESSAGE_WARNING, BUTTONS_CLOSE, true).run();
}

void menu_popup::_menu_popup(Texto &Parametros){
  RASTRO("Iniciando...");
  // Insira aqui seu código
}

menu_popup::~menu_popup(){
  RASTRO("Parando...");
  // Insira aqui seu código;
}

void menu_popup::on_copiar_activate(){
  RASTRO("Iniciando...");
  // Insira aqui seu código
  MessageDialog(TXT("Função ainda não implementada!"), false, MESSAGE_WARNING, BUTTONS_CLOSE, true).run();
}
