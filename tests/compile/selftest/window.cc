/*
 * Builds a greeting window as one vertical box with a label, an entry and two buttons. Handlers
 * are connected before the window is shown, and the hook _window1 runs last, on a visible window.
 */
#include <gtkmm/main.h>

// Esta é uma criação de Wexmoor

#include "window.h"

window1::window1(Texto Parametros): Window(WINDOW_TOPLEVEL){
  RASTRO("Iniciando...");
  property_title() = TXT("Saudação");
  property_window_position() = WIN_POS_CENTER;
  add(vbox1);
  vbox1.set_homogeneous(false);
  // Pixels between neighbours: the four children have three gaps, so 12 pixels of the least
  // height.
  vbox1.property_spacing() = 4;
  vbox1.property_border_width() = 0;
  vbox1.pack_start(label1, false, false, 0);
  label1.property_can_focus() = false;
  label1.property_label() = TXT("Seu nome:");
  vbox1.pack_start(entry1, false, false, 0);
  entry1.property_can_focus() = true;
  entry1.property_editable() = true;
  entry1.property_text() = TXT("");
  vbox1.pack_start(button_ok, false, false, 0);
  button_ok.property_can_focus() = true;
  button_ok.property_label() = TXT("OK");
  vbox1.pack_end(button_quit, false, false, 0);
  button_quit.property_can_focus() = true;
  button_quit.property_label() = TXT("Sair");
  signal_delete_event().connect(SigC::slot(*this, &window1::on_window1_delete_event), false);
  button_ok.signal_clicked().connect(SigC::slot(*this, &window1::on_button_ok_clicked), false);
  // Main::quit is static, so the slot takes no object; this button ends the main loop without a
  // delete event.
  button_quit.signal_clicked().connect(SigC::slot(Main::quit), false);
  vbox1.show();
  label1.show();
  entry1.show();
  button_ok.show();
  button_quit.show();
  show();
  _window1(Parametros);
}
