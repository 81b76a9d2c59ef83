
// Esta é uma criação de Wexmoor

#include "dashed_names.h"

// Builds the window in a fixed order: window properties, a two by two table with its children, the
// show calls, the signal links, and last the hook _tracos, which therefore finds a finished,
// visible window.
tracos::tracos(Texto Parametros): Window(WINDOW_TOPLEVEL){
  RASTRO("Iniciando...");
  property_title() = TXT("Traços");
  property_window_position() = WIN_POS_CENTER;
  property_default_width() = 320;
  property_border_width() = 6;
  add(tabela);
  tabela.property_can_focus() = false;
  tabela.property_n_rows() = 2;
  tabela.property_n_columns() = 2;
  tabela.property_row_spacing() = 4;
  tabela.property_column_spacing() = 4;
  // The numbers are left, right, top and bottom cell edges, so 0, 1, 0, 1 is the first cell.
  // AttachOptions(0) keeps the row from stretching vertically.
  tabela.attach(nome, 0, 1, 0, 1, FILL, AttachOptions(0), 0, 0);
  nome.property_can_focus() = false;
  nome.property_label() = TXT("_Nome:");
  nome.property_use_underline() = true;
  // The label takes no focus itself, so its Alt+N mnemonic moves the focus to entrada.
  nome.property_mnemonic_widget() = &entrada;
  tabela.attach(entrada, 1, 2, 0, 1, FILL|EXPAND, AttachOptions(0), 0, 0);
  entrada.property_can_focus() = true;
  entrada.property_can_focus() = true;
  entrada.property_max_length() = 20;
  // Columns 0 to 2 in row 1 to 2: the button row spans the full width under the label and entry.
  tabela.attach(botoes, 0, 2, 1, 2, FILL|EXPAND, FILL|EXPAND, 0, 0);
  botoes.pack_end(fechar, false, false, 0);
  fechar.property_can_focus() = true;
  fechar.property_can_focus() = true;
  fechar.property_label() = TXT("gtk-close");
  // Makes GTK read the label as a stock id and not as text to display.
  fechar.property_use_stock() = true;
  tabela.show();
  nome.show();
  entrada.show();
  botoes.show();
  fechar.show();
  show();
  signal_delete_event().connect(SigC::slot(*this, &tracos::Sair_Delete), false);
  // The false argument connects ahead of the default handler, so this runs before the entry
  // processes the key.
  entrada.signal_key_press_event().connect(SigC::slot(*this, &tracos::on_entrada_key_press_event), false);
  fechar.signal_clicked().connect(SigC::slot(*this, &tracos::on_fechar_clicked), false);
  _tracos(Parametros);
}
