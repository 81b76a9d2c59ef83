
// Esta é uma criação de Wexmoor

#include "basic.h"

// Builds the window in two stages: the initialiser list appends a "Novo" button to toolbar1 and
// binds novo to its wrapper, then the body fills vbox1 from top to bottom and sets each widget's
// properties. _janela comes last, so it finds the finished tree.
janela::janela(Texto Parametros): Window(WINDOW_TOPLEVEL), novo(*Glib::wrap(GTK_BUTTON([](GtkToolbar* Barra) { GtkWidget* Icone = NULL; if (Icone) ::gtk_widget_show(Icone); GtkWidget* Item = ::gtk_toolbar_append_element(Barra, GTK_TOOLBAR_CHILD_BUTTON, NULL, "Novo", NULL, NULL, Icone, NULL, NULL); return Item; }(GTK_TOOLBAR(toolbar1.gobj()))))){
  RASTRO("Iniciando...");
  add(vbox1);
  vbox1.add(toolbar1);
  toolbar1.property_can_focus() = false;
  vbox1.add(label1);
  label1.property_can_focus() = false;
  label1.property_label() = TXT("Nome:");
  vbox1.add(entry1);
  entry1.property_can_focus() = true;
  entry1.property_can_focus() = true;
  vbox1.add(hseparator1);
  vbox1.add(hbuttonbox1);
  hbuttonbox1.set_spacing(0);
  hbuttonbox1.add(ok);
  ok.property_can_focus() = true;
  ok.property_can_focus() = true;
  ok.property_label() = TXT("OK");
  _janela(Parametros);
}
