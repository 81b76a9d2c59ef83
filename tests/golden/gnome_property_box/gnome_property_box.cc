
// Esta é uma criação de Wexmoor

#include "gnome_property_box.h"

preferencias::preferencias(Texto Parametros): Dialog(){
  RASTRO("Iniciando...");
  property_title() = TXT("Preferências");
  property_window_position() = WIN_POS_NONE;
  property_modal() = false;
  property_resizable() = true;
  property_destroy_with_parent() = false;
  get_vbox()->pack_start(notebook1, true, true, 0);
  add_button("gtk-ok", RESPONSE_OK);
  add_button("gtk-apply", RESPONSE_APPLY);
  add_button("gtk-close", RESPONSE_CLOSE);
  add_button("gtk-help", RESPONSE_HELP);
  mostrar.show();
  notebook1.append_page(mostrar, label1);
  label1.show();
  hbox1.show();
  notebook1.append_page(hbox1, label2);
  label2.show();
  notebook1.property_can_focus() = true;
  notebook1.property_show_tabs() = true;
  notebook1.property_show_border() = true;
  notebook1.property_tab_pos() = POS_TOP;
  notebook1.property_scrollable() = false;
  notebook1.property_enable_popup() = false;
  mostrar.property_can_focus() = true;
  mostrar.property_border_width() = 8;
  mostrar.property_can_focus() = true;
  mostrar.property_label() = TXT("_Mostrar dicas");
  mostrar.set_property("use_underline", true);
  mostrar.property_active() = true;
  label1.property_can_focus() = false;
  label1.property_label() = TXT("Geral");
  hbox1.property_border_width() = 8;
  hbox1.set_homogeneous(false);
  hbox1.property_spacing() = 6;
  hbox1.pack_start(label3, false, false, 0);
  label3.property_can_focus() = false;
  label3.property_label() = TXT("_Servidor:");
  label3.property_use_underline() = true;
  label3.property_mnemonic_widget() = &servidor;
  hbox1.pack_start(servidor, true, true, 0);
  servidor.property_can_focus() = true;
  servidor.property_can_focus() = true;
  servidor.property_editable() = true;
  servidor.property_text() = TXT("localhost");
  label2.property_can_focus() = false;
  label2.property_label() = TXT("Rede");
  notebook1.show();
  mostrar.show();
  label1.show();
  hbox1.show();
  label3.show();
  servidor.show();
  label2.show();
  show();
  // preferencias: a classe GnomePropertyBox não tem o sinal apply
  servidor.signal_changed().connect(SigC::slot(*this, &preferencias::on_servidor_changed), false);
  _preferencias(Parametros);
}
