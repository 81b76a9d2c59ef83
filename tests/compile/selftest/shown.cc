
// Esta é uma criação de Wexmoor

#include "shown.h"

// The window is shown before _janela runs, so what the hook changes, it changes in a visible
// window.
janela::janela(Texto Parametros): Window(WINDOW_TOPLEVEL), ligacao("http://localhost/", TXT("Página")){
  RASTRO("Iniciando...");
  property_title() = TXT("Janela");
  add(ligacao);
  ligacao.show();
  show();
  _janela(Parametros);
}

pergunta::pergunta(Texto Parametros): MessageDialog("", false, MESSAGE_QUESTION, BUTTONS_YES_NO, false){
  RASTRO("Iniciando...");
  show();
  // False puts the handler before the default one; Yes reaches it as response -8 and No as -9.
  signal_response().connect(SigC::slot(*this, &pergunta::on_pergunta_response), false);
  _pergunta(Parametros);
}

assistente::assistente(Texto Parametros){
  RASTRO("Iniciando...");
  property_title() = TXT("Assistente");
  append_page(inicio);
  // Works only on a widget that is already a page, so append_page has to come first.
  set_page_type(inicio, ASSISTANT_PAGE_INTRO);
  inicio.property_label() = TXT("Início");
  inicio.show();
  signal_prepare().connect(SigC::slot(*this, &assistente::on_assistente_prepare), false);
  _assistente(Parametros);
}
