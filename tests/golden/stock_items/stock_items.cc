
// Esta é uma criação de Wexmoor

#include "stock_items.h"

// Builds a window with a menu bar whose submenu shows three cases: a plain item named by a stock
// id, a plain item with ordinary text, and an image item with stock support. The shortcut group is
// created and added to the window before any item registers a key in it.
janela::janela(Texto Parametros): Window(WINDOW_TOPLEVEL){
  RASTRO("Iniciando...");
  add(barra);
  barra.property_can_focus() = false;
  barra.append(arquivo);
  arquivo.property_can_focus() = false;
  arquivo.property_label() = TXT("_Arquivo");
  arquivo.property_use_underline() = true;
  arquivo.set_submenu(arquivo_menu);
  arquivo_menu.property_can_focus() = false;
  arquivo_menu.append(simples);
  simples.property_can_focus() = false;
  simples.property_label() = TXT("gtk-save");
  Vorn_Atalhos = Gtk::AccelGroup::create();
  add_accel_group(Vorn_Atalhos);
  arquivo_menu.append(nada);
  nada.property_can_focus() = false;
  nada.property_label() = TXT("não é estoque");
  arquivo_menu.append(com_imagem);
  com_imagem.property_can_focus() = false;
  com_imagem.property_label() = TXT("gtk-quit");
  com_imagem.property_use_stock() = true;
  barra.show();
  arquivo.show();
  simples.show();
  // A plain MenuItem has no use_stock property, so this lambda does the stock lookup by hand. For
  // "gtk-save" it finds the stock entry, replaces the id with the caption, and registers the
  // entry's shortcut.
  [](GtkWidget* Item, GtkAccelGroup* Atalhos) {
    GtkWidget* Rotulo = ::gtk_bin_get_child(GTK_BIN(Item));
    GtkStockItem Estoque;
    // Estoque is filled only when the lookup succeeds, so leaving here also avoids reading it
    // unset. Underlining is switched on after the new text because gtk_label_set_text turns it
    // off.
    if (!GTK_IS_LABEL(Rotulo) || !::gtk_stock_lookup(::gtk_label_get_label(GTK_LABEL(Rotulo)), &Estoque)) return;
    ::gtk_label_set_text(GTK_LABEL(Rotulo), Estoque.label);
    ::gtk_label_set_use_underline(GTK_LABEL(Rotulo), TRUE);
    // A zero keyval means the stock item has no shortcut.
    if (Estoque.keyval) ::gtk_widget_add_accelerator(Item, "activate", Atalhos, Estoque.keyval, Estoque.modifier, GTK_ACCEL_VISIBLE);
  }(GTK_WIDGET(simples.gobj()), Vorn_Atalhos->gobj());
  nada.show();
  // The same steps for text that is no stock id: the lookup fails and the label stays as written.
  [](GtkWidget* Item, GtkAccelGroup* Atalhos) {
    GtkWidget* Rotulo = ::gtk_bin_get_child(GTK_BIN(Item));
    GtkStockItem Estoque;
    if (!GTK_IS_LABEL(Rotulo) || !::gtk_stock_lookup(::gtk_label_get_label(GTK_LABEL(Rotulo)), &Estoque)) return;
    ::gtk_label_set_text(GTK_LABEL(Rotulo), Estoque.label);
    ::gtk_label_set_use_underline(GTK_LABEL(Rotulo), TRUE);
    if (Estoque.keyval) ::gtk_widget_add_accelerator(Item, "activate", Atalhos, Estoque.keyval, Estoque.modifier, GTK_ACCEL_VISIBLE);
  }(GTK_WIDGET(nada.gobj()), Vorn_Atalhos->gobj());
  com_imagem.show();
  ::gtk_image_menu_item_set_accel_group(com_imagem.gobj(), Vorn_Atalhos->gobj());
  show();
  _janela(Parametros);
}
