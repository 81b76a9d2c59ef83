#include <gtkmm/main.h>

// Esta é uma criação de Wexmoor

#define __DEBUG__
#include "dashed_names.h"
#include "../VornComponentes/Exporta.h"
#include <gtkmm/messagedialog.h>

VORN_EXPORTA(tracos)

void tracos::_tracos(Texto& Parametros){
  RASTRO("Iniciando...");
  // Insira aqui seu código
}

tracos::~tracos(){
  RASTRO("Parando...");
  // Insira aqui seu código;
  ::gtk_widget_destroy(GTK_WIDGET(gobj()));
}

bool tracos::Sair_Delete(GdkEventAny *event){
  RASTRO("Iniciando...");
  Main::quit();
  return false;
}

bool tracos::on_entrada_key_press_event(GdkEventKey *event){
  RASTRO("Iniciando...");
  // Insira aqui seu código
  Gtk::MessageDialog Dialogo(*this, TXT("Função ainda não implementada!"), false, MESSAGE_WARNING, BUTTONS_CLOSE, true);
  Dialogo.run();
  return false;
}

void tracos::on_fechar_clicked(){
  RASTRO("Iniciando...");
  // Insira aqui seu código
  Gtk::MessageDialog Dialogo(*this, TXT("Função ainda não implementada!"), false, MESSAGE_WARNING, BUTTONS_CLOSE, true);
  Dialogo.run();
}
