
// Esta é uma criação de Wexmoor

#include "radio_tool_buttons.h"

// Builds a window with a toolbar of three radio buttons that form one group, started on centro.
// Grouping comes before activation, since buttons exclude one another only within a group. The
// toggled handler is connected after the starting state is set, and _alinhamento runs last.
alinhamento::alinhamento(Texto Parametros): Window(WINDOW_TOPLEVEL){
  RASTRO("Iniciando...");
  property_title() = TXT("Alinhamento");
  add(barra);
  barra.property_can_focus() = false;
  barra.property_orientation() = ORIENTATION_HORIZONTAL;
  barra.property_toolbar_style() = TOOLBAR_ICONS;
  barra.set_tooltips(true);
  // Without the overflow arrow the toolbar asks for room for all its buttons instead of moving
  // some into a menu.
  barra.property_show_arrow() = false;
  barra.append(esquerda);
  esquerda.property_can_focus() = false;
  esquerda.property_stock_id() = Glib::ustring("gtk-justify-left");
  esquerda.property_visible_horizontal() = true;
  esquerda.property_visible_vertical() = true;
  esquerda.property_is_important() = false;
  esquerda.property_active() = false;
  barra.append(centro);
  centro.property_can_focus() = false;
  centro.property_stock_id() = Glib::ustring("gtk-justify-center");
  centro.property_visible_horizontal() = true;
  centro.property_visible_vertical() = true;
  centro.property_is_important() = false;
  // A button must not join the group it already belongs to, hence the address test; the void casts
  // let widgets of different types be compared. Here the two are separate members, so the test
  // holds.
  if (static_cast<void*>(&esquerda) != static_cast<void*>(&centro)) {
    [](auto& Primeiro, auto& Outro) {
      auto Grupo = Primeiro.get_group();
      // set_group takes a non-const reference, so the group needs a named variable rather than the
      // temporary from get_group.
      Outro.set_group(Grupo);
    }(esquerda, centro);
  }
  // centro is already in the group of esquerda, so activating it switches esquerda off.
  centro.property_active() = true;
  barra.append(direita);
  direita.property_can_focus() = false;
  if (static_cast<void*>(&esquerda) != static_cast<void*>(&direita)) {
    [](auto& Primeiro, auto& Outro) {
      auto Grupo = Primeiro.get_group();
      Outro.set_group(Grupo);
    }(esquerda, direita);
  }
  direita.property_stock_id() = Glib::ustring("gtk-justify-right");
  direita.property_active() = false;
  barra.show();
  esquerda.show();
  centro.show();
  direita.show();
  show();
  // toggled fires in both directions: choosing esquerda while centro is active switches centro off
  // and also calls on_centro_toggled.
  centro.signal_toggled().connect(SigC::slot(*this, &alinhamento::on_centro_toggled), false);
  _alinhamento(Parametros);
}
