#include <gtkmm/main.h>

// Esta é uma criação de Wexmoor

#include "gnome_app.h"

auxiliar::auxiliar(Texto Parametros): Window(WINDOW_TOPLEVEL){
  RASTRO("Iniciando...");
  property_title() = TXT("Auxiliar");
  add(rotulo_auxiliar);
  rotulo_auxiliar.property_can_focus() = false;
  rotulo_auxiliar.property_label() = TXT("Uma janela comum");
  rotulo_auxiliar.show();
  _auxiliar(Parametros);
}

principal::principal(Texto Parametros): Window(), busca(*historico.get_entry()){
  RASTRO("Iniciando...");
  property_title() = TXT("Aplicação");
  property_default_width() = 480;
  add(doca);
  doca.pack_start(item_menu, false, false, 0);
  item_menu.property_can_focus() = false;
  item_menu.property_shadow_type() = SHADOW_NONE;
  item_menu.add(barra_menu);
  barra_menu.property_can_focus() = false;
  barra_menu.append(menu_arquivo);
  menu_arquivo.property_can_focus() = false;
  menu_arquivo.property_label() = TXT("_Arquivo");
  menu_arquivo.property_use_underline() = true;
  menu_arquivo.set_submenu(menu_arquivo_menu);
  menu_arquivo_menu.property_can_focus() = false;
  menu_arquivo_menu.append(abrir);
  abrir.property_can_focus() = false;
  abrir.property_label() = TXT("gtk-open");
  abrir.property_use_stock() = true;
  Vorn_Atalhos = Gtk::AccelGroup::create();
  add_accel_group(Vorn_Atalhos);
  menu_arquivo_menu.append(sair);
  sair.property_can_focus() = false;
  sair.property_label() = TXT("gtk-quit");
  sair.property_use_stock() = true;
  doca.pack_start(item_ferramentas, false, false, 0);
  item_ferramentas.property_can_focus() = false;
  item_ferramentas.property_shadow_type() = SHADOW_OUT;
  item_ferramentas.add(ferramentas);
  ferramentas.property_can_focus() = false;
  ferramentas.property_toolbar_style() = TOOLBAR_BOTH;
  ferramentas.append(botao_novo);
  botao_novo.property_can_focus() = false;
  botao_novo.property_stock_id() = Glib::ustring("gtk-new");
  doca.pack_start(conteudo, true, true, 0);
  conteudo.property_border_width() = 6;
  conteudo.property_spacing() = 6;
  conteudo.pack_start(linha_cor, false, true, 0);
  linha_cor.property_spacing() = 6;
  linha_cor.pack_start(rotulo_cor, false, false, 0);
  rotulo_cor.property_can_focus() = false;
  rotulo_cor.property_label() = TXT("_Cor:");
  rotulo_cor.property_use_underline() = true;
  rotulo_cor.property_mnemonic_widget() = &cor;
  linha_cor.pack_start(cor, false, false, 0);
  cor.property_can_focus() = true;
  cor.property_can_focus() = true;
  cor.property_use_alpha() = true;
  cor.property_title() = TXT("Escolha uma cor");
  conteudo.pack_start(abas, true, true, 0);
  historico.show();
  abas.append_page(historico, fonte);
  fonte.show();
  abas.property_can_focus() = true;
  historico.property_can_focus() = false;
  busca.property_can_focus() = true;
  busca.property_text() = TXT("procurar");
  fonte.property_can_focus() = true;
  fonte.property_can_focus() = true;
  fonte.property_title() = TXT("Escolha uma fonte");
  fonte.property_show_size() = true;
  fonte.set_property("use_font", true);
  doca.pack_start(barra_estado, false, false, 0);
  doca.show();
  item_menu.show();
  barra_menu.show();
  menu_arquivo.show();
  abrir.show();
  ::gtk_image_menu_item_set_accel_group(abrir.gobj(), Vorn_Atalhos->gobj());
  sair.show();
  ::gtk_image_menu_item_set_accel_group(sair.gobj(), Vorn_Atalhos->gobj());
  item_ferramentas.show();
  ferramentas.show();
  botao_novo.show();
  conteudo.show();
  linha_cor.show();
  rotulo_cor.show();
  cor.show();
  abas.show();
  historico.show();
  busca.show();
  fonte.show();
  barra_estado.show();
  show();
  signal_delete_event().connect(SigC::slot(*this, &principal::Sair_Delete), false);
  abrir.signal_activate().connect(SigC::slot(*this, &principal::on_abrir_activate), false);
  sair.signal_activate().connect(SigC::slot(Main::quit), false);
  botao_novo.signal_clicked().connect(SigC::slot(*this, &principal::on_botao_novo_clicked), false);
  cor.signal_color_set().connect(SigC::slot(*this, &principal::on_cor_color_set), false);
  busca.signal_changed().connect(SigC::slot(*this, &principal::on_busca_changed), false);
  fonte.signal_font_set().connect(SigC::slot(*this, &principal::on_fonte_font_set), false);
  _principal(Parametros);
}
