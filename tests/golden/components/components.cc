
// Esta é uma criação de Wexmoor

#include "components.h"

// Builds a popup window cut to the outline of its logo, with the edit fields and the grid packed
// below the image, and ends by passing Parametros to _ficha.
ficha::ficha(Texto Parametros): Window(WINDOW_POPUP){
  RASTRO("Iniciando...");
  add(vbox1);
  vbox1.add(logo);
  {
    extern const guint8 Pb_logo[];
    const guint8* Dados = Pb_logo;
    // The length is read from header bytes 4 to 7, highest byte first: 0, 0, 1, 44 give 256 + 44 =
    // 300.
    Glib::RefPtr<Gdk::Pixbuf> Pixbuf = Gdk::Pixbuf::create_from_inline((Dados[4] << 24) | (Dados[5] << 16) | (Dados[6] << 8) | Dados[7], Dados);
    Glib::RefPtr<Gdk::Pixmap> Pixmap;
    Glib::RefPtr<Gdk::Bitmap> Mascara;
    // Pixels with an alpha below 127 fall outside the mask, and so outside the window's shape set
    // below.
    Pixbuf->render_pixmap_and_mask(Pixmap, Mascara, 127);
    logo.set(Pixmap, Mascara);
    int Largura, Altura;
    Pixmap->get_size(Largura, Altura);
    logo.set_size_request(Largura, Altura);
    shape_combine_mask(Mascara, 0, 0);
    set_decorated(false);
    add_events(Gdk::BUTTON_PRESS_MASK);
  }
  vbox1.add(cidade);
  vbox1.add(nome);
  vbox1.add(codigo);
  codigo.Sem_Foco();
  codigo.Sem_Foco();
  vbox1.add(itens);
  extern const guint8 Pb_selo[];
  selo.set(Gdk::Pixbuf::create_from_inline((Pb_selo[4] << 24) | (Pb_selo[5] << 16) | (Pb_selo[6] << 8) | Pb_selo[7], Pb_selo));
  ((Widget&)logo).show();
    _ficha(Parametros);
}
