
// Esta é uma criação de Wexmoor

#include "basic.h"

janela::janela(Texto Parametros): Window(WINDOW_TOPLEVEL){
  RASTRO("Iniciando...");
  toolbar1.property_can_focus() = false;
  label1.property_can_focus() = false;
  entry1.property_can_focus() = true;
  ok.property_can_focus() = true;
  _janela(Parametros);
}
