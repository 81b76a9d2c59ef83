
// Esta é uma criação de Wexmoor

#include "yes_booleans.h"

// Builds a window with a toolbar, a button and an edit field. The toolbar buttons abrir and novo
// are created in the initializer list because references must be bound there: each lambda appends
// an element to barra and wraps the resulting GtkButton. abrir gets a stock icon at the toolbar's
// icon size; novo gets a space before it and a text whose underline is enabled on the last child,
// the one just appended. campo is shown through a Widget reference, so that Widget::show is the
// one found.
booleanos::booleanos(Texto Parametros): Window(WINDOW_TOPLEVEL), abrir(*Glib::wrap(GTK_BUTTON([](GtkToolbar* Barra) { GtkWidget* Icone = ::gtk_image_new_from_stock("gtk-open", Barra->icon_size); if (Icone) ::gtk_widget_show(Icone); GtkWidget* Item = ::gtk_toolbar_append_element(Barra, GTK_TOOLBAR_CHILD_BUTTON, NULL, NULL, NULL, NULL, Icone, NULL, NULL); return Item; }(GTK_TOOLBAR(barra.gobj()))))), novo(*Glib::wrap(GTK_BUTTON([](GtkToolbar* Barra) { GtkWidget* Icone = NULL; if (Icone) ::gtk_widget_show(Icone); ::gtk_toolbar_append_space(Barra); GtkWidget* Item = ::gtk_toolbar_append_element(Barra, GTK_TOOLBAR_CHILD_BUTTON, NULL, "_Novo", NULL, NULL, Icone, NULL, NULL); ::gtk_label_set_use_underline(GTK_LABEL(static_cast<GtkToolbarChild*>(::g_list_last(Barra->children)->data)->label), TRUE); return Item; }(GTK_TOOLBAR(barra.gobj()))))){
  RASTRO("Iniciando...");
  property_title() = TXT("Booleanos");
  add(caixa);
  caixa.pack_start(barra, false, false, 0);
  barra.property_can_focus() = false;
  caixa.pack_start(botao, false, false, 0);
  botao.property_can_focus() = true;
  botao.property_can_focus() = true;
  botao.property_label() = TXT("Botão");
  caixa.pack_start(campo, false, false, 0);
  campo.Sem_Foco();
  campo.Sem_Foco();
  campo.Somente_Leitura(true);
  campo.Desliga();
  campo.Tipo("N");
  campo.Caixa('A');
  campo.Acentos(true);
  campo.Titulos(true);
  campo.Modo_Sql(false);
  campo.Valor("valor");
  caixa.show();
  barra.show();
  botao.show();
  ((Widget&)campo).show();
  show();
  _booleanos(Parametros);
}
