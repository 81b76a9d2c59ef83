/*
 * Builds a main window, a dialog and a popup menu from member widgets. Each constructor fills its
 * container, connects the handlers, shows the children and last calls its own hook, which thus
 * finds the widgets complete. Only principal shows itself; the dialog and the menu stay hidden
 * until a caller shows them.
 */
#include <gtkmm/main.h>

// Esta é uma criação de Wexmoor

#include "toplevels.h"

principal::principal(Texto Parametros): Window(WINDOW_TOPLEVEL){
  RASTRO("Iniciando...");
  property_title() = TXT("Principal");
  add(caixa);
  caixa.set_homogeneous(false);
  caixa.property_spacing() = 0;
  caixa.pack_start(titulo, false, false, 0);
  titulo.property_label() = TXT("Duas janelas");
  caixa.pack_start(abrir, false, false, 0);
  abrir.property_can_focus() = true;
  abrir.property_label() = TXT("Abrir");
  // Destroying the window, by whatever route, ends the innermost running gtk_main.
  g_signal_connect(gobj(), "destroy", G_CALLBACK(gtk_main_quit), nullptr);
  abrir.signal_clicked().connect(SigC::slot(*this, &principal::on_abrir_clicked), false);
  caixa.show();
  titulo.show();
  abrir.show();
  show();
  _principal(Parametros);
}

// Both references name boxes that the dialog base has already built, so they are filled here, not
// added.
aviso::aviso(Texto Parametros): dialog_vbox1(*get_vbox()), dialog_action_area1(*get_action_area()){
  RASTRO("Iniciando...");
  property_title() = TXT("Aviso");
  dialog_vbox1.set_homogeneous(false);
  dialog_vbox1.property_spacing() = 0;
  dialog_action_area1.set_layout(BUTTONBOX_END);
  // Ties the button to response 0: one click runs both on_fechar_clicked and on_aviso_response(0).
  add_action_widget(fechar, 0);
  fechar.property_can_focus() = true;
  fechar.property_label() = TXT("Fechar");
  dialog_vbox1.pack_start(mensagem, true, true, 0);
  mensagem.property_label() = TXT("Tudo certo");
  signal_response().connect(SigC::slot(*this, &aviso::on_aviso_response), false);
  fechar.signal_clicked().connect(SigC::slot(*this, &aviso::on_fechar_clicked), false);
  dialog_vbox1.show();
  dialog_action_area1.show();
  fechar.show();
  mensagem.show();
  _aviso(Parametros);
}

menu_popup::menu_popup(Texto Parametros){
  RASTRO("Iniciando...");
  append(copiar);
  copiar.set_label(TXT("Copiar"));
  copiar.signal_activate().connect(SigC::slot(*this, &menu_popup::on_copiar_activate), false);
  copiar.show();
  _menu_popup(Parametros);
}
