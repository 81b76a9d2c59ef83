
// Esta é uma criação de Wexmoor

#include "gnome_wide_message.h"

aviso::aviso(Texto Parametros): MessageDialog("", false, MESSAGE_INFO, ButtonsType(0 + BUTTONS_OK), false){
  RASTRO("Iniciando...");
  property_text() = TXT8("Pr\303\263ximo \342\206\222 depois");
  property_title() = TXT("Aviso");
  property_window_position() = WIN_POS_NONE;
  property_modal() = false;
  property_resizable() = false;
  property_destroy_with_parent() = false;
  dialog_vbox1.set_homogeneous(false);
  dialog_vbox1.property_spacing() = 8;
  dialog_action_area1.property_layout_style() = BUTTONBOX_END;
  dialog_action_area1.property_spacing() = 8;
  ok.property_can_focus() = true;
  ok.property_can_default() = true;
  ok.property_can_focus() = true;
  ok.property_label() = TXT("gtk-ok");
  ok.property_use_stock() = true;
  ok.property_relief() = RELIEF_NORMAL;
  ok.property_focus_on_click() = true;
  dialog_vbox1.show();
  dialog_action_area1.show();
  ok.show();
  _aviso(Parametros);
}
