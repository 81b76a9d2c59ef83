
// Esta é uma criação de Wexmoor

#include "fill_levels.h"

// Builds a top-level window with three range widgets stacked in one box, each with its own
// adjustment and fill level, then shows everything and hands the parameters to _niveis.
// Adjustments are attached before the fill levels, because applying a level can lower the current
// value.
niveis::niveis(Texto Parametros): Window(WINDOW_TOPLEVEL){
  RASTRO("Iniciando...");
  property_title() = TXT("Níveis");
  add(caixa);
  caixa.set_homogeneous(false);
  caixa.property_spacing() = 0;
  caixa.pack_start(volume, false, true, 0);
  volume.property_can_focus() = true;
  volume.property_can_focus() = true;
  volume.property_show_fill_level() = true;
  volume.property_draw_value() = true;
  volume.property_value_pos() = POS_TOP;
  volume.property_digits() = 0;
  // The lambda overwrites the placeholder adjustment's fields directly, before any widget listens
  // to it; missing numbers become 0. Here the value is 90 and the page size 0, so the scale can
  // reach its full 100.
  volume.property_adjustment() = [](std::initializer_list<gdouble> Numeros) { Gtk::Adjustment* Ajuste = manage(new Gtk::Adjustment(0, 0, 100, 1, 10, 10)); GtkAdjustment* Campos = Ajuste->gobj(); gdouble* Valores[] = {&Campos->value, &Campos->lower, &Campos->upper, &Campos->step_increment, &Campos->page_increment, &Campos->page_size}; std::size_t Numero = 0; for (gdouble* Valor : Valores) *Valor = Numero < Numeros.size() ? Numeros.begin()[Numero++] : 0; return Ajuste; }({90, 0, 100, 1, 10, 0});
  caixa.pack_start(rolagem, false, true, 0);
  rolagem.property_can_focus() = false;
  // With a page size of 10 the scrollbar's highest value is 100 - 10 = 90.
  rolagem.property_adjustment() = [](std::initializer_list<gdouble> Numeros) { Gtk::Adjustment* Ajuste = manage(new Gtk::Adjustment(0, 0, 100, 1, 10, 10)); GtkAdjustment* Campos = Ajuste->gobj(); gdouble* Valores[] = {&Campos->value, &Campos->lower, &Campos->upper, &Campos->step_increment, &Campos->page_increment, &Campos->page_size}; std::size_t Numero = 0; for (gdouble* Valor : Valores) *Valor = Numero < Numeros.size() ? Numeros.begin()[Numero++] : 0; return Ajuste; }({70, 0, 100, 1, 10, 10});
  caixa.pack_start(balanco, false, true, 0);
  balanco.property_can_focus() = true;
  balanco.property_can_focus() = true;
  balanco.property_draw_value() = true;
  balanco.property_adjustment() = [](std::initializer_list<gdouble> Numeros) { Gtk::Adjustment* Ajuste = manage(new Gtk::Adjustment(0, 0, 100, 1, 10, 10)); GtkAdjustment* Campos = Ajuste->gobj(); gdouble* Valores[] = {&Campos->value, &Campos->lower, &Campos->upper, &Campos->step_increment, &Campos->page_increment, &Campos->page_size}; std::size_t Numero = 0; for (gdouble* Valor : Valores) *Valor = Numero < Numeros.size() ? Numeros.begin()[Numero++] : 0; return Ajuste; }({80, 0, 100, 1, 10, 0});
  // Restriction is on by default in GTK, so this level pulls the value from 80 down to 30.
  balanco.property_fill_level() = 30;
  balanco.property_show_fill_level() = true;
  volume.property_fill_level() = 40;
  volume.property_restrict_to_fill_level() = true;
  // Must come before the fill level: with restriction still on, setting 20 would drag the value
  // down from 70.
  rolagem.property_restrict_to_fill_level() = false;
  rolagem.property_fill_level() = 20;
  caixa.show();
  volume.show();
  rolagem.show();
  balanco.show();
  show();
  // Runs last, so _niveis finds every widget built and shown.
  _niveis(Parametros);
}
