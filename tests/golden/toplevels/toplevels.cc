/*
 * Builds four top-level kinds of widget: a popup menu, a main window, a dialog and an about
 * dialog. Each constructor assembles its widgets, connects its handlers and ends with its hook.
 * Only principal shows itself; the others wait for a caller to show or run them. gtkmm/main.h is
 * needed for Main::quit, which ends the main loop.
 */
#include <gtkmm/main.h>

// Esta é uma criação de Wexmoor

#include "toplevels.h"

menu_popup::menu_popup(Texto Parametros): Menu(){
  RASTRO("Iniciando...");
  append(abrir);
  abrir.property_can_focus() = false;
  abrir.property_label() = TXT("_Abrir");
  abrir.property_use_underline() = true;
  append(separador);
  separador.property_can_focus() = false;
  append(sair);
  sair.property_can_focus() = false;
  // With use_stock on, the label is read as a stock id that supplies text and icon, so it is not
  // ordinary text to translate.
  sair.property_label() = TXT("gtk-quit");
  sair.property_use_stock() = true;
  // The next line stores a second reference on the menu object, released when the object goes, so
  // code that has just the GtkMenu can look the group up by "vorn-atalhos".
  Vorn_Atalhos = Gtk::AccelGroup::create();
  ::g_object_set_data_full(G_OBJECT(gobj()), "vorn-atalhos", Vorn_Atalhos->gobj_copy(), &::g_object_unref);
  abrir.show();
  separador.show();
  sair.show();
  ::gtk_image_menu_item_set_accel_group(sair.gobj(), Vorn_Atalhos->gobj());
  abrir.signal_activate().connect(SigC::slot(*this, &menu_popup::on_abrir_activate), false);
  sair.signal_activate().connect(SigC::slot(Main::quit), false);
  _menu_popup(Parametros);
}

principal::principal(Texto Parametros): Window(WINDOW_TOPLEVEL){
  RASTRO("Iniciando...");
  property_title() = TXT("Principal");
  property_window_position() = WIN_POS_CENTER;
  // No default height is given, so the contents decide it.
  property_default_width() = 320;
  add(caixa);
  caixa.pack_start(barra, false, false, 0);
  barra.property_can_focus() = false;
  barra.append(arquivo);
  arquivo.property_can_focus() = false;
  arquivo.property_label() = TXT("_Arquivo");
  arquivo.property_use_underline() = true;
  arquivo.set_submenu(arquivo_menu);
  arquivo_menu.property_can_focus() = false;
  arquivo_menu.append(novo);
  novo.property_can_focus() = false;
  novo.property_label() = TXT("_Novo");
  novo.property_use_underline() = true;
  Vorn_Atalhos = Gtk::AccelGroup::create();
  // The group must be attached to the window for Ctrl+N to be caught there.
  add_accel_group(Vorn_Atalhos);
  // Skipped if the key name gives 0; ACCEL_VISIBLE prints the shortcut beside the item.
  if (::gdk_keyval_from_name("n")) novo.add_accelerator("activate", Vorn_Atalhos, ::gdk_keyval_from_name("n"), Gdk::CONTROL_MASK, ACCEL_VISIBLE);
  caixa.add(sobre);
  sobre.property_label() = TXT("Sobre");
  caixa.show();
  barra.show();
  arquivo.show();
  novo.show();
  sobre.show();
  show();
  // Passing false connects the handler ahead of the default one. Sair_Delete ends the main loop
  // and returns false, so the close goes on and GTK destroys the window.
  signal_delete_event().connect(SigC::slot(*this, &principal::Sair_Delete), false);
  novo.signal_activate().connect(SigC::slot(*this, &principal::on_novo_activate), false);
  sobre.signal_clicked().connect(SigC::slot(*this, &principal::on_sobre_clicked), false);
  _principal(Parametros);
}

// The two areas belong to the Dialog base, so they are bound as references in the initializer
// list, after Dialog() has created them.
aviso::aviso(Texto Parametros): Dialog(), dialog_vbox2(*get_vbox()), dialog_action_area2(*get_action_area()){
  RASTRO("Iniciando...");
  property_title() = TXT("Aviso");
  // Clicking fechar makes the dialog respond with -7, besides calling on_fechar_clicked.
  add_action_widget(fechar, -7);
  fechar.property_label() = TXT("gtk-close");
  fechar.property_use_stock() = true;
  dialog_vbox2.add(mensagem);
  mensagem.property_can_focus() = false;
  mensagem.property_label() = TXT("Nada a fazer.");
  dialog_vbox2.show();
  dialog_action_area2.show();
  fechar.show();
  mensagem.show();
  fechar.signal_clicked().connect(SigC::slot(*this, &aviso::on_fechar_clicked), false);
  _aviso(Parametros);
}

creditos::creditos(Texto Parametros): AboutDialog(){
  RASTRO("Iniciando...");
  property_name() = Glib::ustring("Exemplo");
  property_version() = Glib::ustring("1.0");
  property_copyright() = TXT("© 2026 Wexmoor");
  [](GObject* Objeto) {
    // The NULL ends the list of names; the property keeps its own copy, so this local array may go
    // out of scope.
    const gchar* Linhas[] = {"Ana", "Bruno", NULL};
    ::g_object_set(Objeto, "authors", Linhas, NULL);
  }(G_OBJECT(gobj()));
  signal_response().connect(SigC::slot(*this, &creditos::on_creditos_response), false);
  _creditos(Parametros);
}
