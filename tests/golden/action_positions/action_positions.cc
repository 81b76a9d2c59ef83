
// Esta é uma criação de Wexmoor

#include "action_positions.h"

propriedades::propriedades(Texto Parametros): Dialog(), dialog_vbox1(*get_vbox()), dialog_action_area1(*get_action_area()){
  RASTRO("Iniciando...");
  property_border_width() = 5;
  property_title() = TXT("Propriedades");
  set_property("type_hint", Gdk::WINDOW_TYPE_HINT_DIALOG);
  property_has_separator() = false;
  dialog_vbox1.property_spacing() = 2;
  dialog_vbox1.pack_start(corpo, true, true, 0);
  corpo.property_can_focus() = false;
  corpo.property_label() = TXT("Nenhuma propriedade.");
  dialog_vbox1.reorder_child(corpo, 1);
  dialog_action_area1.property_layout_style() = BUTTONBOX_END;
  dialog_action_area1.pack_start(fechar);
  dialog_action_area1.reorder_child(fechar, 2);
  ::g_object_set_data(G_OBJECT(fechar.gobj()), "vorn-resposta", GINT_TO_POINTER(-7));
  fechar.property_can_focus() = true;
  fechar.property_can_focus() = true;
  fechar.property_can_default() = true;
  fechar.property_label() = TXT("gtk-close");
  fechar.property_use_stock() = true;
  dialog_action_area1.pack_start(aplicar);
  ::gtk_container_child_set(GTK_CONTAINER(dialog_action_area1.gobj()), GTK_WIDGET(aplicar.gobj()), "pack-type", GTK_PACK_END, NULL);
  dialog_action_area1.reorder_child(aplicar, 0);
  ::g_object_set_data(G_OBJECT(aplicar.gobj()), "vorn-resposta", GINT_TO_POINTER(-10));
  aplicar.property_can_focus() = true;
  aplicar.property_can_focus() = true;
  aplicar.property_label() = TXT("gtk-apply");
  aplicar.property_use_stock() = true;
  dialog_action_area1.pack_start(ajuda);
  ::g_object_set_data(G_OBJECT(ajuda.gobj()), "vorn-resposta", GINT_TO_POINTER(-11));
  ajuda.property_can_focus() = true;
  ajuda.property_can_focus() = true;
  ajuda.property_label() = TXT("gtk-help");
  ajuda.property_use_stock() = true;
  dialog_action_area1.pack_start(reverter);
  dialog_action_area1.reorder_child(reverter, 1);
  ::g_object_set_data(G_OBJECT(reverter.gobj()), "vorn-resposta", GINT_TO_POINTER(0));
  reverter.property_can_focus() = true;
  reverter.property_can_focus() = true;
  reverter.property_label() = TXT("gtk-revert-to-saved");
  reverter.property_use_stock() = true;
  [](GtkDialog* Dialogo) {
    GtkContainer* Acoes = GTK_CONTAINER(::gtk_dialog_get_action_area(Dialogo));
    GList* Filhos = ::gtk_container_get_children(Acoes);
    for (GList* Filho = Filhos; Filho; Filho = Filho->next) {
      g_object_ref(Filho->data);
      ::gtk_container_remove(Acoes, GTK_WIDGET(Filho->data));
    }
    for (GList* Filho = Filhos; Filho; Filho = Filho->next) {
      ::gtk_dialog_add_action_widget(Dialogo, GTK_WIDGET(Filho->data), GPOINTER_TO_INT(::g_object_steal_data(G_OBJECT(Filho->data), "vorn-resposta")));
      ::g_object_unref(Filho->data);
    }
    ::g_list_free(Filhos);
  }(gobj());
  dialog_vbox1.show();
  corpo.show();
  dialog_action_area1.show();
  fechar.show();
  aplicar.show();
  ajuda.show();
  reverter.show();
  show();
  fechar.signal_clicked().connect(SigC::slot(*this, &propriedades::on_fechar_clicked), false);
  _propriedades(Parametros);
}
