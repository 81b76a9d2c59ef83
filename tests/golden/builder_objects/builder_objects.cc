
// Esta é uma criação de Wexmoor

#include "builder_objects.h"

// Builds a form window around helper objects that are not widgets, such as cell renderers, a list
// store, a text buffer and an adjustment. Each is made in the initializer list, has its floating
// reference sunk if it has one, and is stored in the window's object data under vorn-objeto- plus
// its name; that entry owns it and keeps the reference member valid. The body fills these objects,
// attaches them to the widgets, shows everything, connects on_ok_clicked and ends with _janela.
// cores feeds both the combo box and the list, so a row change appears in both.
janela::janela(Texto Parametros): Window(WINDOW_TOPLEVEL), marca(*[](GObject* Dono, GObject* Objeto, const char* Nome) { if (::g_object_is_floating(Objeto)) g_object_ref_sink(Objeto); if (GTK_IS_BUILDABLE(Objeto)) ::gtk_buildable_set_name(GTK_BUILDABLE(Objeto), Nome); ::g_object_set_data_full(Dono, (std::string("vorn-objeto-") + Nome).c_str(), Objeto, ::g_object_unref); return Glib::wrap(Objeto, true).operator->(); }(G_OBJECT(gobj()), G_OBJECT(::g_object_new(gtk_cell_renderer_toggle_get_type(), NULL)), "marca")), texto_nome(*[](GObject* Dono, GObject* Objeto, const char* Nome) { if (::g_object_is_floating(Objeto)) g_object_ref_sink(Objeto); if (GTK_IS_BUILDABLE(Objeto)) ::gtk_buildable_set_name(GTK_BUILDABLE(Objeto), Nome); ::g_object_set_data_full(Dono, (std::string("vorn-objeto-") + Nome).c_str(), Objeto, ::g_object_unref); return Glib::wrap(Objeto, true).operator->(); }(G_OBJECT(gobj()), G_OBJECT(::g_object_new(gtk_cell_renderer_text_get_type(), NULL)), "texto_nome")), coluna_nome(*[](GObject* Dono, GObject* Objeto, const char* Nome) { if (::g_object_is_floating(Objeto)) g_object_ref_sink(Objeto); if (GTK_IS_BUILDABLE(Objeto)) ::gtk_buildable_set_name(GTK_BUILDABLE(Objeto), Nome); ::g_object_set_data_full(Dono, (std::string("vorn-objeto-") + Nome).c_str(), Objeto, ::g_object_unref); return Glib::wrap(Objeto, true).operator->(); }(G_OBJECT(gobj()), G_OBJECT(::g_object_new(gtk_tree_view_column_get_type(), NULL)), "coluna_nome")), texto_cor(*[](GObject* Dono, GObject* Objeto, const char* Nome) { if (::g_object_is_floating(Objeto)) g_object_ref_sink(Objeto); if (GTK_IS_BUILDABLE(Objeto)) ::gtk_buildable_set_name(GTK_BUILDABLE(Objeto), Nome); ::g_object_set_data_full(Dono, (std::string("vorn-objeto-") + Nome).c_str(), Objeto, ::g_object_unref); return Glib::wrap(Objeto, true).operator->(); }(G_OBJECT(gobj()), G_OBJECT(::g_object_new(gtk_cell_renderer_text_get_type(), NULL)), "texto_cor")), grupo(*[](GObject* Dono, GObject* Objeto, const char* Nome) { if (::g_object_is_floating(Objeto)) g_object_ref_sink(Objeto); if (GTK_IS_BUILDABLE(Objeto)) ::gtk_buildable_set_name(GTK_BUILDABLE(Objeto), Nome); ::g_object_set_data_full(Dono, (std::string("vorn-objeto-") + Nome).c_str(), Objeto, ::g_object_unref); return Glib::wrap(Objeto, true).operator->(); }(G_OBJECT(gobj()), G_OBJECT(::g_object_new(gtk_size_group_get_type(), NULL)), "grupo")), atalhos(*[](GObject* Dono, GObject* Objeto, const char* Nome) { if (::g_object_is_floating(Objeto)) g_object_ref_sink(Objeto); if (GTK_IS_BUILDABLE(Objeto)) ::gtk_buildable_set_name(GTK_BUILDABLE(Objeto), Nome); ::g_object_set_data_full(Dono, (std::string("vorn-objeto-") + Nome).c_str(), Objeto, ::g_object_unref); return Glib::wrap(Objeto, true).operator->(); }(G_OBJECT(gobj()), G_OBJECT(::g_object_new(gtk_accel_group_get_type(), NULL)), "atalhos")), texto_nota(*[](GObject* Dono, GObject* Objeto, const char* Nome) { if (::g_object_is_floating(Objeto)) g_object_ref_sink(Objeto); if (GTK_IS_BUILDABLE(Objeto)) ::gtk_buildable_set_name(GTK_BUILDABLE(Objeto), Nome); ::g_object_set_data_full(Dono, (std::string("vorn-objeto-") + Nome).c_str(), Objeto, ::g_object_unref); return Glib::wrap(Objeto, true).operator->(); }(G_OBJECT(gobj()), G_OBJECT(::g_object_new(gtk_text_buffer_get_type(), NULL)), "texto_nota")), cores(*[](GObject* Dono, GObject* Objeto, const char* Nome) { if (::g_object_is_floating(Objeto)) g_object_ref_sink(Objeto); if (GTK_IS_BUILDABLE(Objeto)) ::gtk_buildable_set_name(GTK_BUILDABLE(Objeto), Nome); ::g_object_set_data_full(Dono, (std::string("vorn-objeto-") + Nome).c_str(), Objeto, ::g_object_unref); return Glib::wrap(Objeto, true).operator->(); }(G_OBJECT(gobj()), G_OBJECT(::g_object_new(gtk_list_store_get_type(), NULL)), "cores")), ajuste_idade(*[](GObject* Dono, GObject* Objeto, const char* Nome) { if (::g_object_is_floating(Objeto)) g_object_ref_sink(Objeto); if (GTK_IS_BUILDABLE(Objeto)) ::gtk_buildable_set_name(GTK_BUILDABLE(Objeto), Nome); ::g_object_set_data_full(Dono, (std::string("vorn-objeto-") + Nome).c_str(), Objeto, ::g_object_unref); return Glib::wrap(Objeto, true).operator->(); }(G_OBJECT(gobj()), G_OBJECT(::g_object_new(gtk_adjustment_get_type(), NULL)), "ajuste_idade")){
  RASTRO("Iniciando...");
  // The limits go in before the value because GTK clamps the value to the current range. With
  // upper still at its default of 0, 30 would be cut to 0; with 1 to 120 in place it stays 30.
  ajuste_idade.set_property("upper", double(120));
  ajuste_idade.set_property("lower", double(1));
  ajuste_idade.set_property("value", double(30));
  ajuste_idade.set_property("step_increment", double(1));
  ajuste_idade.set_property("page_increment", double(10));
  // The store was created without columns, so its types have to be set before the first row is
  // added. The type names map in order to the columns: 0 text, 1 integer, 2 boolean.
  [](GObject* Modelo, std::initializer_list<const char*> Nomes) {
    std::vector<GType> Tipos;
    for (const char* Nome : Nomes) Tipos.push_back(::g_type_from_name(Nome));
    if (GTK_IS_LIST_STORE(Modelo)) ::gtk_list_store_set_column_types(GTK_LIST_STORE(Modelo), Tipos.size(), Tipos.data());
    if (GTK_IS_TREE_STORE(Modelo)) ::gtk_tree_store_set_column_types(GTK_TREE_STORE(Modelo), Tipos.size(), Tipos.data());
  }(G_OBJECT(cores.gobj()), {"gchararray", "gint", "gboolean"});
  // Adds an empty row and drops its iterator; the setters below find the row again by taking the
  // last one.
  [](GObject* Modelo) {
    GtkTreeIter Linha;
    if (GTK_IS_LIST_STORE(Modelo)) ::gtk_list_store_append(GTK_LIST_STORE(Modelo), &Linha);
  }(G_OBJECT(cores.gobj()));
  // Writes one cell of the newest row. The auto parameter lets the same body pass a string, an
  // integer or a boolean through the variadic call in its own type. The store copies the string,
  // so the temporary ustring may end with this statement.
  [](GObject* Modelo, gint Coluna, auto Valor) {
    GtkTreeIter Linha;
    const gint Linhas = ::gtk_tree_model_iter_n_children(GTK_TREE_MODEL(Modelo), NULL);
    // The index counts from 0: with one row it is 1 - 1 = 0, and after the second append 2 - 1 =
    // 1. On an empty store it would be -1, the lookup fails and nothing is written.
    if (GTK_IS_LIST_STORE(Modelo) && ::gtk_tree_model_iter_nth_child(GTK_TREE_MODEL(Modelo), &Linha, NULL, Linhas - 1))
      ::gtk_list_store_set(GTK_LIST_STORE(Modelo), &Linha, Coluna, Valor, -1);
  }(G_OBJECT(cores.gobj()), 0, Glib::ustring(TXT("Vermelho")).c_str());
  [](GObject* Modelo, gint Coluna, auto Valor) {
    GtkTreeIter Linha;
    const gint Linhas = ::gtk_tree_model_iter_n_children(GTK_TREE_MODEL(Modelo), NULL);
    if (GTK_IS_LIST_STORE(Modelo) && ::gtk_tree_model_iter_nth_child(GTK_TREE_MODEL(Modelo), &Linha, NULL, Linhas - 1))
      ::gtk_list_store_set(GTK_LIST_STORE(Modelo), &Linha, Coluna, Valor, -1);
  }(G_OBJECT(cores.gobj()), 1, gint(1));
  // Column 2 drives the check mark of marca, so the row Vermelho starts ticked.
  [](GObject* Modelo, gint Coluna, auto Valor) {
    GtkTreeIter Linha;
    const gint Linhas = ::gtk_tree_model_iter_n_children(GTK_TREE_MODEL(Modelo), NULL);
    if (GTK_IS_LIST_STORE(Modelo) && ::gtk_tree_model_iter_nth_child(GTK_TREE_MODEL(Modelo), &Linha, NULL, Linhas - 1))
      ::gtk_list_store_set(GTK_LIST_STORE(Modelo), &Linha, Coluna, Valor, -1);
  }(G_OBJECT(cores.gobj()), 2, gboolean(true));
  // From here on the last row is the second one, so the first row must be complete before this
  // append.
  [](GObject* Modelo) {
    GtkTreeIter Linha;
    if (GTK_IS_LIST_STORE(Modelo)) ::gtk_list_store_append(GTK_LIST_STORE(Modelo), &Linha);
  }(G_OBJECT(cores.gobj()));
  [](GObject* Modelo, gint Coluna, auto Valor) {
    GtkTreeIter Linha;
    const gint Linhas = ::gtk_tree_model_iter_n_children(GTK_TREE_MODEL(Modelo), NULL);
    if (GTK_IS_LIST_STORE(Modelo) && ::gtk_tree_model_iter_nth_child(GTK_TREE_MODEL(Modelo), &Linha, NULL, Linhas - 1))
      ::gtk_list_store_set(GTK_LIST_STORE(Modelo), &Linha, Coluna, Valor, -1);
  }(G_OBJECT(cores.gobj()), 1, gint(2));
  // The setters do not depend on column order: 1 was filled before 0. Column 2 is not set for this
  // row and reads as false, so Azul shows unticked.
  [](GObject* Modelo, gint Coluna, auto Valor) {
    GtkTreeIter Linha;
    const gint Linhas = ::gtk_tree_model_iter_n_children(GTK_TREE_MODEL(Modelo), NULL);
    if (GTK_IS_LIST_STORE(Modelo) && ::gtk_tree_model_iter_nth_child(GTK_TREE_MODEL(Modelo), &Linha, NULL, Linhas - 1))
      ::gtk_list_store_set(GTK_LIST_STORE(Modelo), &Linha, Coluna, Valor, -1);
  }(G_OBJECT(cores.gobj()), 0, "Azul");
  // The buffer gets its text before nota receives it. Below, idade and nome join one size group,
  // whose default mode is horizontal, so both ask for the same width.
  texto_nota.set_property("text", TXT("Uma nota"));
  ::gtk_size_group_add_widget(GTK_SIZE_GROUP(grupo.gobj()), GTK_WIDGET(idade.gobj()));
  ::gtk_size_group_add_widget(GTK_SIZE_GROUP(grupo.gobj()), GTK_WIDGET(nome.gobj()));
  property_title() = TXT("Objetos");
  // Adding to a box packs at the start, so the order of the add calls is the order from top to
  // bottom.
  add(caixa);
  caixa.add(idade);
  idade.set_text("");
  ::g_object_set(G_OBJECT(idade.gobj()), "adjustment", ajuste_idade.gobj(), NULL);
  // Numeric mode refuses typed characters that cannot belong to a number; range and step come from
  // ajuste_idade, attached just above.
  idade.property_numeric() = true;
  caixa.add(cor);
  cor.property_can_focus() = false;
  ::g_object_set(G_OBJECT(cor.gobj()), "model", cores.gobj(), NULL);
  ::gtk_cell_layout_pack_start(GTK_CELL_LAYOUT(cor.gobj()), GTK_CELL_RENDERER(texto_cor.gobj()), FALSE);
  ::gtk_cell_layout_add_attribute(GTK_CELL_LAYOUT(cor.gobj()), GTK_CELL_RENDERER(texto_cor.gobj()), "text", 0);
  caixa.add(nota);
  ::g_object_set(G_OBJECT(nota.gobj()), "buffer", texto_nota.gobj(), NULL);
  caixa.add(rolagem);
  rolagem.add(lista);
  ::g_object_set(G_OBJECT(lista.gobj()), "model", cores.gobj(), NULL);
  ::gtk_tree_view_append_column(GTK_TREE_VIEW(lista.gobj()), GTK_TREE_VIEW_COLUMN(coluna_nome.gobj()));
  // One visible column holds two renderers: the text from column 0 of cores, then the check mark
  // from column 2.
  coluna_nome.set_property("title", TXT("Nome"));
  ::gtk_cell_layout_pack_start(GTK_CELL_LAYOUT(coluna_nome.gobj()), GTK_CELL_RENDERER(texto_nome.gobj()), FALSE);
  ::gtk_cell_layout_add_attribute(GTK_CELL_LAYOUT(coluna_nome.gobj()), GTK_CELL_RENDERER(texto_nome.gobj()), "text", 0);
  ::gtk_cell_layout_pack_start(GTK_CELL_LAYOUT(coluna_nome.gobj()), GTK_CELL_RENDERER(marca.gobj()), FALSE);
  ::gtk_cell_layout_add_attribute(GTK_CELL_LAYOUT(coluna_nome.gobj()), GTK_CELL_RENDERER(marca.gobj()), "active", 2);
  caixa.add(rotulo_nome);
  rotulo_nome.property_can_focus() = false;
  // The underscore marks N as the mnemonic; with nome as the mnemonic widget, Alt+N moves the
  // focus to that entry.
  rotulo_nome.property_label() = TXT("_Nome:");
  rotulo_nome.property_use_underline() = true;
  ::g_object_set(G_OBJECT(rotulo_nome.gobj()), "mnemonic_widget", nome.gobj(), NULL);
  caixa.add(nome);
  caixa.add(ok);
  ok.property_label() = TXT("gtk-ok");
  ok.property_use_stock() = true;
  Vorn_Atalhos = Gtk::AccelGroup::create();
  add_accel_group(Vorn_Atalhos);
  // Ctrl+O emits clicked on ok and so leads to on_ok_clicked. This group is separate from atalhos,
  // which is attached to the window just below.
  if (::gdk_keyval_from_name("o")) ok.add_accelerator("clicked", Vorn_Atalhos, ::gdk_keyval_from_name("o"), Gdk::CONTROL_MASK, ACCEL_VISIBLE);
  ::gtk_window_add_accel_group(GTK_WINDOW(gobj()), GTK_ACCEL_GROUP(atalhos.gobj()));
  caixa.show();
  idade.show();
  cor.show();
  nota.show();
  rolagem.show();
  lista.show();
  rotulo_nome.show();
  nome.show();
  ok.show();
  show();
  ok.signal_clicked().connect(SigC::slot(*this, &janela::on_ok_clicked), false);
  _janela(Parametros);
}
