
// Esta é uma criação de Wexmoor

#include "popup_accelerators.h"

// Builds a context menu with a radio item and a stock quit item, and a separate window with one
// label; each constructor ends in its own hook. The radio item is created through GObject and
// wrapped, without naming a radio group, and the reference member has to be bound in the
// initializer list.
menu_contexto::menu_contexto(Texto Parametros): Menu(), opcao(*Glib::wrap(static_cast<GtkRadioMenuItem*>(::g_object_new(gtk_radio_menu_item_get_type(), NULL)))){
  RASTRO("Iniciando...");
  append(opcao);
  opcao.property_can_focus() = false;
  opcao.property_label() = TXT("_Opção");
  opcao.property_use_underline() = true;
  // The menu object gets its own counted reference to the group under a string key, released by
  // g_object_unref when the menu drops its data.
  Vorn_Atalhos = Gtk::AccelGroup::create();
  ::g_object_set_data_full(G_OBJECT(gobj()), "vorn-atalhos", Vorn_Atalhos->gobj_copy(), &::g_object_unref);
  // A key name that GDK resolves to zero adds no accelerator; otherwise Ctrl+O activates the item.
  if (::gdk_keyval_from_name("o")) opcao.add_accelerator("activate", Vorn_Atalhos, ::gdk_keyval_from_name("o"), Gdk::CONTROL_MASK, ACCEL_VISIBLE);
  append(sair);
  sair.property_can_focus() = false;
  // With use_stock set, this text is a stock id, not a caption; the later set_accel_group call
  // adds that stock item's shortcut.
  sair.property_label() = TXT("gtk-quit");
  sair.property_use_stock() = true;
  opcao.show();
  sair.show();
  ::gtk_image_menu_item_set_accel_group(sair.gobj(), Vorn_Atalhos->gobj());
  _menu_contexto(Parametros);
}

janela::janela(Texto Parametros): Window(WINDOW_TOPLEVEL){
  RASTRO("Iniciando...");
  property_title() = TXT("Menu de contexto");
  add(rotulo);
  rotulo.property_can_focus() = false;
  rotulo.property_label() = TXT("Clique com o botão direito");
  rotulo.show();
  show();
  _janela(Parametros);
}
