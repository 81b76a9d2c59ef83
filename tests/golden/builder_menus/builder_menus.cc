
// Esta é uma criação de Wexmoor

#include "builder_menus.h"

// Builds a window whose menu bar carries two entries, with sair in the menu under arquivo and
// copiar in editar_menu. Labels, submenu and visibility are settled first, then the two activate
// handlers are connected. _janela runs last with the constructor's copy of Parametros.
janela::janela(Texto Parametros): Window(WINDOW_TOPLEVEL){
  RASTRO("Iniciando...");
  property_title() = TXT("Menus");
  add(barra);
  barra.property_can_focus() = false;
  barra.append(arquivo);
  arquivo.property_can_focus() = false;
  arquivo.property_label() = TXT("_Arquivo");
  arquivo.property_use_underline() = true;
  arquivo.set_submenu(arquivo_menu);
  arquivo_menu.property_can_focus() = false;
  arquivo_menu.append(sair);
  sair.property_can_focus() = false;
  // Because use_stock is switched on next, gtk-quit is read as a stock id that supplies label and
  // icon, not as literal text.
  sair.property_label() = TXT("gtk-quit");
  sair.property_use_stock() = true;
  barra.append(editar);
  editar.property_can_focus() = false;
  editar.property_label() = TXT("_Editar");
  editar.property_use_underline() = true;
  // editar: editar_menu não é seu submenu (falta type="submenu")
  editar_menu.property_can_focus() = false;
  editar_menu.append(copiar);
  copiar.property_can_focus() = false;
  copiar.property_label() = TXT("_Copiar");
  copiar.property_use_underline() = true;
  barra.show();
  arquivo.show();
  sair.show();
  editar.show();
  copiar.show();
  show();
  sair.signal_activate().connect(SigC::slot(*this, &janela::on_sair_activate), false);
  copiar.signal_activate().connect(SigC::slot(*this, &janela::on_copiar_activate), false);
  _janela(Parametros);
}
