
// Esta é uma criação de Wexmoor

#include "picture_stems.h"

// Builds a window that stacks three inline pictures in a vertical box, shows the children before
// the window so that it appears complete, then calls _janela.
janela::janela(Texto Parametros): Window(WINDOW_TOPLEVEL){
  RASTRO("Iniciando...");
  property_title() = TXT("Figuras");
  extern const guint8 Pb_a[];
  // The extern array has no known size here, so -1 is passed and the length comes from the picture
  // data's own header.
  set_icon(Gdk::Pixbuf::create_from_inline(-1, Pb_a));
  add(caixa);
  caixa.add(outra_extensao);
  outra_extensao.property_can_focus() = false;
  extern const guint8 Pb_a_2[];
  outra_extensao.set(Gdk::Pixbuf::create_from_inline(-1, Pb_a_2));
  caixa.add(outra_pasta);
  outra_pasta.property_can_focus() = false;
  extern const guint8 Pb_a_3[];
  outra_pasta.set(Gdk::Pixbuf::create_from_inline(-1, Pb_a_3));
  caixa.add(a_de_novo);
  a_de_novo.property_can_focus() = false;
  // Same array as the window icon: repeating an extern declaration is legal and adds no second
  // copy.
  extern const guint8 Pb_a[];
  a_de_novo.set(Gdk::Pixbuf::create_from_inline(-1, Pb_a));
  caixa.show();
  outra_extensao.show();
  outra_pasta.show();
  a_de_novo.show();
  show();
  _janela(Parametros);
}
