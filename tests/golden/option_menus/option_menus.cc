
// Esta é uma criação de Wexmoor

#include "option_menus.h"

// Builds the window's widget tree: caixa stacks two option menus and a frame, convertwidget1
// supplies the choices of cores, and menu_tamanhos those of tamanhos. Both menus are filled before
// set_menu hands them to their buttons. The starting choice is made before the changed handler is
// connected. _opcoes runs last, once the tree is built, and gets the constructor's own copy of
// Parametros by reference, so changes it makes there do not reach the caller.
opcoes::opcoes(Texto Parametros): Window(WINDOW_TOPLEVEL){
  RASTRO("Iniciando...");
  property_title() = TXT("Opções");
  add(caixa);
  caixa.pack_start(cores, false, false, 0);
  cores.property_can_focus() = true;
  cores.property_can_focus() = true;
  convertwidget1.property_can_focus() = false;
  convertwidget1.append(convertwidget2);
  convertwidget2.property_can_focus() = false;
  convertwidget2.show();
  convertwidget2.property_label() = TXT("Azul");
  convertwidget2.property_use_underline() = true;
  convertwidget1.append(convertwidget3);
  convertwidget3.property_can_focus() = false;
  convertwidget3.show();
  convertwidget3.property_label() = TXT("Vermelho-escuro");
  convertwidget3.property_use_underline() = true;
  convertwidget1.append(convertwidget4);
  convertwidget4.property_can_focus() = false;
  convertwidget4.show();
  convertwidget4.property_label() = TXT("Verde");
  convertwidget4.property_use_underline() = true;
  caixa.pack_start(tamanhos, false, false, 0);
  tamanhos.property_can_focus() = true;
  tamanhos.property_can_focus() = true;
  menu_tamanhos.property_can_focus() = false;
  menu_tamanhos.append(pequeno);
  pequeno.property_can_focus() = false;
  pequeno.show();
  pequeno.property_label() = TXT("Pequeno");
  // escondido gets no show(), yet it still takes a position in the menu: pequeno is 0, escondido 1
  // and grande 2.
  menu_tamanhos.append(escondido);
  escondido.property_can_focus() = false;
  escondido.property_label() = TXT("Um item escondido e muito largo");
  menu_tamanhos.append(grande);
  grande.property_can_focus() = false;
  grande.show();
  grande.property_label() = TXT("Grande demais");
  caixa.add(moldura);
  moldura.add(dentro);
  // The value is written as a float to match the property's type; 0 puts the frame's label at the
  // start of the top edge.
  moldura.set_property("label_xalign", float(0));
  dentro.property_can_focus() = false;
  dentro.property_label() = TXT("Dentro da moldura");
  cores.set_menu(convertwidget1);
  tamanhos.set_menu(menu_tamanhos);
  caixa.show();
  cores.show();
  convertwidget1.show();
  tamanhos.show();
  moldura.show();
  dentro.show();
  show();
  // Positions count from 0, so 1 picks convertwidget3, "Vermelho-escuro". This must follow
  // set_menu, which supplies the items, and precede the connect, so that the starting choice
  // cannot open the dialog of on_cores_changed.
  cores.set_history(1);
  cores.signal_changed().connect(SigC::slot(*this, &opcoes::on_cores_changed), false);
  _opcoes(Parametros);
}
