
// Esta é uma criação de Wexmoor

#include "wide_texts.h"

// Builds a small form whose texts contain characters outside ASCII, written as octal escapes of
// their UTF-8 bytes. For example, \342\202\254 is three bytes but one character. An octal escape
// ends after three digits, so the letters that follow it stay ordinary text.
precos::precos(Texto Parametros): Window(WINDOW_TOPLEVEL){
  RASTRO("Iniciando...");
  property_title() = TXT8("Pre\303\247os em \342\202\254");
  add(caixa);
  caixa.add(rotulo);
  rotulo.property_can_focus() = false;
  rotulo.property_label() = TXT8("Total: 10 \342\202\254");
  caixa.add(valor);
  valor.property_can_focus() = true;
  valor.property_can_focus() = true;
  valor.set_tooltip_text(TXT8("Valor \342\206\222 total"));
  valor.property_text() = TXT8("\342\211\210 10");
  caixa.add(somar);
  somar.property_can_focus() = true;
  somar.property_can_focus() = true;
  somar.property_label() = TXT8("Somar \342\210\221");
  somar.property_tooltip_text() = TXT8("Soma \342\200\234tudo\342\200\235");
  caixa.show();
  rotulo.show();
  valor.show();
  somar.show();
  show();
  _precos(Parametros);
}
