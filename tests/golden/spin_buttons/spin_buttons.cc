
// Esta é uma criação de Wexmoor

#include "spin_buttons.h"

// Builds a window with two spin buttons, each given its range by an adjustment made on the spot.
// The numbers are written straight into the C structure in the order value, lower, upper, step,
// page step, page size, and _numeros runs once the window is shown.
numeros::numeros(Texto Parametros): Window(WINDOW_TOPLEVEL){
  RASTRO("Iniciando...");
  property_title() = TXT("Números");
  add(caixa);
  caixa.add(so_ajuste);
  so_ajuste.property_can_focus() = true;
  so_ajuste.set_text("");
  so_ajuste.property_can_focus() = true;
  // The constructor's numbers are placeholders that the loop overwrites, and a list shorter than
  // six would leave the rest at 0. Here 3 becomes the value, 0 to 100 the range, 1 the step, 10
  // the page step, and the page size drops from 10 to 0. manage() leaves ownership of the
  // adjustment to the spin button.
  so_ajuste.property_adjustment() = [](std::initializer_list<gdouble> Numeros) { Gtk::Adjustment* Ajuste = manage(new Gtk::Adjustment(0, 0, 100, 1, 10, 10)); GtkAdjustment* Campos = Ajuste->gobj(); gdouble* Valores[] = {&Campos->value, &Campos->lower, &Campos->upper, &Campos->step_increment, &Campos->page_increment, &Campos->page_size}; std::size_t Numero = 0; for (gdouble* Valor : Valores) *Valor = Numero < Numeros.size() ? Numeros.begin()[Numero++] : 0; return Ajuste; }({3, 0, 100, 1, 10, 0});
  caixa.add(com_passo);
  com_passo.property_can_focus() = true;
  com_passo.set_text("");
  com_passo.property_can_focus() = true;
  com_passo.property_climb_rate() = 1;
  // One decimal place is needed to show the step of 0.5 set below: a step up from 7.0 reads 7.5.
  com_passo.property_digits() = 1;
  com_passo.property_numeric() = true;
  com_passo.property_adjustment() = [](std::initializer_list<gdouble> Numeros) { Gtk::Adjustment* Ajuste = manage(new Gtk::Adjustment(0, 0, 100, 1, 10, 10)); GtkAdjustment* Campos = Ajuste->gobj(); gdouble* Valores[] = {&Campos->value, &Campos->lower, &Campos->upper, &Campos->step_increment, &Campos->page_increment, &Campos->page_size}; std::size_t Numero = 0; for (gdouble* Valor : Valores) *Valor = Numero < Numeros.size() ? Numeros.begin()[Numero++] : 0; return Ajuste; }({7, 0, 100, 0.5, 10, 0});
  caixa.show();
  so_ajuste.show();
  com_passo.show();
  show();
  _numeros(Parametros);
}
