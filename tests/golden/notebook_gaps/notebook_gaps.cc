
// Esta é uma criação de Wexmoor

#include "notebook_gaps.h"

lacunas::lacunas(Texto Parametros): Window(WINDOW_TOPLEVEL){
  RASTRO("Iniciando...");
  property_title() = TXT("Lacunas");
  add(abas);
  sem_aba.show();
  abas.append_page(sem_aba);
  pagina.show();
  abas.append_page(pagina);
  // Faltou algo aqui... Verifique.
  aba_da_pagina.show();
  ::gtk_notebook_set_tab_label(abas.gobj(), ::gtk_notebook_get_nth_page(abas.gobj(), -1), GTK_WIDGET(aba_da_pagina.gobj()));
  ultima.show();
  abas.append_page(ultima);
  aba_ultima.show();
  ::gtk_notebook_set_tab_label(abas.gobj(), ::gtk_notebook_get_nth_page(abas.gobj(), -1), GTK_WIDGET(aba_ultima.gobj()));
  sem_aba.property_can_focus() = false;
  sem_aba.property_label() = TXT("Página sem aba");
  pagina.property_can_focus() = false;
  pagina.property_label() = TXT("Página");
  aba_da_pagina.property_can_focus() = false;
  aba_da_pagina.property_label() = TXT("Aba");
  aba_ultima.property_can_focus() = false;
  aba_ultima.property_label() = TXT("Última");
  abas.show();
  sem_aba.show();
  pagina.show();
  aba_da_pagina.show();
  ultima.show();
  aba_ultima.show();
  show();
  _lacunas(Parametros);
}
