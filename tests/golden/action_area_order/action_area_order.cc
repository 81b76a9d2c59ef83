
// Esta é uma criação de Wexmoor

#include "action_area_order.h"

dialogo::dialogo(Texto Parametros): Dialog(), vbox1(*get_vbox()), area(*get_action_area()){
  RASTRO("Iniciando...");
  property_title() = TXT("Ação");
  area.property_layout_style() = BUTTONBOX_END;
  ajuda.property_label() = TXT("gtk-help");
  ajuda.property_use_stock() = true;
  add_action_widget(ok, -5);
  ok.property_label() = TXT("gtk-ok");
  ok.property_use_stock() = true;
  cancelar.property_label() = TXT("gtk-cancel");
  cancelar.property_use_stock() = true;
  add_action_widget(cancelar, -6);
  add_action_widget(ajuda, -11);
  vbox1.show();
  area.show();
  ajuda.show();
  ok.show();
  cancelar.show();
  show();
  _dialogo(Parametros);
}
