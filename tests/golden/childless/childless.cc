
// Esta é uma criação de Wexmoor

#include "childless.h"

// Builds a window around a vertical box with a toolbar, colour button, tree view and status bar,
// and separately a bare plug. Both constructors show the window itself before handing the
// parameters to their underscore method, so code there runs on a window that is already shown.
janela::janela(Texto Parametros): Window(WINDOW_TOPLEVEL){
  RASTRO("Iniciando...");
  property_title() = TXT("Sem filhos");
  add(caixa);
  caixa.set_homogeneous(false);
  caixa.property_spacing() = 0;
  caixa.pack_start(barra, false, false, 0);
  barra.property_can_focus() = false;
  barra.property_orientation() = ORIENTATION_HORIZONTAL;
  barra.property_toolbar_style() = TOOLBAR_BOTH;
  barra.set_tooltips(true);
  // With no overflow arrow the toolbar has to request enough width for its items, which limits how
  // narrow the window can get.
  barra.property_show_arrow() = false;
  barra.append(abrir);
  abrir.property_can_focus() = false;
  // The stock id supplies both icon and text, which TOOLBAR_BOTH displays together.
  abrir.property_stock_id() = Glib::ustring("gtk-open");
  rotulo_abrir.property_can_focus() = false;
  rotulo_abrir.property_label() = TXT("Abrir");
  caixa.pack_start(cor, false, false, 0);
  cor.property_can_focus() = true;
  cor.property_can_focus() = true;
  cor.property_use_alpha() = false;
  rotulo_cor.property_can_focus() = false;
  rotulo_cor.property_label() = TXT("Cor");
  // The one child packed with expand and fill, so the list absorbs extra height while its siblings
  // keep theirs.
  caixa.pack_start(lista, true, true, 0);
  lista.property_can_focus() = true;
  lista.property_can_focus() = true;
  lista.property_headers_visible() = true;
  perdido.property_can_focus() = true;
  perdido.property_can_focus() = true;
  perdido.property_label() = TXT("Perdido");
  caixa.pack_start(estado, false, false, 0);
  estado.property_can_focus() = false;
  estado.set_has_resize_grip(true);
  caixa_estado.set_homogeneous(false);
  caixa_estado.property_spacing() = 2;
  caixa_estado.pack_start(linha, false, false, 0);
  linha.property_can_focus() = false;
  linha.property_label() = TXT("Linha 1");
  caixa.show();
  barra.show();
  abrir.show();
  rotulo_abrir.show();
  cor.show();
  rotulo_cor.show();
  lista.show();
  perdido.show();
  estado.show();
  caixa_estado.show();
  linha.show();
  show();
  perdido.signal_clicked().connect(SigC::slot(*this, &janela::on_perdido_clicked), false);
  _janela(Parametros);
}

// No socket id is given, so the plug is not yet embedded when _encaixe runs.
encaixe::encaixe(Texto Parametros): Plug(){
  RASTRO("Iniciando...");
  property_title() = TXT("Encaixe");
  show();
  _encaixe(Parametros);
}
