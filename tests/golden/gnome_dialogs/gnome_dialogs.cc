
// Esta é uma criação de Wexmoor

#include "gnome_dialogs.h"

preferencias::preferencias(Texto Parametros): Dialog(), dialog_vbox1(*get_vbox()), dialog_action_area1(*get_action_area()){
  RASTRO("Iniciando...");
  property_title() = TXT("Preferências");
  property_has_separator() = true;
  dialog_vbox1.property_spacing() = 6;
  dialog_action_area1.property_layout_style() = BUTTONBOX_END;
  add_action_widget(fechar, -7);
  fechar.property_can_focus() = true;
  fechar.property_can_default() = true;
  fechar.property_can_focus() = true;
  fechar.property_label() = TXT("gtk-close");
  fechar.property_use_stock() = true;
  dialog_vbox1.pack_start(tabela, false, true, 0);
  tabela.property_can_focus() = false;
  tabela.property_n_rows() = 5;
  tabela.property_n_columns() = 2;
  tabela.property_row_spacing() = 4;
  tabela.property_column_spacing() = 6;
  tabela.attach(rotulo_arquivo, 0, 1, 0, 1, FILL, AttachOptions(0), 0, 0);
  rotulo_arquivo.property_can_focus() = false;
  rotulo_arquivo.property_label() = TXT("_Arquivo:");
  rotulo_arquivo.property_use_underline() = true;
  rotulo_arquivo.property_mnemonic_widget() = &arquivo;
  tabela.attach(arquivo, 1, 2, 0, 1, FILL|EXPAND, AttachOptions(0), 0, 0);
  arquivo.property_can_focus() = false;
  arquivo.set_property("title", TXT("Escolha um arquivo"));
  arquivo.set_property("action", FILE_CHOOSER_ACTION_SELECT_FOLDER);
  entrada_arquivo.property_can_focus() = true;
  entrada_arquivo.property_editable() = true;
  tabela.attach(rotulo_imagem, 0, 1, 1, 2, FILL, AttachOptions(0), 0, 0);
  rotulo_imagem.property_can_focus() = false;
  rotulo_imagem.property_label() = TXT("_Imagem:");
  rotulo_imagem.property_use_underline() = true;
  rotulo_imagem.property_mnemonic_widget() = &imagem;
  tabela.attach(imagem, 1, 2, 1, 2, FILL|EXPAND, AttachOptions(0), 0, 0);
  imagem.property_can_focus() = false;
  imagem.set_property("title", TXT("Escolha uma imagem"));
  tabela.attach(rotulo_icone, 0, 1, 2, 3, FILL, AttachOptions(0), 0, 0);
  rotulo_icone.property_can_focus() = false;
  rotulo_icone.property_label() = TXT("Í_cone:");
  rotulo_icone.property_use_underline() = true;
  rotulo_icone.property_mnemonic_widget() = &icone;
  tabela.attach(icone, 1, 2, 2, 3, FILL|EXPAND, AttachOptions(0), 0, 0);
  icone.property_can_focus() = false;
  icone.set_property("title", TXT("Escolha um ícone"));
  tabela.attach(rotulo_data, 0, 1, 3, 4, FILL, AttachOptions(0), 0, 0);
  rotulo_data.property_can_focus() = false;
  rotulo_data.property_label() = TXT("_Data:");
  rotulo_data.property_use_underline() = true;
  rotulo_data.property_mnemonic_widget() = &data;
  tabela.attach(data, 1, 2, 3, 4, FILL|EXPAND, FILL|EXPAND, 0, 0);
  tabela.attach(rotulo_grafico, 0, 1, 4, 5, FILL, AttachOptions(0), 0, 0);
  rotulo_grafico.property_can_focus() = false;
  rotulo_grafico.property_label() = TXT("_Gráfico:");
  rotulo_grafico.property_use_underline() = true;
  rotulo_grafico.property_mnemonic_widget() = &grafico;
  tabela.attach(grafico, 1, 2, 4, 5, FILL|EXPAND, FILL|EXPAND, 0, 0);
  grafico.set_text(std::string("[a MeuGrafico]").substr(0, 48));
  dialog_vbox1.pack_start(paginas, true, true, 0);
  rolagem.show();
  paginas.append_page(rolagem, controle);
  caixa_assistente.show();
  paginas.append_page(caixa_assistente, aba_assistente);
  aba_assistente.show();
  paginas.property_can_focus() = true;
  rolagem.property_hscrollbar_policy() = POLICY_NEVER;
  rolagem.property_vscrollbar_policy() = POLICY_AUTOMATIC;
  rolagem.add(icones);
  icones.property_can_focus() = true;
  icones.property_can_focus() = true;
  icones.property_selection_mode() = SELECTION_SINGLE;
  icones.set_property("item_width", 78);
  icones.property_row_spacing() = 4;
  icones.property_column_spacing() = 2;
  controle.set_text(std::string("[a BonoboWidget]").substr(0, 48));
  caixa_assistente.pack_start(assistente_solto, true, true, 0);
  assistente_solto.set_text("[a GnomeDruid]");
  pagina_solta.property_can_focus() = false;
  pagina_solta.property_label() = TXT("Nenhuma janela guarda este assistente.");
  aba_assistente.property_can_focus() = false;
  aba_assistente.property_label() = TXT("Assistente");
  dialog_vbox1.show();
  dialog_action_area1.show();
  fechar.show();
  tabela.show();
  rotulo_arquivo.show();
  arquivo.show();
  entrada_arquivo.show();
  rotulo_imagem.show();
  imagem.show();
  rotulo_icone.show();
  icone.show();
  rotulo_data.show();
  data.show();
  rotulo_grafico.show();
  paginas.show();
  rolagem.show();
  icones.show();
  caixa_assistente.show();
  pagina_solta.show();
  aba_assistente.show();
  show();
  // arquivo: a classe GnomeFileEntry não tem o sinal activate
  entrada_arquivo.signal_changed().connect(SigC::slot(*this, &preferencias::on_entrada_arquivo_changed), false);
  // icone: a classe GnomeIconEntry não tem o sinal changed
  // data: a classe GnomeDateEdit não tem o sinal date_changed
  _preferencias(Parametros);
}

confirmacao::confirmacao(Texto Parametros): MessageDialog("", false, MESSAGE_QUESTION, ButtonsType(0 + BUTTONS_YES_NO), false){
  RASTRO("Iniciando...");
  property_text() = TXT("Apagar o arquivo?");
  property_title() = TXT("Confirmação");
  property_resizable() = false;
  dialog_vbox2.property_spacing() = 8;
  dialog_action_area2.property_layout_style() = BUTTONBOX_END;
  dialog_action_area2.property_spacing() = 8;
  nao.property_can_focus() = true;
  nao.property_can_default() = true;
  nao.property_can_focus() = true;
  nao.property_label() = TXT("gtk-no");
  nao.property_use_stock() = true;
  sim.property_can_focus() = true;
  sim.property_can_default() = true;
  sim.property_can_focus() = true;
  sim.property_label() = TXT("gtk-yes");
  sim.property_use_stock() = true;
  dialog_vbox2.show();
  dialog_action_area2.show();
  nao.show();
  sim.show();
  show();
  nao.signal_clicked().connect(SigC::slot(*this, &confirmacao::on_nao_clicked), false);
  sim.signal_clicked().connect(SigC::slot(*this, &confirmacao::on_sim_clicked), false);
  _confirmacao(Parametros);
}

escolha::escolha(Texto Parametros): Dialog(), dialog_vbox3(*get_vbox()), dialog_action_area3(*get_action_area()){
  RASTRO("Iniciando...");
  property_title() = TXT("Escolha");
  property_modal() = true;
  dialog_vbox3.property_spacing() = 8;
  dialog_vbox3.pack_start(pergunta, false, false, 0);
  pergunta.property_can_focus() = false;
  pergunta.property_label() = TXT("Qual?");
  dialog_action_area3.property_layout_style() = BUTTONBOX_END;
  add_action_widget(cancelar, 0);
  cancelar.property_can_focus() = true;
  cancelar.property_can_default() = true;
  cancelar.property_can_focus() = true;
  cancelar.property_label() = TXT("gtk-cancel");
  cancelar.property_use_stock() = true;
  add_action_widget(aceitar, 0);
  aceitar.property_can_focus() = true;
  aceitar.property_can_default() = true;
  aceitar.property_can_focus() = true;
  aceitar.property_label() = TXT("gtk-ok");
  aceitar.property_use_stock() = true;
  dialog_vbox3.show();
  pergunta.show();
  dialog_action_area3.show();
  cancelar.show();
  aceitar.show();
  // escolha: a classe GnomeDialog não tem o sinal clicked
  aceitar.signal_clicked().connect(SigC::slot(*this, &escolha::on_aceitar_clicked), false);
  _escolha(Parametros);
}

sobre::sobre(Texto Parametros): AboutDialog(){
  RASTRO("Iniciando...");
  set_property("program_name", TXT("Exemplo"));
  property_version() = Glib::ustring("1.2");
  property_copyright() = TXT("Copyright © 2006 Wexmoor");
  property_comments() = TXT("Um exemplo de diálogos do GNOME.");
  [](GObject* Objeto) {
    const gchar* Linhas[] = {"Ana Lima", "Bruno Dias", NULL};
    ::g_object_set(Objeto, "authors", Linhas, NULL);
  }(G_OBJECT(gobj()));
  [](GObject* Objeto) {
    const gchar* Linhas[] = {"Carla Souza", NULL};
    ::g_object_set(Objeto, "documenters", Linhas, NULL);
  }(G_OBJECT(gobj()));
  set_property("translator_credits", TXT("translator_credits"));
  show();
  _sobre(Parametros);
}
