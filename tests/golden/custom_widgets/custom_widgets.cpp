#include <gtkmm/main.h>

// Esta é uma criação de Wexmoor

#define __DEBUG__
#include "custom_widgets.h"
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

bool janela::Sair_Delete(GdkEventAny *event){
  RASTRO("Iniciando...");
  Main::quit();
  return false;
}

Gtk::Widget* janela::cria_grafico(Texto Nome, Texto Texto1, Texto Texto2, int Inteiro1, int Inteiro2){
  RASTRO("Iniciando...");
  // Insira aqui seu código
  return Gtk::manage(new Gtk::Label("[custom widget creation failed]"));
}

bool janela::on_grafico_button_press_event(GdkEventButton *event){
  RASTRO("Iniciando...");
  // Insira aqui seu código
  Gtk::MessageDialog Dialogo(*this, TXT("Função ainda não implementada!"), false, MESSAGE_WARNING, BUTTONS_CLOSE, true);
  Dialogo.run();
  return false;
}

Gtk::Widget* janela::cria_medidor(Texto Nome, Texto Texto1, Texto Texto2, int Inteiro1, int Inteiro2){
  RASTRO("Iniciando...");
  // Insira aqui seu código
  return Gtk::manage(new Gtk::Label("[custom widget creation failed]"));
}

Gtk::Widget* janela::on_botao_clicked_2(Texto Nome, Texto Texto1, Texto Texto2, int Inteiro1, int Inteiro2){
  RASTRO("Iniciando...");
  // Insira aqui seu código
  return Gtk::manage(new Gtk::Label("[custom widget creation failed]"));
}

void janela::on_botao_clicked(){
  RASTRO("Iniciando...");
  // Insira aqui seu código
  Gtk::MessageDialog Dialogo(*this, TXT("Função ainda não implementada!"), false, MESSAGE_WARNING, BUTTONS_CLOSE, true);
  Dialogo.run();
}
