
// Esta é uma criação de Wexmoor

#include "no_window.h"

dialogo::dialogo(Texto Parametros): Dialog(), caixa(*get_vbox()){
  RASTRO("Iniciando...");
  caixa.add(aviso);
  aviso.property_can_focus() = false;
  aviso.property_label() = TXT("Sem janela");
  _dialogo(Parametros);
}
