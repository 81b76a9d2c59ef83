
// Esta é uma criação de Wexmoor

#include "notebook.h"

// Fills a notebook with eleven pages, the first a grid and the second an edit field, then calls
// _abas. The constructor doesn't call show, so the window stays hidden until something else does.
abas::abas(Texto Parametros): Window(WINDOW_TOPLEVEL){
  RASTRO("Iniciando...");
  add(notebook1);
  // Page and tab label go in together here, so each tab is tied to its page whatever the order of
  // the calls.
  notebook1.append_page(itens, aba1);
  notebook1.append_page(busca, aba2);
  notebook1.append_page(pagina3, aba3);
  notebook1.append_page(pagina4, aba4);
  notebook1.append_page(pagina5, aba5);
  notebook1.append_page(pagina6, aba6);
  notebook1.append_page(pagina7, aba7);
  notebook1.append_page(pagina8, aba8);
  notebook1.append_page(pagina9, aba9);
  notebook1.append_page(pagina10, aba10);
  aba1.property_can_focus() = false;
  aba1.property_label() = TXT("Itens");
  aba2.property_can_focus() = false;
  aba2.property_label() = TXT("Busca");
  pagina3.property_can_focus() = false;
  aba3.property_can_focus() = false;
  pagina4.property_can_focus() = false;
  aba4.property_can_focus() = false;
  pagina5.property_can_focus() = false;
  aba5.property_can_focus() = false;
  pagina6.property_can_focus() = false;
  aba6.property_can_focus() = false;
  pagina7.property_can_focus() = false;
  aba7.property_can_focus() = false;
  pagina8.property_can_focus() = false;
  aba8.property_can_focus() = false;
  pagina9.property_can_focus() = false;
  aba9.property_can_focus() = false;
  pagina10.property_can_focus() = false;
  aba10.property_can_focus() = false;
  // This page is added without a tab. The next C call finds it by index -1, the last page, so no
  // other page may be appended in between.
  notebook1.append_page(pagina11);
  pagina11.property_can_focus() = false;
  ::gtk_notebook_set_tab_label(notebook1.gobj(), ::gtk_notebook_get_nth_page(notebook1.gobj(), -1), GTK_WIDGET(aba11.gobj()));
  aba11.property_can_focus() = false;
  _abas(Parametros);
}
