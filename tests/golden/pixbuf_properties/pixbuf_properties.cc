
// Esta é uma criação de Wexmoor

#include "pixbuf_properties.h"

// Builds a search window and two about dialogs, taking their pictures from byte arrays linked into
// the program. The arrays are declared extern inside the constructors, so another unit must define
// them with external linkage. Each constructor shows its window and then calls its own hook, which
// therefore runs on a finished, visible window.
janela::janela(Texto Parametros): Window(WINDOW_TOPLEVEL){
  RASTRO("Iniciando...");
  property_title() = TXT("Busca");
  add(busca);
  busca.property_can_focus() = true;
  busca.property_can_focus() = true;
  busca.property_text() = TXT("figuras");
  extern const guint8 Pb_lupa[];
  // A length of -1 turns off the size check, so the array must be complete, well-formed inline
  // pixbuf data. Pixels are not copied by default, so the array has to outlive the pixbuf.
  busca.property_primary_icon_pixbuf() = Gdk::Pixbuf::create_from_inline(-1, Pb_lupa);
  extern const guint8 Pb_limpar[];
  busca.property_secondary_icon_pixbuf() = Gdk::Pixbuf::create_from_inline(-1, Pb_limpar);
  busca.show();
  show();
  _janela(Parametros);
}

// The same array serves as window icon and logo, decoded once for each; repeating the extern
// declaration in one block is legal and names the same array.
sobre::sobre(Texto Parametros): AboutDialog(){
  RASTRO("Iniciando...");
  extern const guint8 Pb_logo[];
  set_icon(Gdk::Pixbuf::create_from_inline(-1, Pb_logo));
  property_program_name() = Glib::ustring("Figuras");
  property_version() = Glib::ustring("1.0");
  extern const guint8 Pb_logo[];
  property_logo() = Gdk::Pixbuf::create_from_inline(-1, Pb_logo);
  show();
  _sobre(Parametros);
}

sem_logo::sem_logo(Texto Parametros): AboutDialog(){
  RASTRO("Iniciando...");
  property_program_name() = Glib::ustring("Sem figura");
  // logo: nenhum widget  nesta classe
  show();
  _sem_logo(Parametros);
}
