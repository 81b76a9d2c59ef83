
// Esta é uma criação de Wexmoor

#include "custom_widgets.h"

// Builds a window around widgets made by creator functions, which the initialiser list binds to
// the references grafico, medidor1, medidor2 and aba. A reference needs a real object, so each
// lambda replaces a null result with a managed Label. The creators run while members are still
// being initialised, so they must not rely on widgets declared later. The body then packs, shows,
// connects and calls _janela.
janela::janela(Texto Parametros): Window(WINDOW_TOPLEVEL), grafico(*[](Gtk::Widget* Criado) { return Criado ? Criado : Gtk::manage(new Gtk::Label("[custom widget creation failed]")); }(cria_grafico("grafico", "vendas \"2006\"", "Vendas por m\303\252s", 12, 16))), medidor1(*[](Gtk::Widget* Criado) { return Criado ? Criado : Gtk::manage(new Gtk::Label("[custom widget creation failed]")); }(cria_medidor("medidor1", "", "", 1, 0))), medidor2(*[](Gtk::Widget* Criado) { return Criado ? Criado : Gtk::manage(new Gtk::Label("[custom widget creation failed]")); }(cria_medidor("medidor2", "segundo", "", 2, 0))), aba(*[](Gtk::Widget* Criado) { return Criado ? Criado : Gtk::manage(new Gtk::Label("[custom widget creation failed]")); }(on_botao_clicked_2("aba", "aba", "", 0, 0))){
  RASTRO("Iniciando...");
  property_title() = TXT("Widgets próprios");
  add(caixa);
  caixa.property_spacing() = 4;
  caixa.pack_start(rotulo_grafico, false, false, 0);
  rotulo_grafico.property_can_focus() = false;
  rotulo_grafico.property_label() = TXT("_Gráfico:");
  rotulo_grafico.property_use_underline() = true;
  // The label cannot take focus, so its mnemonic G is directed to grafico, which is already bound
  // at this point.
  rotulo_grafico.property_mnemonic_widget() = &grafico;
  caixa.pack_start(grafico, true, true, 0);
  caixa.pack_start(tabela, false, true, 0);
  tabela.property_can_focus() = false;
  tabela.property_n_rows() = 1;
  tabela.property_n_columns() = 2;
  tabela.attach(medidor1, 0, 1, 0, 1, FILL|EXPAND, FILL|EXPAND, 0, 0);
  // Edges 1 to 2 put medidor2 in the second column, beside medidor1 in the single row.
  tabela.attach(medidor2, 1, 2, 0, 1, FILL|EXPAND, FILL|EXPAND, 0, 0);
  caixa.pack_start(abas, true, true, 0);
  // sem_funcao is the page content and aba, itself built by a creator function, serves as its tab
  // label.
  abas.append_page(sem_funcao, aba);
  abas.property_can_focus() = true;
  sem_funcao.set_text("[custom widget creation failed]");
  caixa.pack_start(botao, false, false, 0);
  botao.property_can_focus() = true;
  botao.property_can_focus() = true;
  botao.property_label() = TXT("Atualizar");
  caixa.show();
  rotulo_grafico.show();
  tabela.show();
  abas.show();
  botao.show();
  show();
  // Sair_Delete quits the main loop and returns false, so the event continues to the default
  // handling.
  signal_delete_event().connect(SigC::slot(*this, &janela::Sair_Delete), false);
  grafico.signal_button_press_event().connect(SigC::slot(*this, &janela::on_grafico_button_press_event), false);
  // grafico: a classe Custom não tem o sinal activate
  botao.signal_clicked().connect(SigC::slot(*this, &janela::on_botao_clicked), false);
  _janela(Parametros);
}
