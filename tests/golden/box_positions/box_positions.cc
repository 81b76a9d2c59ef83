
// Esta é uma criação de Wexmoor

#include "box_positions.h"

// Builds a window whose box takes its labels one by one, moving those that have a position right
// after packing them. The children are shown before the window, and _posicoes runs last, on a
// window already shown.
posicoes::posicoes(Texto Parametros): Window(WINDOW_TOPLEVEL){
  RASTRO("Iniciando...");
  property_title() = TXT("Posições");
  add(caixa);
  caixa.pack_start(primeiro, false, false, 0);
  primeiro.property_can_focus() = false;
  primeiro.property_label() = TXT("Primeiro no arquivo");
  caixa.reorder_child(primeiro, 2);
  caixa.pack_end(segundo, true, true, 3);
  segundo.property_can_focus() = false;
  segundo.property_label() = TXT("Segundo no arquivo");
  caixa.reorder_child(segundo, 0);
  caixa.pack_start(terceiro, true, true, 0);
  terceiro.property_can_focus() = false;
  terceiro.property_label() = TXT("Terceiro no arquivo");
  // The child list is now segundo, primeiro, terceiro; moving terceiro to 1 gives segundo,
  // terceiro, primeiro, so primeiro ends at the 2 it asked for while it was alone.
  caixa.reorder_child(terceiro, 1);
  caixa.pack_start(quarto, false, true, 0);
  quarto.property_can_focus() = false;
  quarto.property_label() = TXT("Quarto, sem posição");
  caixa.show();
  primeiro.show();
  segundo.show();
  terceiro.show();
  quarto.show();
  show();
  _posicoes(Parametros);
}
