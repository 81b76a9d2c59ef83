
// Esta é uma criação de Wexmoor

#include "accessibility.h"

janela::janela(Texto Parametros): Window(WINDOW_TOPLEVEL){
  RASTRO("Iniciando...");
  property_title() = TXT("Acessível");
  ::g_object_set(G_OBJECT(::gtk_widget_get_accessible(GTK_WIDGET(gobj()))), "AtkObject::accessible_name", Glib::ustring(TXT("Janela de cadastro")).c_str(), NULL);
  add(caixa);
  caixa.add(rotulo);
  rotulo.property_can_focus() = false;
  rotulo.property_label() = TXT("_Nome:");
  rotulo.property_use_underline() = true;
  rotulo.property_mnemonic_widget() = &nome;
  [](AtkObject* Acessivel, const char* Tipo, AtkObject* Alvo) {
    const AtkRelationType Relacao = ::atk_relation_type_for_name(Tipo);
    AtkRelationSet* Relacoes = ::atk_object_ref_relation_set(Acessivel);
    ::atk_relation_set_add_relation_by_type(Relacoes, Relacao, Alvo);
    ::g_object_unref(Relacoes);
  }(::gtk_widget_get_accessible(GTK_WIDGET(rotulo.gobj())), "label-for", ::gtk_widget_get_accessible(GTK_WIDGET(nome.gobj())));
  caixa.pack_start(nome, true, true, 0);
  nome.property_can_focus() = true;
  nome.property_can_focus() = true;
  ::g_object_set(G_OBJECT(::gtk_widget_get_accessible(GTK_WIDGET(nome.gobj()))), "accessible_description", "Nome completo, como no documento", NULL);
  ::g_object_set(G_OBJECT(::gtk_widget_get_accessible(GTK_WIDGET(nome.gobj()))), "AtkObject::accessible_name", Glib::ustring(TXT_SEM_CONTEXTO("Cliente|Nome do cliente", TXT("Cliente|Nome do cliente"))).c_str(), NULL);
  [](AtkObject* Acessivel, const char* Tipo, AtkObject* Alvo) {
    const AtkRelationType Relacao = ::atk_relation_type_for_name(Tipo);
    AtkRelationSet* Relacoes = ::atk_object_ref_relation_set(Acessivel);
    ::atk_relation_set_add_relation_by_type(Relacoes, Relacao, Alvo);
    ::g_object_unref(Relacoes);
  }(::gtk_widget_get_accessible(GTK_WIDGET(nome.gobj())), "labelled-by", ::gtk_widget_get_accessible(GTK_WIDGET(rotulo.gobj())));
  [](AtkObject* Acessivel, const char* Tipo, AtkObject* Alvo) {
    const AtkRelationType Relacao = ::atk_relation_type_for_name(Tipo);
    AtkRelationSet* Relacoes = ::atk_object_ref_relation_set(Acessivel);
    ::atk_relation_set_add_relation_by_type(Relacoes, Relacao, Alvo);
    ::g_object_unref(Relacoes);
  }(::gtk_widget_get_accessible(GTK_WIDGET(nome.gobj())), "embedded-by", ::gtk_widget_get_accessible(GTK_WIDGET(gobj())));
  [](AtkObject* Acessivel, const char* Nome, const char* Descricao) {
    if (!ATK_IS_ACTION(Acessivel)) return;
    for (gint Acao = 0; Acao < ::atk_action_get_n_actions(ATK_ACTION(Acessivel)); ++Acao) {
      if (::g_strcmp0(::atk_action_get_name(ATK_ACTION(Acessivel), Acao), Nome) == 0) {
        ::atk_action_set_description(ATK_ACTION(Acessivel), Acao, Descricao);
        return;
      }
    }
  }(::gtk_widget_get_accessible(GTK_WIDGET(nome.gobj())), "activate", "Confirma o nome");
  caixa.reorder_child(nome, 1);
  caixa.pack_start(ok, true, true, 0);
  ok.property_label() = TXT("gtk-ok");
  ok.property_use_stock() = true;
  // ok: propriedade acessível AtkObject__accessible_role não construída
  // ok: nenhum widget ajuda para a relação described_by
  caixa.reorder_child(ok, 2);
  caixa.show();
  rotulo.show();
  nome.show();
  ok.show();
  show();
  _janela(Parametros);
}
