
// Esta é uma criação de Wexmoor

#include "framework.h"

cadastro::cadastro(Texto Parametros): Window(WINDOW_TOPLEVEL){
  RASTRO("Iniciando...");
  property_title() = TXT("Cadastro");
  add(caixa);
  caixa.set_homogeneous(false);
  caixa.pack_start(codigo, false, false, 0);
  codigo.Sem_Foco();
  codigo.Sem_Foco();
  codigo.Somente_Leitura(true);
  codigo.Desliga();
  clientes.Liga_Global(Global::Secao());
  clientes.Pai(this);
  codigo.Tipo("N");
  codigo.Caixa('A');
  codigo.Acentos(true);
  codigo.Titulos(true);
  codigo.Coluna_Principal("nome");
  codigo.Coluna_Secundaria("apelido");
  codigo.Modo_Sql(true);
  codigo.Liga_Tabela(clientes);
  codigo.Condicoes("ativo=1");
  codigo.Valor("inicio");
  caixa.pack_end(nome, false, false, 0);
  nome.Tipo("X");
  nome.Caixa('B');
  nome.Acentos(false);
  nome.Titulos(false);
  nome.Modo_Sql(false);
  nome.Valor("");
  caixa.pack_start(cidade, true, true, 2);
  cidade.Tipo("D");
  cidade.Caixa('C');
  cidade.Acentos(true);
  cidade.Titulos(true);
  cidade.Modo_Sql(false);
  cidade.Valor("Recife");
  caixa.pack_start(grade, true, true, 0);
  grade.Liga_Tabela(clientes);
  grade.Reordenavel(true);
  caixa.pack_start(logo, false, false, 0);
  {
    extern const guint8 Pb_logo[];
    const guint8* Dados = Pb_logo;
    Glib::RefPtr<Gdk::Pixbuf> Pixbuf = Gdk::Pixbuf::create_from_inline((Dados[4] << 24) | (Dados[5] << 16) | (Dados[6] << 8) | Dados[7], Dados);
    Glib::RefPtr<Gdk::Pixmap> Pixmap;
    Glib::RefPtr<Gdk::Bitmap> Mascara;
    Pixbuf->render_pixmap_and_mask(Pixmap, Mascara, 127);
    logo.set(Pixmap, Mascara);
    int Largura, Altura;
    Pixmap->get_size(Largura, Altura);
    logo.set_size_request(Largura, Altura);
    shape_combine_mask(Mascara, 0, 0);
    set_decorated(false);
    add_events(Gdk::BUTTON_PRESS_MASK);
  }
  extern const guint8 Pb_fundo[];
  fundo.set(Gdk::Pixbuf::create_from_inline((Pb_fundo[4] << 24) | (Pb_fundo[5] << 16) | (Pb_fundo[6] << 8) | Pb_fundo[7], Pb_fundo));
  caixa.show();
  ((Widget&)codigo).show();
  ((Widget&)nome).show();
    ((Widget&)grade).show();
  ((Widget&)logo).show();
    show();
  codigo.Ao_Mudar(this, &cadastro::on_codigo_changed);
  _cadastro(Parametros);
}
