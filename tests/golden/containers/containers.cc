
// Esta é uma criação de Wexmoor

#include "containers.h"

// Builds a window that stacks a toolbar, table, fixed area, nested panes, notebook, button box and
// status bar in one vertical box, then shows the widgets and calls _recipientes. Two references
// are bound before the body runs: novo to a button that the lambda appends to the toolbar after a
// space, and combo_entrada to the entry inside combo. Members initialise in declaration order, so
// ferramentas must be declared before novo and combo before combo_entrada.
recipientes::recipientes(Texto Parametros): Window(WINDOW_TOPLEVEL), novo(*Glib::wrap(GTK_BUTTON([](GtkToolbar* Barra) { GtkWidget* Icone = NULL; if (Icone) ::gtk_widget_show(Icone); ::gtk_toolbar_append_space(Barra); GtkWidget* Item = ::gtk_toolbar_append_element(Barra, GTK_TOOLBAR_CHILD_BUTTON, NULL, "Novo", NULL, NULL, Icone, NULL, NULL); return Item; }(GTK_TOOLBAR(ferramentas.gobj()))))), combo_entrada(*combo.get_entry()){
  RASTRO("Iniciando...");
  property_title() = TXT("Recipientes");
  property_window_position() = WIN_POS_CENTER;
  property_modal() = false;
  // The block-scope extern needs a definition with external linkage; a plain const array at
  // namespace scope would be internal and fail to link.
  extern const guint8 Pb_janela[];
  // Length -1 switches off GdkPixbuf's size checks, so the array must be complete, well-formed
  // inline pixbuf data.
  set_icon(Gdk::Pixbuf::create_from_inline(-1, Pb_janela));
  add(caixa_v);
  caixa_v.set_homogeneous(false);
  caixa_v.property_spacing() = 0;
  caixa_v.pack_start(ferramentas, false, false, 0);
  ferramentas.property_can_focus() = false;
  ferramentas.property_orientation() = ORIENTATION_HORIZONTAL;
  ferramentas.property_toolbar_style() = TOOLBAR_BOTH;
  ferramentas.set_tooltips(true);
  ::gtk_toolbar_insert_widget(GTK_TOOLBAR(ferramentas.gobj()), GTK_WIDGET(abrir.gobj()), NULL, NULL, 0);
  // abrir went in at position 0, ahead of the space and novo that the initialiser list had already
  // appended.
  abrir.set_tooltip_text(TXT("Abre um arquivo"));
  abrir.property_label() = TXT("Abrir");
  ::gtk_toolbar_insert_widget(GTK_TOOLBAR(ferramentas.gobj()), GTK_WIDGET(salvar.gobj()), NULL, NULL, [](GtkToolbar* Barra, GtkWidget* Anterior) { gint Lugar = 1; for (GList* Item = Barra->children; Item; Item = Item->next, ++Lugar) if (static_cast<GtkToolbarChild*>(Item->data)->widget == Anterior) return Lugar; return 0; }(GTK_TOOLBAR(ferramentas.gobj()), GTK_WIDGET(abrir.gobj())));
  // The position for salvar comes from walking the toolbar children with a counter that starts at
  // 1. abrir is the first child, so the result is 1, the slot right after it; if abrir were not
  // found, the result would be 0, the front.
  salvar.property_label() = TXT("Salvar");
  // Faltou algo aqui... Verifique.
  
  caixa_v.pack_start(tabela, true, true, 3);
  tabela.property_can_focus() = false;
  tabela.property_n_rows() = 3;
  tabela.property_n_columns() = 2;
  tabela.set_homogeneous(true);
  tabela.property_row_spacing() = 2;
  // Arguments are cell edges: left 0, right 1, top 0, bottom 1 is the top-left cell. The empty
  // vertical options neither expand nor fill.
  tabela.attach(rotulo_a, 0, 1, 0, 1, FILL, AttachOptions(0), 0, 0);
  rotulo_a.property_can_focus() = false;
  rotulo_a.property_label() = TXT("A");
  rotulo_a.property_justify() = JUSTIFY_LEFT;
  rotulo_a.property_xalign() = 0;
  // EXPAND without FILL lets the column grow while the entry keeps its requested width; the
  // padding is 4 horizontally and 2 vertically.
  tabela.attach(entrada_a, 1, 2, 0, 1, EXPAND, FILL, 4, 2);
  entrada_a.property_can_focus() = true;
  entrada_a.property_can_focus() = true;
  entrada_a.property_invisible_char() = '*';
  entrada_a.property_text() = TXT("texto");
  tabela.attach(rotulo_b, 0, 1, 1, 2, SHRINK | FILL, EXPAND, 0, 0);
  rotulo_b.property_can_focus() = false;
  rotulo_b.property_label() = TXT("B");
  // Faltou algo aqui... Verifique.
  
  tabela.attach(imagem, 0, 2, 2, 3, FILL|EXPAND, FILL|EXPAND, 0, 0);
  imagem.property_can_focus() = false;
  extern const guint8 Pb_foto[];
  imagem.set(Gdk::Pixbuf::create_from_inline(-1, Pb_foto));
  imagem.property_xalign() = 0.5;
  caixa_v.pack_start(fixo, true, true, 0);
  fixo.property_can_focus() = false;
  fixo.put(botao_fixo, 10, 20);
  botao_fixo.property_label() = TXT("Fixo");
  caixa_v.pack_start(paineis, true, true, 0);
  // The flags are resize and shrink: moldura does not take part in resizing, so extra space goes
  // to paineis_v, but it may shrink below its requested size.
  paineis.pack1(moldura, false, true);
  paineis.pack2(paineis_v, true, true);
  paineis.property_position() = 100;
  moldura.set_label_widget(rotulo_moldura);
  moldura.add(texto);
  moldura.set_property("label_xalign", float(0));
  moldura.property_shadow_type() = SHADOW_ETCHED_IN;
  texto.property_editable() = true;
  // The buffer is filled before it is attached, so texto starts out with its content in place.
  Bf_texto = TextBuffer::create();
  Bf_texto->set_text(TXT("Olá"));
  texto.set_buffer(Bf_texto);
  rotulo_moldura.property_can_focus() = false;
  rotulo_moldura.property_label() = TXT("Moldura");
  paineis_v.pack1(calendario, true, true);
  paineis_v.pack2(combo, false, true);
  calendario.display_options(CALENDAR_SHOW_HEADING | CALENDAR_SHOW_DAY_NAMES);
  combo.property_can_focus() = false;
  combo.property_case_sensitive() = false;
  caixa_v.pack_start(abas, false, true, 0);
  pagina.show();
  abas.append_page(pagina, aba);
  aba.show();
  abas.property_show_tabs() = true;
  abas.property_tab_pos() = POS_TOP;
  pagina.set_homogeneous(false);
  pagina.pack_start(opcao_a, false, false, 0);
  opcao_a.property_label() = TXT("Primeira");
  opcao_a.property_active() = true;
  pagina.pack_start(opcao_b, false, false, 0);
  opcao_b.property_label() = TXT("Segunda");
  // Comparing addresses keeps a button from being joined to its own group.
  if (static_cast<void*>(&opcao_a) != static_cast<void*>(&opcao_b)) {
    // Grupo is a named variable because set_group takes a non-const reference. Joining clears the
    // button that joins, so opcao_b ends up off and opcao_a stays selected.
    [](auto& Primeiro, auto& Outro) {
      auto Grupo = Primeiro.get_group();
      Outro.set_group(Grupo);
    }(opcao_a, opcao_b);
  }
  pagina.pack_start(icone, false, false, 0);
  icone.property_can_focus() = false;
  icone.property_stock() = "gtk-dialog-info";
  icone.property_icon_size() = 4;
  aba.property_can_focus() = false;
  aba.property_label() = TXT("Opções");
  // Children packed from the end stack upwards: estado comes first and takes the bottom edge, and
  // botoes lands above it.
  caixa_v.pack_end(estado, false, false, 0);
  estado.property_can_focus() = false;
  estado.set_has_resize_grip(true);
  caixa_v.pack_end(botoes, false, true, 5);
  botoes.set_spacing(0);
  botoes.property_layout_style() = BUTTONBOX_END;
  botoes.add(ok);
  // Only allows ok to become the default widget; it does not make it the default.
  ok.property_can_default() = true;
  ok.property_label() = TXT("gtk-ok");
  ok.property_use_stock() = true;
  // Faltou algo aqui... Verifique.
  
  caixa_v.show();
  ferramentas.show();
  abrir.show();
  salvar.show();
  tabela.show();
  rotulo_a.show();
  entrada_a.show();
    imagem.show();
  fixo.show();
  botao_fixo.show();
  paineis.show();
  moldura.show();
  texto.show();
  rotulo_moldura.show();
  paineis_v.show();
  calendario.show();
  combo.show();
  abas.show();
  pagina.show();
  opcao_a.show();
  opcao_b.show();
  icone.show();
  aba.show();
  estado.show();
  botoes.show();
  ok.show();
  show();
  _recipientes(Parametros);
}
