/*
 * Builds a form window and a yes/no dialog widget by widget. Each constructor sets properties and
 * packs children, then shows them, connects the signals and finally calls its underscore method
 * with the parameters, so that method meets a finished widget tree. Handlers are connected after
 * the initial values are set, so those assignments do not trigger them.
 */
#include <gtkmm/main.h>

// Esta é uma criação de Wexmoor

#include "builder_window.h"

principal::principal(Texto Parametros): Window(WINDOW_TOPLEVEL){
  RASTRO("Iniciando...");
  property_title() = TXT("Cadastro");
  add(caixa);
  caixa.property_spacing() = 6;
  caixa.add(abas);
  // The page is made visible before it joins the notebook, because GtkNotebook does not switch to
  // a hidden page.
  nome.show();
  abas.append_page(nome, aba_nome);
  aba_nome.show();
  nome.property_can_focus() = true;
  nome.property_can_focus() = true;
  aba_nome.property_can_focus() = false;
  aba_nome.property_label() = TXT("_Nome");
  // Turns the underscore of "_Nome" into a mnemonic on N; without it the underscore would be drawn
  // as text.
  aba_nome.property_use_underline() = true;
  caixa.pack_start(moldura, false, true, 0);
  moldura.set_label_widget(titulo_moldura);
  moldura.add(ativo);
  ativo.property_label() = TXT("Ativo");
  ativo.property_active() = true;
  titulo_moldura.property_can_focus() = false;
  titulo_moldura.property_label() = TXT("Situação");
  // Child positions count from 0: abas is 0, moldura becomes 1 and salvar, further down, becomes
  // 2.
  caixa.reorder_child(moldura, 1);
  caixa.pack_end(salvar, false, true, 0);
  salvar.property_label() = TXT("gtk-save");
  // Makes GTK read the label as a stock id, so "gtk-save" yields the stock icon and text instead
  // of being displayed literally.
  salvar.property_use_stock() = true;
  caixa.reorder_child(salvar, 2);
  caixa.show();
  abas.show();
  nome.show();
  aba_nome.show();
  moldura.show();
  ativo.show();
  titulo_moldura.show();
  salvar.show();
  show();
  // The false argument runs the handler ahead of the default one. The handler returns false, so it
  // does not stop the event.
  signal_delete_event().connect(SigC::slot(*this, &principal::on_principal_delete_event), false);
  ::g_signal_connect_data(G_OBJECT(gobj()), "destroy", G_CALLBACK(static_cast<void (*)()>([] { Main::quit(); })), NULL, NULL, GConnectFlags(0));
  nome.signal_changed().connect(SigC::slot(*this, &principal::on_nome_changed), false);
  // Without the false argument this handler runs after the entry's default activate handling,
  // unlike its neighbours.
  nome.signal_activate().connect(SigC::slot(*this, &principal::on_nome_activate));
  ativo.signal_toggled().connect(SigC::slot(*this, &principal::on_ativo_toggled), false);
  salvar.signal_clicked().connect(SigC::slot(*this, &principal::on_salvar_clicked), false);
  _principal(Parametros);
}

// Dialog() runs first and creates the box and action area, which the two reference members then
// borrow rather than own.
confirma::confirma(Texto Parametros): Dialog(), confirma_caixa(*get_vbox()), confirma_botoes(*get_action_area()){
  RASTRO("Iniciando...");
  property_title() = TXT("Confirma");
  confirma_caixa.pack_start(pergunta, true, true, 0);
  pergunta.property_can_focus() = false;
  pergunta.property_label() = TXT("Salvar o cadastro?");
  confirma_caixa.reorder_child(pergunta, 1);
  confirma_botoes.property_layout_style() = BUTTONBOX_END;
  confirma_botoes.add(nao);
  nao.property_label() = TXT("gtk-no");
  nao.property_use_stock() = true;
  confirma_botoes.pack_start(sim, false, false, 0);
  sim.property_label() = TXT("gtk-yes");
  sim.property_use_stock() = true;
  confirma_botoes.reorder_child(sim, 1);
  // Gives a button already packed by hand the behaviour of a dialog action widget. It stores the
  // response id on the child and makes activation emit the dialog's response signal. Here nao gets
  // -9, GTK_RESPONSE_NO.
  [](GtkDialog* Dialogo, GtkWidget* Filho, gint Resposta) {
    // Allocated on the heap because the child keeps the pointer after this lambda returns; g_free
    // releases it along with the data entry.
    gint* Dados = g_new(gint, 1);
    *Dados = Resposta;
    ::g_object_set_data_full(G_OBJECT(Filho), "gtk-dialog-response-data", Dados, g_free);
    // Buttons use "clicked" instead of the class's activation signal; a child with neither has
    // signal id 0 and is not connected.
    guint Sinal = GTK_WIDGET_GET_CLASS(Filho)->activate_signal;
    if (GTK_IS_BUTTON(Filho)) Sinal = ::g_signal_lookup("clicked", GTK_TYPE_BUTTON);
    // The closure is bound to the dialog's lifetime, so it is invalidated once the dialog is
    // finalised. It reads the id back from the activated widget.
    if (Sinal) ::g_signal_connect_closure_by_id(Filho, Sinal, 0, ::g_cclosure_new_object(G_CALLBACK(+[](GtkWidget* Ativado, GtkDialog* Janela) { ::gtk_dialog_response(Janela, ::gtk_dialog_get_response_for_widget(Janela, Ativado)); }), G_OBJECT(Dialogo)), FALSE);
    if (Resposta == GTK_RESPONSE_HELP) ::gtk_button_box_set_child_secondary(GTK_BUTTON_BOX(Dialogo->action_area), Filho, TRUE);
  }(GTK_DIALOG(gobj()), GTK_WIDGET(nao.gobj()), -9);
  // Same wiring for sim, with -8, GTK_RESPONSE_YES.
  [](GtkDialog* Dialogo, GtkWidget* Filho, gint Resposta) {
    gint* Dados = g_new(gint, 1);
    *Dados = Resposta;
    ::g_object_set_data_full(G_OBJECT(Filho), "gtk-dialog-response-data", Dados, g_free);
    guint Sinal = GTK_WIDGET_GET_CLASS(Filho)->activate_signal;
    if (GTK_IS_BUTTON(Filho)) Sinal = ::g_signal_lookup("clicked", GTK_TYPE_BUTTON);
    if (Sinal) ::g_signal_connect_closure_by_id(Filho, Sinal, 0, ::g_cclosure_new_object(G_CALLBACK(+[](GtkWidget* Ativado, GtkDialog* Janela) { ::gtk_dialog_response(Janela, ::gtk_dialog_get_response_for_widget(Janela, Ativado)); }), G_OBJECT(Dialogo)), FALSE);
    if (Resposta == GTK_RESPONSE_HELP) ::gtk_button_box_set_child_secondary(GTK_BUTTON_BOX(Dialogo->action_area), Filho, TRUE);
  }(GTK_DIALOG(gobj()), GTK_WIDGET(sim.gobj()), -8);
  confirma_caixa.show();
  pergunta.show();
  confirma_botoes.show();
  nao.show();
  sim.show();
  signal_response().connect(SigC::slot(*this, &confirma::on_confirma_response), false);
  // The response closure was connected to this signal earlier, so one click on sim runs
  // on_confirma_response(-8) first and on_sim_clicked afterwards.
  sim.signal_clicked().connect(SigC::slot(*this, &confirma::on_sim_clicked), false);
  _confirma(Parametros);
}
