
// Esta é uma criação de Wexmoor

#include "panes.h"

// Lays out a form as nested panes, lista above and two frames side by side below, and attaches
// lista to the table clientes once that has its global section and parent. In the pack calls the
// first flag lets a pane take extra space and the second lets it shrink below its requested size,
// so lista and frame2 grow on resizing.
cadastro::cadastro(Texto Parametros): Window(WINDOW_TOPLEVEL){
  RASTRO("Iniciando...");
  add(vpaned1);
  vpaned1.pack1(lista, true, false);
  vpaned1.pack2(hpaned1, false, true);
  clientes.Liga_Global(Global::Secao());
  clientes.Pai(this);
  lista.Liga_Tabela(clientes);
  lista.Reordenavel(true);
  hpaned1.pack1(frame1, false, true);
  hpaned1.pack2(frame2, true, false);
  frame1.set_label_widget(titulo);
  frame1.add(nota);
  titulo.property_can_focus() = false;
  titulo.property_label() = TXT("Notas");
  // Faltou algo aqui... Verifique.
  frame2.add(codigo);
  _cadastro(Parametros);
}
