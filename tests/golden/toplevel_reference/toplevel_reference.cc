
// Esta é uma criação de Wexmoor

#include "toplevel_reference.h"

// Builds a column of labels and an entry in which some labels point at other widgets, including
// the window itself. Those pointers can be set before the targets are packed, because the members
// are fully constructed before this body starts.
janela::janela(Texto Parametros): Window(WINDOW_TOPLEVEL){
  RASTRO("Iniciando...");
  property_title() = TXT("Atalhos");
  add(caixa);
  caixa.set_homogeneous(false);
  caixa.property_spacing() = 0;
  caixa.pack_start(atalho, false, false, 0);
  atalho.property_can_focus() = false;
  atalho.property_label() = TXT("Fechar");
  // The label displays the accelerators of the window, not of a child.
  atalho.property_accel_widget() = this;
  caixa.pack_start(rotulo, false, false, 0);
  rotulo.property_can_focus() = false;
  rotulo.property_label() = TXT("_Janela");
  rotulo.property_use_underline() = true;
  // Activating the mnemonic of "_Janela", its J, is passed on to the window.
  rotulo.property_mnemonic_widget() = this;
  caixa.pack_start(rotulo_campo, false, false, 0);
  rotulo_campo.property_can_focus() = false;
  rotulo_campo.property_label() = TXT("_Nome:");
  rotulo_campo.property_use_underline() = true;
  // Alt+N moves the focus to campo, as a label cannot take it.
  rotulo_campo.property_mnemonic_widget() = &campo;
  caixa.pack_start(campo, false, false, 0);
  campo.property_can_focus() = true;
  campo.property_can_focus() = true;
  caixa.show();
  atalho.show();
  rotulo.show();
  rotulo_campo.show();
  campo.show();
  show();
  _janela(Parametros);
}
