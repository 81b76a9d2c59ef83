
// Esta é uma criação de Wexmoor

#include "builder_details.h"

// Builds the window's widget tree by hand: a label, an entry, an expander holding a combo with its
// own entry, and a close button, stacked in one vertical box. Texts and properties are set and
// everything is shown before the signals are connected, so this setup does not trigger the on_
// handlers. _detalhes runs last, on a finished window, with the constructor's own copy of
// Parametros.
detalhes::detalhes(Texto Parametros): Window(WINDOW_TOPLEVEL), escolha_campo(*escolha.get_entry()){
  RASTRO("Iniciando...");
  property_title() = TXT("Detalhes");
  add(caixa);
  caixa.pack_start(rotulo, false, false, 3);
  rotulo.property_can_focus() = false;
  rotulo.property_label() = TXT("Não traduzido");
  ::g_object_set(G_OBJECT(rotulo.gobj()), "mnemonic_widget", campo.gobj(), NULL);
  caixa.pack_start(campo, true, true, 0);
  campo.property_can_focus() = true;
  campo.property_can_focus() = true;
  // campo: is_focus, que o GtkBuilder dá ao widget antes de ele ter janela
  campo.property_text() = TXT("Nome");
  // Tells assistive tools that campo is labelled by rotulo. The relation set comes back with a
  // reference of its own, so it is released after use; an unknown relation name returns before the
  // set is fetched.
  [](AtkObject* Acessivel, const char* Tipo, AtkObject* Alvo) {
    const AtkRelationType Relacao = ::atk_relation_type_for_name(Tipo);
    if (Relacao == ATK_RELATION_NULL) return;
    AtkRelationSet* Relacoes = ::atk_object_ref_relation_set(Acessivel);
    ::atk_relation_set_add_relation_by_type(Relacoes, Relacao, Alvo);
    ::g_object_unref(Relacoes);
  }(::gtk_widget_get_accessible(GTK_WIDGET(campo.gobj())), "labelled-by", ::gtk_widget_get_accessible(GTK_WIDGET(rotulo.gobj())));
  // Searches the entry's accessible actions by name and describes the first match; an object
  // without actions, or without a match, is left unchanged.
  [](AtkObject* Acessivel, const char* Nome, const char* Descricao) {
    if (!ATK_IS_ACTION(Acessivel)) return;
    for (gint Acao = 0; Acao < ::atk_action_get_n_actions(ATK_ACTION(Acessivel)); ++Acao) {
      if (::g_strcmp0(::atk_action_get_name(ATK_ACTION(Acessivel), Acao), Nome) == 0) {
        ::atk_action_set_description(ATK_ACTION(Acessivel), Acao, Descricao);
        return;
      }
    }
  }(::gtk_widget_get_accessible(GTK_WIDGET(campo.gobj())), "activate", Glib::ustring(TXT("Confirma o nome")).c_str());
  ::g_object_set(G_OBJECT(::gtk_widget_get_accessible(GTK_WIDGET(campo.gobj()))), "AtkObject::accessible_name", Glib::ustring(TXT("Campo do nome")).c_str(), NULL);
  caixa.reorder_child(campo, 1);
  caixa.pack_start(mais, true, true, 0);
  mais.property_can_focus() = true;
  mais.property_can_focus() = true;
  mais.property_expanded() = true;
  mais.add(escolha);
  escolha.property_can_focus() = false;
  escolha_campo.property_can_focus() = true;
  escolha_campo.property_text() = TXT("Outro");
  mais.set_label_widget(mais_rotulo);
  mais_rotulo.property_can_focus() = false;
  mais_rotulo.property_label() = TXT("_Mais");
  mais_rotulo.property_use_underline() = true;
  caixa.reorder_child(mais, 2);
  caixa.pack_end(botao, false, true, 0);
  botao.property_can_focus() = true;
  botao.property_label() = TXT("gtk-close");
  botao.property_can_focus() = true;
  botao.property_use_stock() = true;
  Vorn_Atalhos = Gtk::AccelGroup::create();
  add_accel_group(Vorn_Atalhos);
  // Escape without modifiers emits clicked, so it reaches on_botao_clicked just as a mouse click
  // does.
  if (::gdk_keyval_from_name("Escape")) botao.add_accelerator("clicked", Vorn_Atalhos, ::gdk_keyval_from_name("Escape"), Gdk::ModifierType(0), ACCEL_VISIBLE);
  // Positions count from 0: rotulo 0, campo 1, mais 2, botao 3.
  caixa.reorder_child(botao, 3);
  caixa.show();
  rotulo.show();
  campo.show();
  mais.show();
  escolha.show();
  escolha_campo.show();
  mais_rotulo.show();
  botao.show();
  show();
  signal_show().connect(SigC::slot(*this, &detalhes::on_detalhes_show));
  campo.signal_changed().connect(SigC::slot(*this, &detalhes::on_campo_changed), false);
  campo.signal_activate().connect(SigC::slot(*this, &detalhes::on_campo_activate), false);
  botao.signal_clicked().connect(SigC::slot(*this, &detalhes::on_botao_clicked));
  _detalhes(Parametros);
}
